/*
 * Drives the Form28 page through a PageHarness and checks the rows it lists for a waterborne
 * coating's VOC content with the water deducted, in its one-component and two-component modes.
 * Each test builds a fresh harness, picks a mode in Combo1 and types or writes texts into the Text
 * boxes. It then compares h.rows() with the rows expectedRows builds, with the single warning row,
 * or with an empty list. Other tests pin the page on opening, the reset that every mode pick
 * causes, the label colours and the copy of all rows on a click.
 */
#include "choicelist.h"
#include "notespanel.h"
#include "pageharness.h"
#include "pageoperations.h"
#include "systemcolour.h"
#include "warningrows.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

using namespace vellacor;
using vellacor::test::PageHarness;
using vellacor::test::verifyAndRetypeRow;

// Named after the file, so that its local names stay apart in a unity batch.
namespace form28_test {
namespace {

QString boxName(int n) { return QStringLiteral("Text%1").arg(n); }

// The rows of a valid computation for the texts of Text1 to Text3 (one
// component) or Text1 to Text8 (two).
QStringList expectedRows(const QStringList& t, const QString& result)
{
    // t must hold three texts or eight; eight selects the two-component layout, and any other
    // count is read as one component.
    const bool two = t.size() == 8;
    QStringList rows = {QStringLiteral("〔基本情况〕"),
                        two ? QStringLiteral("单/双组分：双组分；") : QStringLiteral("单/双组分：单组分；"),
                        QStringLiteral("组分一 VOC 质量分数：") + t[0] + QStringLiteral(" % ；"),
                        QStringLiteral("组分一 水分 质量分数：") + t[1] + QStringLiteral(" % ；"),
                        QStringLiteral("组分一 密度，23℃：") + t[2] + QStringLiteral(" g/mL ；")};
    if (two)
        rows << QStringLiteral("组分二 VOC 质量分数：") + t[3] + QStringLiteral(" % ；")
             << QStringLiteral("组分二 水分 质量分数：") + t[4] + QStringLiteral(" % ；")
             << QStringLiteral("组分二 密度，23℃：") + t[5] + QStringLiteral(" g/mL ；")
             << QStringLiteral("组分一/组分二（体积配比）：") + t[6] + u':' + t[7] + QStringLiteral(" ；");
    // The water density row, an empty row and the result heading come before the result in both
    // modes.
    rows << QStringLiteral("水的密度取值：0.997537 g/mL（23℃）。") << QString() << QStringLiteral("〔核算结果〕")
         << QStringLiteral("扣除水后，该水性涂料的 VOC 含量：") + result + QStringLiteral(" g/L。");
    return rows;
}

// One table row: the texts written into the boxes in order and the outcome the page must give for
// them.
struct Case {
    std::vector<const char16_t*> texts; // Text1 to Text3 (one component) or Text1 to Text8
    const char* result;                 // nullptr: the warning row; "": an empty list
};

// The first row's expected 151 follows from the figures: 5 % of 1.2 g/mL is 60 g/L of VOC, half
// the mass is water and takes 0.5 × 1.2 / 0.997537 ≈ 0.6015 of the volume, and 60 / (1 − 0.6015) ≈
// 150.6 rounds to 151.
const Case cases[] = {
    // One component.
    {{u"5", u"50", u"1.2"}, "151"},
    {{u"8", u"0", u"1"}, "80"},
    {{u"0.25", u"0", u"1"}, "3"},
    {{u"0", u"0", u"1"}, "0"},
    {{u" 8 ", u"0", u"1"}, "80"},
    {{u"60", u"40", u"1"}, nullptr},
    {{u"60", u"39.9", u"1"}, "1000"},
    {{u"-1", u"0", u"1"}, nullptr},
    {{u"5", u"-1", u"1"}, nullptr},
    {{u"5", u"0", u"0"}, nullptr},
    // Digit groups count: one thousand per cent, far beyond the whole.
    {{u"1,000", u"0", u"1"}, nullptr},
    // With one component a text that is no number leaves the list empty.
    {{u"5", u"0", u"abc"}, ""},
    {{u"5", u" ", u"1"}, ""},
    {{u"5", u"0", u"1e999"}, ""},
    {{u"5", u"", u"1"}, ""},
    // The water fills the coating's volume, exactly or more.
    {{u"5", u"79.80296", u"1.25"}, nullptr},
    {{u"5", u"80", u"1.3"}, nullptr},
    {{u"5", u"0", u"1e308"}, nullptr},
    // Two components.
    {{u"5", u"50", u"1.2", u"10", u"20", u"1.0", u"4", u"1"}, "142"},
    {{u"5", u"50", u"1.2", u"10", u"20", u"1.0", u"0", u"1"}, "125"},
    {{u"5", u"50", u"1.2", u"10", u"20", u"1.0", u"4", u"0"}, nullptr},
    {{u"5", u"50", u"1.2", u"10", u"20", u"1.0", u"-1", u"1"}, nullptr},
    {{u"5", u"50", u"1.2", u"10", u"20", u"1.0", u"4", u"x"}, nullptr},
    {{u"5", u"50", u"abc", u"10", u"20", u"1.0", u"4", u"1"}, nullptr},
    {{u"5", u"50", u"1.2", u"10", u" ", u"1.0", u"4", u"1"}, nullptr},
    {{u"5", u"50", u"1.2", u"60", u"40", u"1.0", u"4", u"1"}, nullptr},
    {{u"5", u"50", u"1.2", u"10", u"20", u"1.0", u"", u"1"}, ""},
    {{u"5", u"80", u"1.3", u"10", u"80", u"1.3", u"1", u"1"}, nullptr},
};

// Two components mix by the volume ratio: 4 parts at 60 g/L and 0.6015 water with 1 part at 100
// g/L and 0.2005 water give 68 / (1 − 0.5213) ≈ 142. A first part of 0 leaves component two alone
// at 100 / (1 − 0.2005) ≈ 125. In this table, letters or a blank give the warning with two
// components, while only an empty ratio text empties the list.
TEST(Form28, ComputesTheContentWithTheWaterDeductedInBothModes)
{
    PageHarness h(QStringLiteral("Form28"));
    for (const Case& c : cases) {
        QStringList texts;
        for (const char16_t* t : c.texts)
            texts.append(QString::fromUtf16(t));
        SCOPED_TRACE(texts.join(u'|').toStdString());
        // A pick before every case starts the page over, so one harness serves the whole table;
        // eight texts pick index 1.
        h.pick(QStringLiteral("Combo1"), texts.size() == 8 ? 1 : 0);
        for (int i = 0; i < texts.size(); ++i)
            h.write(boxName(i + 1), texts[i]);
        // A null result expects the one warning row alone; an empty string expects nothing listed.
        if (!c.result)
            EXPECT_EQ(h.rows(), QStringList{verifyAndRetypeRow});
        else if (*c.result == '\0')
            EXPECT_TRUE(h.rows().isEmpty());
        else
            EXPECT_EQ(h.rows(), expectedRows(texts, QString::fromLatin1(c.result)));
    }
}

TEST(Form28, EveryBoxRecomputes)
{
    PageHarness h(QStringLiteral("Form28"));
    h.pick(QStringLiteral("Combo1"), 1);
    const QStringList two = {QStringLiteral("5"),  QStringLiteral("50"),  QStringLiteral("1.2"), QStringLiteral("10"),
                             QStringLiteral("20"), QStringLiteral("1.0"), QStringLiteral("4"),   QStringLiteral("1")};
    for (int i = 0; i < 8; ++i)
        h.type(boxName(i + 1), two[i]);
    // Every box name is passed with the rows of the 142 case, the list each box's re-entry is held
    // to.
    test::expectEachReentryRewrites(h, {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8"},
                                    expectedRows(two, QStringLiteral("142")));
}

TEST(Form28, OpensForOneComponentWithComponentTwoAndTheRatioGreyed)
{
    PageHarness h(QStringLiteral("Form28"));
    EXPECT_EQ(h.page().windowTitle(), u"水性涂料 VOC 含量");
    EXPECT_EQ(h.control<ChoiceList>(QStringLiteral("Combo1"))->currentText(), u"单组分");
    EXPECT_EQ(h.control<ChoiceList>(QStringLiteral("Combo1"))->count(), 2);
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(h.box(boxName(n))->text(), u"");
        // Only Text1 to Text3 take input on opening; the rest stay greyed until the two-component
        // entry is picked.
        EXPECT_EQ(h.box(boxName(n))->isEnabled(), n <= 3);
    }
    for (int n = 2; n <= 15; ++n)
        EXPECT_EQ(h.control<QLabel>(QStringLiteral("Label%1").arg(n))->isEnabled(), n <= 7) << n;
    // A greyed box shows the system menu colour instead of its tint.
    EXPECT_EQ(inputBackground(h.box(QStringLiteral("Text7"))), systemColour(SystemColour::Menu));
    EXPECT_TRUE(h.rows().isEmpty());
    EXPECT_EQ(h.control<NotesPanel>(QStringLiteral("Label16"))->notes(),
              u"1、本模块遵循《低挥发性有机化合物含量涂料产品技术要求》（GB/T 38597-2020）编制。\r\n\r\n"
              u"2、单位转换：1 g/mL = 1 g/cm3。\r\n\r\n"
              u"3、计算结果保留整数。");
    EXPECT_EQ(QApplication::focusWidget(), h.box(QStringLiteral("Text1")));
    // Greyed boxes take no focus.
    for (const char* next : {"Text2", "Text3", "List1"}) {
        // Tab passes from Text1 to Text2, Text3 and then List1, over the greyed boxes.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), h.control(QString::fromLatin1(next))) << next;
    }
}

TEST(Form28, EveryPickOfAModeEmptiesTheBoxesAndTheResults)
{
    PageHarness h(QStringLiteral("Form28"));
    const QStringList single = {QStringLiteral("5"), QStringLiteral("50"), QStringLiteral("1.2")};
    for (int i = 0; i < 3; ++i)
        h.type(boxName(i + 1), single[i]);
    ASSERT_EQ(h.rows(), expectedRows(single, QStringLiteral("151")));

    // Switching modes clears the texts and rows, enables all eight boxes and returns focus to
    // Text1; the ratio boxes Text7 and Text8 keep their own tints.
    h.pick(QStringLiteral("Combo1"), 1);
    for (int n = 1; n <= 8; ++n) {
        EXPECT_EQ(h.box(boxName(n))->text(), u"") << n;
        EXPECT_TRUE(h.box(boxName(n))->isEnabled()) << n;
    }
    EXPECT_TRUE(h.rows().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), h.box(QStringLiteral("Text1")));
    EXPECT_EQ(inputBackground(h.box(QStringLiteral("Text6"))), systemColour(SystemColour::WindowBackground));
    EXPECT_EQ(inputBackground(h.box(QStringLiteral("Text7"))), QColor(0xFF, 0xC0, 0xC0));
    EXPECT_EQ(inputBackground(h.box(QStringLiteral("Text8"))), QColor(0xC0, 0xFF, 0xC0));
    EXPECT_TRUE(h.control<QLabel>(QStringLiteral("Label15"))->isEnabled());

