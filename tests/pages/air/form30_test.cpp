/*
 * Drives the Form30 page through PageHarness to check how a measured combustion-exhaust
 * concentration is converted to its reference basis. Most equipment uses the oxygen basis C × (21
 * − R) / (21 − O), where C is in Text2, O in Text3 and R is the reference oxygen of the chosen
 * industry and equipment. The glass industry's pure-oxygen furnace switches to C × Q / (M × R),
 * where Text1 holds the output M, Text3 the exhaust volume Q and R is the reference exhaust volume
 * of the chosen product. The fixture reads lists, labels and boxes by object name, and the two row
 * builders give the full output each test compares with.
 */
#include "choicelist.h"
#include "notespanel.h"
#include "pageharness.h"
#include "pageoperations.h"
#include "resultlist.h"
#include "systemcolour.h"
#include "warningrows.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace vellacor;
using vellacor::test::PageHarness;
using vellacor::test::verifyAndRetypeTerseRows;

// Named after the file, so that its local names stay apart in a unity batch.
namespace form30_test {
namespace {

// Builds the nine rows of a valid oxygen-basis result: a heading, five echoed inputs, a blank
// separator, a second heading and the result. Inputs are inserted as given, so callers pass
// exactly the text the boxes hold.
QStringList oxygenRows(const QString& industry, const QString& equipment, const QString& c, const QString& o,
                       const QString& reference, const QString& result)
{
    return {QStringLiteral("〔基本情况〕"),
            QStringLiteral("排放源行业：") + industry + QStringLiteral(" ；"),
            QStringLiteral("燃烧设备类型：") + equipment + QStringLiteral(" ；"),
            QStringLiteral("实测排放浓度：") + c + QStringLiteral(" mg/m3 ；"),
            QStringLiteral("实测氧含量：") + o + QStringLiteral(" % ；"),
            QStringLiteral("基准氧含量：") + reference + QStringLiteral(" % 。"),
            QString(),
            QStringLiteral("〔核算结果〕"),
            QStringLiteral("大气污染物基准排放浓度：") + result + QStringLiteral(" mg/m3 。")};
}

// Builds the eleven rows of a valid exhaust-volume result, with industry and equipment fixed to
// the glass industry's pure-oxygen furnace, the equipment that opens this basis.
QStringList exhaustRows(const QString& product, const QString& m, const QString& c, const QString& q,
                        const QString& reference, const QString& result)
{
    return {QStringLiteral("〔基本情况〕"),
            QStringLiteral("排放源行业：玻璃工业 ；"),
            QStringLiteral("燃烧设备类型：纯氧燃烧玻璃熔窑 ；"),
            QStringLiteral("产品类型：") + product + QStringLiteral(" ；"),
            QStringLiteral("产品产量：") + m + QStringLiteral(" t/h ；"),
            QStringLiteral("实测排放浓度：") + c + QStringLiteral(" mg/m3 ；"),
            QStringLiteral("实测排气量：") + q + QStringLiteral(" m3/h ；"),
            QStringLiteral("基准排气量：") + reference + QStringLiteral(" m3/t-玻璃液 。"),
            QString(),
            QStringLiteral("〔核算结果〕"),
            QStringLiteral("大气污染物基准排放浓度：") + result + QStringLiteral(" mg/m3 。")};
}

class Form30Page : public testing::Test {
protected:
    // Each test builds its own harness on Form30, so no list choice or box text carries over
    // between tests.
    PageHarness h{QStringLiteral("Form30")};

