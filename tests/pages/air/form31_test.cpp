/*
 * Checks the Form31 page, which turns an adhesive's VOC fraction, exempt-substance fraction and
 * density into a VOC content in g/L, rounded to a whole number. The worked cases fit (VOC −
 * exempt) × density × 1000, for example (0.35 − 0.05) × 1.1 × 1000 = 330. One case table runs
 * through a single harness in order, so each case meets the page as the one before left it. The
 * category list chooses between the two adhesive kinds, and the water-based kind empties and
 * disables the exempt box.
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

using namespace vellacor;
using vellacor::test::PageHarness;
using vellacor::test::verifyAndRetypeRows;

// Named after the file, so that its local names stay apart in a unity batch.
namespace form31_test {
namespace {

// These are the category names as shown in Combo1 and echoed in the rows.
const QString solventBased = QStringLiteral("溶剂型");
const QString waterBased = QStringLiteral("水基型");

// The rows of a valid computation; the exempt row only where it is given.
QStringList expectedRows(const QString& category, const QString& categoryEnd, const QString& voc,
                         const QString& exempt, const QString& density, const QString& result)
{
    // The category row ends in categoryEnd: the tests pass "；" when the rows follow an edit and "
    // ；" when they follow a category pick.
    QStringList rows = {QStringLiteral("〔基本情况〕"), QStringLiteral("胶粘剂类别：") + category + categoryEnd,
                        QStringLiteral("VOC 成分质量分数：") + voc + QStringLiteral("g/g ；")};
    if (!exempt.isEmpty())
        rows << QStringLiteral("可扣除物质质量分数：") + exempt + QStringLiteral("g/g ；");
    // The result row repeats the category name after 该.
    rows << QStringLiteral("胶粘剂密度，23℃：") + density + QStringLiteral("g/mL 。") << QString()
         << QStringLiteral("〔核算结果〕") << u'该' + category + QStringLiteral("胶粘剂 VOC 含量为：") + result +
                                                 QStringLiteral(" g/L 。");
    return rows;
}

// category indexes Combo1, and a result text is the rounded content as the page shows it.
struct Case {
    int category;
    const char16_t* voc;
    const char16_t* exempt; // not written under 水基型
    const char16_t* density;
    const char* result; // nullptr: the warning; "": an empty list
};

// Worked cases: 0.25 × 0.01 × 1000 = 2.5 shows as 3. A VOC of 0 is accepted beside an exempt
// fraction of 0, but warns when the exempt box is empty. A VOC of 1, or an exempt fraction above
// the VOC, warns. 0.5 × 1e306 × 1000 = 5e308 passes the largest double.
const Case cases[] = {
    {0, u"0.35", u"0.05", u"1.1", "330"},
    {0, u"0.08", u"", u"1", "80"},
    {0, u"0.2", u"0.2", u"1", "0"},
    {0, u"0", u"0", u"1", "0"},
    {0, u" 0.08", u"", u"1", "80"},
    // Digit groups count: a density of one thousand.
    {0, u"0.08", u"", u"1,000", "80000"},
    {1, u"0.08", u"", u"1", "80"},
    {1, u"0.25", u"", u"0.01", "3"},
    {0, u"0", u"", u"1", nullptr},
    {1, u"0", u"", u"1", nullptr},
    {0, u"1", u"", u"1", nullptr},
    {0, u"1", u"0.1", u"1", nullptr},
    {1, u"1.5", u"", u"1", nullptr},
    {0, u"0.3", u"0.4", u"1", nullptr},
    {0, u"0.3", u"-0.1", u"1", nullptr},
    {0, u"0.3", u"", u"0", nullptr},
    {0, u"0.3", u"0.1", u"-1", nullptr},
    // A filled exempt box takes part, blanks and letters too.
    {0, u"0.3", u"abc", u"1", nullptr},
    {0, u"0.3", u" ", u"1", nullptr},
    {0, u"0.3x", u"", u"1", nullptr},
    {1, u"0.3", u"", u"g", nullptr},
    // A content beyond a double.
    {0, u"0.5", u"", u"1e306", nullptr},
    {0, u"", u"0.1", u"1", ""},
    {1, u"0.3", u"", u"", ""},
};

TEST(Form31, ComputesBothCategoriesWithAndWithoutDeduction)
{
    PageHarness h(QStringLiteral("Form31"));
    for (const Case& c : cases) {
        const QString voc = QString::fromUtf16(c.voc), exempt = QString::fromUtf16(c.exempt),
                      density = QString::fromUtf16(c.density);
        SCOPED_TRACE((QString::number(c.category) + u'|' + voc + u'|' + exempt + u'|' + density).toStdString());
        // The pick comes first because choosing 水基型 empties Text2, so each case's boxes must be
        // written after it.
        h.pick(QStringLiteral("Combo1"), c.category);
        h.write(QStringLiteral("Text1"), voc);
        // Under 水基型 Text2 is disabled and already empty, so it is skipped.
        if (c.category == 0)
            h.write(QStringLiteral("Text2"), exempt);
        h.write(QStringLiteral("Text3"), density);
        // The last step is an edit, so valid rows end the category in "；".
        if (!c.result)
            EXPECT_EQ(h.rows(), verifyAndRetypeRows);
        else if (*c.result == '\0')
            EXPECT_TRUE(h.rows().isEmpty());
        else
            EXPECT_EQ(h.rows(), expectedRows(c.category ? waterBased : solventBased, QStringLiteral("；"), voc,
                                             c.category ? QString() : exempt, density,
                                             QString::fromLatin1(c.result)));
    }
}

TEST(Form31, EveryBoxRecomputes)
{
    PageHarness h(QStringLiteral("Form31"));
    h.type(QStringLiteral("Text1"), QStringLiteral("0.08"));
    h.type(QStringLiteral("Text2"), QStringLiteral("0.02"));
    h.type(QStringLiteral("Text3"), QStringLiteral("1"));
    // The helper gets each box name and the rows every recompute must give; (0.08 − 0.02) × 1 ×
    // 1000 = 60.
    test::expectEachReentryRewrites(h, {"Text1", "Text2", "Text3"},
                                    expectedRows(solventBased, QStringLiteral("；"), QStringLiteral("0.08"),
                                                 QStringLiteral("0.02"), QStringLiteral("1"), QStringLiteral("60")));
}

// Opening state: 溶剂型 of two categories, the exempt box enabled in the window colour, four notes
// and the caret in the VOC box. Tab then visits Text2, Text3 and the result list.
TEST(Form31, OpensForSolventBasedAdhesivesWithTheFourNotes)
{
    PageHarness h(QStringLiteral("Form31"));
    EXPECT_EQ(h.page().windowTitle(), u"胶粘剂 VOC 含量");
    EXPECT_EQ(h.control<ChoiceList>(QStringLiteral("Combo1"))->currentText(), solventBased);
    EXPECT_EQ(h.control<ChoiceList>(QStringLiteral("Combo1"))->count(), 2);
    EXPECT_TRUE(h.box(QStringLiteral("Text2"))->isEnabled());
    EXPECT_EQ(inputBackground(h.box(QStringLiteral("Text2"))), systemColour(SystemColour::WindowBackground));
    EXPECT_TRUE(h.rows().isEmpty());
    EXPECT_EQ(h.control<NotesPanel>(QStringLiteral("Label8"))->notes(),
              u"1、本模块编制遵循《胶粘剂挥发性有机化合物限量》（GB 33372-2020）。\r\n\r\n"
              u"2、丙酮、乙酸甲酯和碳酸二甲酯属胶粘剂类产品 VOC 含量核算的可扣除物质。\r\n\r\n"
              u"3、单位转换：质量分数 1 % = 0.01 g/g ；密度 1 g/mL = 1 g/cm3 。\r\n\r\n"
              u"4、计算结果保留整数。");
    EXPECT_EQ(QApplication::focusWidget(), h.box(QStringLiteral("Text1")));
    for (const char* next : {"Text2", "Text3", "List1"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), h.control(QString::fromLatin1(next))) << next;
    }
}

TEST(Form31, TheCategoryStepWritesTheResultsAtOnceWithoutMovingTheCaret)
{
    PageHarness h(QStringLiteral("Form31"));
    h.type(QStringLiteral("Text1"), QStringLiteral("0.08"));
    h.type(QStringLiteral("Text2"), QStringLiteral("0.02"));
    h.type(QStringLiteral("Text3"), QStringLiteral("1"));
    const QString one = QStringLiteral("1"), voc = QStringLiteral("0.08"), exempt = QStringLiteral("0.02");
    // ASSERT stops the test if the starting rows are wrong, since every later step builds on them.
    ASSERT_EQ(h.rows(), expectedRows(solventBased, QStringLiteral("；"), voc, exempt, one, QStringLiteral("60")));

    // 水基型 empties and greys the exempt box; its rows end the category in " ；".
    h.pick(QStringLiteral("Combo1"), 1);
    EXPECT_EQ(h.box(QStringLiteral("Text2"))->text(), u"");
    EXPECT_FALSE(h.box(QStringLiteral("Text2"))->isEnabled());
    EXPECT_FALSE(h.control<QLabel>(QStringLiteral("Label4"))->isEnabled());
    EXPECT_FALSE(h.control<QLabel>(QStringLiteral("Label5"))->isEnabled());
    EXPECT_EQ(inputBackground(h.box(QStringLiteral("Text2"))), systemColour(SystemColour::Menu));
    // With the exempt box emptied, 0.08 × 1 × 1000 = 80, and the caret stays in Text3.
    EXPECT_EQ(h.rows(), expectedRows(waterBased, QStringLiteral(" ；"), voc, QString(), one, QStringLiteral("80")));
    EXPECT_EQ(QApplication::focusWidget(), h.box(QStringLiteral("Text3")));

    // An edit writes the same rows, the category ending in "；".
    QTest::keyClick(h.box(QStringLiteral("Text3")), Qt::Key_Backspace);
    EXPECT_TRUE(h.rows().isEmpty());
    h.type(QStringLiteral("Text3"), one);
    EXPECT_EQ(h.rows(), expectedRows(waterBased, QStringLiteral("；"), voc, QString(), one, QStringLiteral("80")));

    // Back to 溶剂型: the exempt box is enabled and still empty.
    h.pick(QStringLiteral("Combo1"), 0);
    EXPECT_TRUE(h.box(QStringLiteral("Text2"))->isEnabled());
    EXPECT_EQ(h.box(QStringLiteral("Text2"))->text(), u"");
    // The exempt box stays empty after the return, so the result stays 80 and the pick writes the
    // " ；" ending.
    EXPECT_EQ(h.rows(),
              expectedRows(solventBased, QStringLiteral(" ；"), voc, QString(), one, QStringLiteral("80")));
    EXPECT_EQ(QApplication::focusWidget(), h.box(QStringLiteral("Text3")));

    // 溶剂型 picked again while exempt substances are typed keeps the full case.
    h.type(QStringLiteral("Text2"), exempt);
    h.pick(QStringLiteral("Combo1"), 0);
    EXPECT_EQ(h.rows(), expectedRows(solventBased, QStringLiteral("；"), voc, exempt, one, QStringLiteral("60")));
    EXPECT_EQ(h.box(QStringLiteral("Text2"))->text(), exempt);

    // With a box empty the step leaves the list empty.
    h.write(QStringLiteral("Text1"), QString());
    h.pick(QStringLiteral("Combo1"), 1);
    EXPECT_TRUE(h.rows().isEmpty());
}

// Row 1 is clicked, yet all seven rows are copied; the untouched exempt box leaves its row out.
TEST(Form31, ClickingARowCopiesEveryRow)
{
    PageHarness h(QStringLiteral("Form31"));
    h.type(QStringLiteral("Text1"), QStringLiteral("0.08"));
    h.type(QStringLiteral("Text3"), QStringLiteral("1"));
    h.clickRow(1);
    EXPECT_EQ(h.desktop().clipboard, QStringLiteral("〔基本情况〕\r\n胶粘剂类别：溶剂型；\r\n"
                                                    "VOC 成分质量分数：0.08g/g ；\r\n胶粘剂密度，23℃：1g/mL 。\r\n\r\n"
                                                    "〔核算结果〕\r\n该溶剂型胶粘剂 VOC 含量为：80 g/L 。\r\n"));
    ASSERT_EQ(h.desktop().messages.size(), 1);
    EXPECT_EQ(h.desktop().messages[0].title, u"提示");
}

} // namespace
} // namespace form31_test