    // The entry already chosen, picked again, starts the page over as well.
    const QStringList two = {QStringLiteral("5"),   QStringLiteral("50"), QStringLiteral("1.2"), QStringLiteral("10"),
                             QStringLiteral("20"),  QStringLiteral("1.0"), QStringLiteral("4"),  QStringLiteral("1")};
    for (int i = 0; i < 8; ++i)
        h.type(boxName(i + 1), two[i]);
    ASSERT_EQ(h.rows(), expectedRows(two, QStringLiteral("142")));
    // Focus leaves Text1 first, so the check below shows that the repeated pick brings it back.
    h.focus(QStringLiteral("Text5"));
    h.pick(QStringLiteral("Combo1"), 1);
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(h.box(boxName(n))->text(), u"") << n;
    EXPECT_TRUE(h.rows().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), h.box(QStringLiteral("Text1")));
}

TEST(Form28, ComponentLabelsKeepTheirColoursAndGreyWhenDisabled)
{
    PageHarness h(QStringLiteral("Form28"));
    const auto* one = h.control<QLabel>(QStringLiteral("Label2"));
    const auto* two = h.control<QLabel>(QStringLiteral("Label8"));
    EXPECT_EQ(one->palette().color(QPalette::Active, QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(two->palette().color(QPalette::Active, QPalette::WindowText), QColor(0, 128, 0));
    // Disabled, component two's label is drawn in the palette's greyed text.
    EXPECT_FALSE(two->isEnabled());
    // The label is greyed on opening, so only its disabled colour is compared with the green.
    EXPECT_NE(two->palette().color(QPalette::Disabled, QPalette::WindowText), QColor(0, 128, 0));
}

TEST(Form28, ClickingARowCopiesEveryRow)
{
    PageHarness h(QStringLiteral("Form28"));
    h.type(QStringLiteral("Text1"), QStringLiteral("8"));
    h.type(QStringLiteral("Text2"), QStringLiteral("0"));
    h.type(QStringLiteral("Text3"), QStringLiteral("1"));
    // Any row copies the whole list, joined by CRLF with one after the last row, and shows one
    // confirmation.
    h.clickRow(0);
    EXPECT_EQ(h.desktop().clipboard, expectedRows({QStringLiteral("8"), QStringLiteral("0"), QStringLiteral("1")},
                                                  QStringLiteral("80"))
                                             .join(QStringLiteral("\r\n")) +
                                         QStringLiteral("\r\n"));
    ASSERT_EQ(h.desktop().messages.size(), 1);
    EXPECT_EQ(h.desktop().messages[0].text, message::copyConfirmation);
}

} // namespace
} // namespace form28_test