    ChoiceList* list(const char* name) { return h.control<ChoiceList>(QString::fromLatin1(name)); }
    QString label(const char* name) { return h.control<QLabel>(QString::fromLatin1(name))->text(); }
    QLineEdit* box(const char* name) { return h.box(QString::fromLatin1(name)); }
    // Collects a list's item texts in display order, so whole list contents compare in one
    // expectation.
    QStringList entries(const char* name)
    {
        QStringList texts;
        for (int i = 0; i < list(name)->count(); ++i)
            texts.append(list(name)->itemText(i));
        return texts;
    }
    // A greyed input must be both disabled and painted in the menu colour; an active one must be
    // enabled and painted in the window background colour. The object name is streamed so that a
    // failure shows which input broke.
    void expectGreyed(QWidget* input, bool greyed)
    {
        EXPECT_EQ(input->isEnabled(), !greyed) << input->objectName().toStdString();
        EXPECT_EQ(inputBackground(input), systemColour(greyed ? SystemColour::Menu : SystemColour::WindowBackground))
            << input->objectName().toStdString();
    }
    // The industry must be picked first: picking it refills the equipment list and resets it to
    // the first entry, so swapping the two picks would lose the furnace.
    void choosePureOxygenFurnace()
    {
        h.pick(QStringLiteral("Combo1"), 2);
        h.pick(QStringLiteral("Combo2"), 1);
    }
};

// Opening state: first industry and first equipment, the product list empty and greyed together
// with the output box, and no rows. The caret starts in the concentration box, and Tab goes to the
// oxygen box and then to the result list.
TEST_F(Form30Page, OpensOnThePowerPlantCoalBoilerWithTheCaretInTheConcentration)
{
    EXPECT_EQ(h.page().windowTitle(), u"燃烧废气污染物基准排放浓度折算");
    EXPECT_EQ(entries("Combo1"), QStringList({QStringLiteral("火电厂"), QStringLiteral("工业锅炉"), QStringLiteral("玻璃工业")}));
    EXPECT_EQ(list("Combo1")->currentText(), u"火电厂");
    EXPECT_EQ(entries("Combo2"), QStringList({QStringLiteral("燃煤锅炉"), QStringLiteral("燃油锅炉"),
                                              QStringLiteral("燃气锅炉"), QStringLiteral("燃气轮机组")}));
    EXPECT_EQ(list("Combo2")->currentText(), u"燃煤锅炉");
    EXPECT_EQ(list("Combo3")->count(), 0);
    expectGreyed(list("Combo3"), true);
    expectGreyed(box("Text1"), true);
    EXPECT_FALSE(h.control(QStringLiteral("Label3"))->isEnabled());
    EXPECT_FALSE(h.control(QStringLiteral("Label5"))->isEnabled());
    EXPECT_EQ(box("Text1")->text(), u"");
    // Label8 and Label9 give the name and unit of Text3; both switch when the pure-oxygen furnace
    // is chosen.
    EXPECT_EQ(label("Label8"), u"实测氧含量：");
    EXPECT_EQ(label("Label9"), u"%");
    EXPECT_EQ(h.control<NotesPanel>(QStringLiteral("Label10"))->notes(),
              u"1、本模块基准氧含量取值遵循《火电厂大气污染物排放标准》（GB 13223-2011）。\r\n\r\n"
              u"2、计算结果保留 3 位小数。");
    EXPECT_TRUE(h.rows().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), box("Text2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), box("Text3"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), h.control(QStringLiteral("List1")));
}

// Every equipment of the oxygen basis, C 100 and O 9: ((21 - R) × 100) / 12.
TEST_F(Form30Page, ConvertsToTheReferenceOxygenOfEveryEquipment)
{
    // The indexes select entries in Combo1 and Combo2; the names, reference and result are the
    // texts expected in the echoed rows.
    struct Case {
        int industry;
        int equipment;
        const char16_t* industryName;
        const char16_t* equipmentName;
        const char* reference;
        const char* result;
    };
    // Worked cases: the power plant's coal boiler has R 6, so (21 − 6) × 100 / 12 = 125.000. The
    // industrial oil boiler's R 3.5 gives 17.5 × 100 / 12 = 145.833, rounded to three places.
    const Case cases[] = {
        {0, 0, u"火电厂", u"燃煤锅炉", "6", "125.000"},
        {0, 1, u"火电厂", u"燃油锅炉", "3", "150.000"},
        {0, 2, u"火电厂", u"燃气锅炉", "3", "150.000"},
        {0, 3, u"火电厂", u"燃气轮机组", "15", "50.000"},
        {1, 0, u"工业锅炉", u"燃煤锅炉", "9", "100.000"},
        {1, 1, u"工业锅炉", u"燃油锅炉", "3.5", "145.833"},
        {1, 2, u"工业锅炉", u"燃气锅炉", "3.5", "145.833"},
        {2, 0, u"玻璃工业", u"非纯氧燃烧玻璃熔窑", "8", "108.333"},
    };
    // The boxes are written once, so each pick alone must recompute the rows from the text already
    // there.
    h.write(QStringLiteral("Text2"), QStringLiteral("100"));
    h.write(QStringLiteral("Text3"), QStringLiteral("9"));
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.equipmentName).toStdString() + " of " +
                     QString::fromUtf16(c.industryName).toStdString());
        // Combo1 goes before Combo2, since the industry pick refills the equipment list.
        h.pick(QStringLiteral("Combo1"), c.industry);
        h.pick(QStringLiteral("Combo2"), c.equipment);
        EXPECT_EQ(h.rows(), oxygenRows(QString::fromUtf16(c.industryName), QString::fromUtf16(c.equipmentName),
                                       QStringLiteral("100"), QStringLiteral("9"), QString::fromLatin1(c.reference),
                                       QString::fromLatin1(c.result)));
    }
}

TEST_F(Form30Page, FollowsTheExamplesOfTheOxygenBasis)
{
    struct Case {
        int industry;
        int equipment;
        const char16_t* c;
        const char16_t* o;
        const char* result;
    };
    // Each case sets both lists and both boxes afresh. In the last case O 20.999 leaves 21 − O =
    // 0.001, so 15 × 100 / 0.001 = 1500000.000. The blanks around " 100 " are accepted and kept in
    // the echo.
    const Case cases[] = {
        {1, 1, u"50", u"10.5", "83.333"},   // (17.5 × 50) / 10.5
        {0, 3, u"100", u"15", "100.000"},   // the measured oxygen is the reference
        {1, 0, u"77.7", u"9", "77.700"},
        {0, 0, u"200", u"9", "250.000"},    // twice the concentration, twice the result
        {0, 0, u"100.0", u"9.00", "125.000"}, // echoed as typed
        {0, 0, u"1,000", u"9", "1250.000"}, // digit groups count
        {0, 0, u" 100 ", u"20.999", "1500000.000"},
    };
    for (const Case& c : cases) {
        const QString cText = QString::fromUtf16(c.c), oText = QString::fromUtf16(c.o);
        SCOPED_TRACE((cText + u'|' + oText).toStdString());
        h.pick(QStringLiteral("Combo1"), c.industry);
        h.pick(QStringLiteral("Combo2"), c.equipment);
        h.write(QStringLiteral("Text2"), cText);
        h.write(QStringLiteral("Text3"), oText);
        // Only rows 2 to 4 and 8 are compared; the reference and industry rows are covered case by
        // case in the previous test.
        EXPECT_EQ(h.rows().value(2), QStringLiteral("燃烧设备类型：") + list("Combo2")->currentText() + QStringLiteral(" ；"));
        EXPECT_EQ(h.rows().value(3), QStringLiteral("实测排放浓度：") + cText + QStringLiteral(" mg/m3 ；"));
        EXPECT_EQ(h.rows().value(4), QStringLiteral("实测氧含量：") + oText + QStringLiteral(" % ；"));
        EXPECT_EQ(h.rows().value(8), QStringLiteral("大气污染物基准排放浓度：") + QString::fromLatin1(c.result) +
                                         QStringLiteral(" mg/m3 。"));
    }
}

TEST_F(Form30Page, WarnsOfEveryFailingFigureWithoutThePlease)
{
    struct Case {
        const char16_t* c;
        const char16_t* o;
    };
    // Failing figures: an O of 21 or more, an O at or below zero, a concentration at or below
    // zero, blank or non-numeric text, and a grouped O of one thousand all give the terse warning
    // rows.
    const Case cases[] = {
        {u"100", u"21"}, {u"100", u"22"},   {u"100", u"0"},     {u"100", u"-1"}, {u"0", u"9"},
        {u"-5", u"9"},   {u"   ", u"9"},    {u"100", u"abc"},   {u"100", u"9%"}, {u"100", u"1,000"},
        {u"1e308", u"9"}, // the converted concentration leaves the double range
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.c).toStdString() + "|" + QString::fromUtf16(c.o).toStdString());
        h.write(QStringLiteral("Text2"), QString::fromUtf16(c.c));
        h.write(QStringLiteral("Text3"), QString::fromUtf16(c.o));
        // The whole row list must equal the shared terse warning, so no computed row may remain
        // beside it.
        EXPECT_EQ(h.rows(), verifyAndRetypeTerseRows);
    }
    // Either box empty: nothing at all.
    h.write(QStringLiteral("Text3"), QString());
    // An empty box is treated apart from a blank one: "   " above warns, while an empty box leaves
    // no rows.
    EXPECT_TRUE(h.rows().isEmpty());
    h.write(QStringLiteral("Text3"), QStringLiteral("9"));
    h.write(QStringLiteral("Text2"), QString());
    EXPECT_TRUE(h.rows().isEmpty());
}

TEST_F(Form30Page, AChangeOfIndustryOrEquipmentRewritesTheRowsWithTheBoxesKept)
{
    h.type(QStringLiteral("Text2"), QStringLiteral("100"));
    h.type(QStringLiteral("Text3"), QStringLiteral("9"));
    EXPECT_EQ(h.rows().value(8), u"大气污染物基准排放浓度：125.000 mg/m3 。");
    // The industrial coal boiler has R 9, equal to the measured O, so the result equals the
    // concentration: 100.000.
    h.pick(QStringLiteral("Combo1"), 1);
    // The industry change resets the equipment to the first entry of the new list, and the rows
    // are rebuilt from it.
    EXPECT_EQ(list("Combo2")->currentText(), u"燃煤锅炉");
    EXPECT_EQ(h.rows(), oxygenRows(QStringLiteral("工业锅炉"), QStringLiteral("燃煤锅炉"), QStringLiteral("100"),
                                   QStringLiteral("9"), QStringLiteral("9"), QStringLiteral("100.000")));
    EXPECT_EQ(h.control<NotesPanel>(QStringLiteral("Label10"))->notes(),
              u"1、本模块基准氧含量取值遵循《锅炉大气污染物排放标准》（GB 13271-2014）。\r\n\r\n"
              u"2、计算结果保留 3 位小数。");
    // The glass industry's notes name both reference values, since its pure-oxygen furnace uses
    // the reference exhaust volume.
    h.pick(QStringLiteral("Combo1"), 2);
    EXPECT_EQ(h.control<NotesPanel>(QStringLiteral("Label10"))->notes(),
              u"1、本模块基准氧含量及基准排气量取值均遵循《玻璃工业大气污染物排放标准》（GB 26453-2022）。\r\n\r\n"
              u"2、计算结果保留 3 位小数。");
    EXPECT_EQ(entries("Combo2"), QStringList({QStringLiteral("非纯氧燃烧玻璃熔窑"), QStringLiteral("纯氧燃烧玻璃熔窑")}));
    // The non-pure-oxygen furnace, now first in the list, has a reference oxygen of 8.
    EXPECT_EQ(h.rows().value(5), u"基准氧含量：8 % 。");

    // An oxygen content of 21 or more warns when a list change recomputes too.
    h.write(QStringLiteral("Text3"), QStringLiteral("21"));
    h.pick(QStringLiteral("Combo1"), 0);
    EXPECT_EQ(h.rows(), verifyAndRetypeTerseRows);
    // Clearing first shows that the equipment pick writes the warning anew, rather than the rows
    // being left over from the industry pick.
    h.clearRows();
    h.pick(QStringLiteral("Combo2"), 3);
    EXPECT_EQ(h.rows(), verifyAndRetypeTerseRows);
    // Neither warning empties the boxes.
    EXPECT_EQ(box("Text2")->text(), u"100");
    EXPECT_EQ(box("Text3")->text(), u"21");
}

TEST_F(Form30Page, ThePureOxygenFurnaceOpensTheProductAndOutputInputs)
{
    // The concentration and exhaust volume are written before the furnace is chosen, and the
    // output box is still empty, so no rows appear yet.
    h.write(QStringLiteral("Text2"), QStringLiteral("200"));
    h.write(QStringLiteral("Text3"), QStringLiteral("600"));
    choosePureOxygenFurnace();
    EXPECT_EQ(entries("Combo3"),
              QStringList({QStringLiteral("硼硅玻璃（B%≥12%）"), QStringLiteral("微晶玻璃"),
                           QStringLiteral("浮法钠钙硅平板玻璃"), QStringLiteral("光伏压延玻璃"),
                           QStringLiteral("玻璃纤维"), QStringLiteral("玻璃瓶罐"), QStringLiteral("玻璃器皿"),
                           QStringLiteral("玻璃保温容器")}));
    EXPECT_EQ(list("Combo3")->currentIndex(), 0);
    expectGreyed(list("Combo3"), false);
    expectGreyed(box("Text1"), false);
    EXPECT_TRUE(h.control(QStringLiteral("Label4"))->isEnabled());
    EXPECT_EQ(label("Label8"), u"实测排气量：");
    EXPECT_EQ(label("Label9"), u"m3/h");
    // The output is still empty.
    EXPECT_TRUE(h.rows().isEmpty());

    // Worked case: 200 × 600 / (10 × 4500) = 2.667.
    h.type(QStringLiteral("Text1"), QStringLiteral("10"));
    EXPECT_EQ(h.rows(), exhaustRows(QStringLiteral("硼硅玻璃（B%≥12%）"), QStringLiteral("10"), QStringLiteral("200"),
                                    QStringLiteral("600"), QStringLiteral("4500"), QStringLiteral("2.667")));

    // Every product: (600 × 200) / (10 × R), R 4500 for the first two, 3000 after.
    for (int product = 0; product < 8; ++product) {
        SCOPED_TRACE(product);
        // Each product pick recomputes at once, with no box touched.
        h.pick(QStringLiteral("Combo3"), product);
        EXPECT_EQ(h.rows(), exhaustRows(list("Combo3")->currentText(), QStringLiteral("10"), QStringLiteral("200"),
                                        QStringLiteral("600"), QString::fromLatin1(product < 2 ? "4500" : "3000"),
                                        QString::fromLatin1(product < 2 ? "2.667" : "4.000")));
    }

    // Digit groups count on this basis too; the echo keeps them.
    h.write(QStringLiteral("Text3"), QStringLiteral("1,000"));
    // The last product, with R 3000, is still picked, so 200 × 1000 / (10 × 3000) = 6.667.
    EXPECT_EQ(h.rows().value(6), u"实测排气量：1,000 m3/h ；");
    EXPECT_EQ(h.rows().value(10), u"大气污染物基准排放浓度：6.667 mg/m3 。");
    // An output at or below zero, non-numeric or blank gives the terse warning.
    for (const char16_t* failing : {u"0", u"-1", u"x", u" "}) {
        h.write(QStringLiteral("Text1"), QString::fromUtf16(failing));
        EXPECT_EQ(h.rows(), verifyAndRetypeTerseRows);
    }
    // A tiny output with a huge exhaust volume puts the result near 6.7e601, far beyond the double
    // range, which warns too.
    h.write(QStringLiteral("Text1"), QStringLiteral("1e-300"));
    h.write(QStringLiteral("Text3"), QStringLiteral("1e300"));
    EXPECT_EQ(h.rows(), verifyAndRetypeTerseRows);
}

TEST_F(Form30Page, LeavingThePureOxygenFurnaceReadsTheExhaustVolumeAsAnOxygenContent)
{
    // Product 4 with all three boxes filled gives a full eleven-row exhaust result before the
    // furnace is left.
    choosePureOxygenFurnace();
    h.pick(QStringLiteral("Combo3"), 4);
    h.write(QStringLiteral("Text1"), QStringLiteral("10"));
    h.write(QStringLiteral("Text2"), QStringLiteral("200"));
    h.write(QStringLiteral("Text3"), QStringLiteral("600"));
    EXPECT_EQ(h.rows().size(), 11);
    // Returning to the first equipment empties and greys the product list and the output box, but
    // Text3 keeps 600. That value is now read as an oxygen content, and as it is 21 or more the
    // rows turn to the warning.
    h.pick(QStringLiteral("Combo2"), 0);
    EXPECT_EQ(list("Combo3")->count(), 0);
    expectGreyed(list("Combo3"), true);
    expectGreyed(box("Text1"), true);
    EXPECT_EQ(box("Text1")->text(), u"");
    EXPECT_EQ(box("Text3")->text(), u"600");
    EXPECT_EQ(label("Label8"), u"实测氧含量：");
    EXPECT_EQ(label("Label9"), u"%");
    EXPECT_EQ(h.rows(), verifyAndRetypeTerseRows);

    // Back again: the output starts empty, the product at the first one.
    choosePureOxygenFurnace();
    EXPECT_EQ(list("Combo3")->currentIndex(), 0);
    // Text1 was emptied on leaving, so the exhaust basis has no output yet and writes no rows.
    EXPECT_TRUE(h.rows().isEmpty());
    // Another industry empties the output as well.
    h.write(QStringLiteral("Text1"), QStringLiteral("10"));
    // The industry pick empties Text1 too; with the oxygen basis back, Text3's 600 warns again.
    h.pick(QStringLiteral("Combo1"), 1);
    EXPECT_EQ(box("Text1")->text(), u"");
    EXPECT_EQ(h.rows(), verifyAndRetypeTerseRows);
}

// Clicking any row, here the first, copies every row joined by CRLF with a trailing CRLF, and
// shows exactly one confirmation message titled 提示.
TEST_F(Form30Page, ClickingARowCopiesTheRows)
{
    h.write(QStringLiteral("Text2"), QStringLiteral("100"));
    h.write(QStringLiteral("Text3"), QStringLiteral("9"));
    h.clickRow(0);
    EXPECT_EQ(h.desktop().clipboard,
              oxygenRows(QStringLiteral("火电厂"), QStringLiteral("燃煤锅炉"), QStringLiteral("100"),
                         QStringLiteral("9"), QStringLiteral("6"), QStringLiteral("125.000"))
                      .join(QStringLiteral("\r\n")) +
                  QStringLiteral("\r\n"));
    ASSERT_EQ(h.desktop().messages.size(), 1);
    EXPECT_EQ(h.desktop().messages[0].text, message::copyConfirmation);
    EXPECT_EQ(h.desktop().messages[0].title, u"提示");
}

} // namespace
} // namespace form30_test
