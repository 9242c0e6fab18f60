/*
 * Tests the standard-coal conversion page Form7 and the standardCoalRows function behind its
 * result list. The page tests drive a PageHarness: they pick a fuel in Combo1, type an amount in
 * Text1 and a heat value in Text2, then read the result list rows and check the unit labels, focus
 * and clipboard. The function tests pass a StandardCoalInput directly and compare its rows either
 * with expectedRows or with warningRows built from the expected messages. Each success checks the
 * sum from the notes: tonnes × 1000 × heat value ÷ 7000 kcal per kgce, shown in tce to three
 * decimals.
 */
#include "choicelist.h"
#include "conversions/standardcoal.h"
#include "notespanel.h"
#include "pageharness.h"
#include "resultlist.h"
#include "warningrows.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace vellacor;
using vellacor::test::PageHarness;
using vellacor::test::warningRows;

// Named after the file, so that its local names stay apart in a unity batch.
namespace form7_test {
namespace {

// Turns the null-terminated UTF-16 literals held in the case tables into QString; an empty literal
// gives an empty QString.
QString str(const char16_t* text) { return QString::fromUtf16(text); }

// Builds the seven rows of a successful result: a header, three input rows, a blank separator, a
// result header and the tce row. The amount and heat value go in exactly as typed, so " 100 "
// keeps its spaces and "1,000" keeps its comma.
QStringList expectedRows(const QString& fuel, const QString& amount, const QString& amountUnit,
                         const QString& heatValue, const QString& heatValueUnit, const QString& tce)
{
    return {QStringLiteral("〔基本信息〕"),
            QStringLiteral("能源名称：") + fuel + QStringLiteral("；"),
            QStringLiteral("能源用量：") + amount + u' ' + amountUnit + QStringLiteral(" ；"),
            QStringLiteral("低位发热量：") + heatValue + u' ' + heatValueUnit + QStringLiteral(" 。"),
            QString(),
            QStringLiteral("〔核算结果〕"),
            QStringLiteral("折合标准煤：约 ") + tce + QStringLiteral(" tce 。")};
}

// Checks the page's opening state: 37 choices, anthracite chosen with its units and default heat
// value, an empty amount, no rows, the notes text, and the tab order.
TEST(Form7, OpensWithAnthraciteItsDefaultsAndTheCaretInTheAmount)
{
    PageHarness h(QStringLiteral("Form7"));
    EXPECT_EQ(h.page().windowTitle(), u"标准煤");
    const auto* combo = h.control<ChoiceList>(QStringLiteral("Combo1"));
    // This count must match the 37 entries of fuelCases, whose index is also the combo index.
    EXPECT_EQ(combo->count(), 37);
    EXPECT_EQ(combo->currentText(), u"无烟煤");
    EXPECT_EQ(h.control<QLabel>(QStringLiteral("Label3"))->text(), u"t");
    EXPECT_EQ(h.control<QLabel>(QStringLiteral("Label5"))->text(), u"kcal/kg");
    EXPECT_EQ(h.box(QStringLiteral("Text2"))->text(), u"6000");
    EXPECT_TRUE(h.box(QStringLiteral("Text2"))->isEnabled());
    EXPECT_EQ(h.box(QStringLiteral("Text1"))->text(), u"");
    // An empty amount produces no rows at all, not a warning.
    EXPECT_TRUE(h.rows().isEmpty());
    EXPECT_EQ(h.control<NotesPanel>(QStringLiteral("Label6"))->notes(),
              u"1、本模块提供的能源低位发热量缺省值采用《一套表统计调查制度》（国家统计局制定，2022 年 10 月）提供的数据。\r\n\r\n"
              u"2、标准煤单位符号记作：ce；吨标准煤记作：tce ，千克标准煤记作：kgce 。\r\n\r\n"
              u"3、1 kgce = 7000 kcal = 29307.6 kJ 。\r\n\r\n"
              u"4、单位转换，以 J 为例：1 TJ = 1000 GJ ，1 GJ =1000 MJ ，1 MJ = 1000 kJ ，1 kJ = 1000 J 。\r\n\r\n"
              u"5、换算结果保留 3 位小数。");
    // The caret starts in the amount box. The two Tab presses go to the heat value and then to the
    // result list, so the combo is not in that path.
    EXPECT_EQ(QApplication::focusWidget(), h.box(QStringLiteral("Text1")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), h.box(QStringLiteral("Text2")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), h.control(QStringLiteral("List1")));
}

// One expected outcome per list entry, kept in combo order.
struct FuelCase {
    const char16_t* fuel;
    const char16_t* amountUnit;
    const char16_t* heatValueUnit;
    const char16_t* defaultHeatValue;
    const char16_t* amount;
    // Compared as Latin-1 text. For example, 100 t at 6000 kcal/kg gives 100000 × 6000 ÷ 7000 =
    // 85714.3 kgce, shown as 85.714.
    const char* tce; // with the default heat value, or 15000 kJ/kg where there is none
};

// Every fuel in list order, converted with the heat value the page proposes.
const FuelCase fuelCases[] = {
    {u"无烟煤", u"t", u"kcal/kg", u"6000", u"100", "85.714"},
    {u"炼焦烟煤", u"t", u"kcal/kg", u"6000", u"100", "85.714"},
    {u"一般烟煤", u"t", u"kcal/kg", u"5500", u"100", "78.571"},
    {u"褐煤", u"t", u"kcal/kg", u"3500", u"100", "50.000"},
    {u"洗精煤（用于炼焦）", u"t", u"kcal/kg", u"6000", u"100", "85.714"},
    {u"其他洗煤", u"t", u"kcal/kg", u"6000", u"100", "85.714"},
    {u"煤制品", u"t", u"kcal/kg", u"5000", u"100", "71.429"},
    {u"焦炭", u"t", u"kcal/kg", u"6800", u"100", "97.143"},
    {u"其他焦化产品", u"t", u"kcal/kg", u"10500", u"100", "150.000"},
    {u"焦炉煤气", u"万m3", u"kcal/m3", u"4300", u"2", "12.286"},
    {u"高炉煤气", u"万m3", u"kcal/m3", u"900", u"10", "12.857"},
    {u"转炉煤气", u"万m3", u"kcal/m3", u"1900", u"10", "27.143"},
    {u"其他煤气", u"万m3", u"kcal/m3", u"1250", u"10", "17.857"},
    {u"天然气", u"万m3", u"kcal/m3", u"9300", u"10", "132.857"},
    {u"液化天然气", u"t", u"kcal/kg", u"12300", u"100", "175.714"},
    {u"氢气", u"万m3", u"kJ/kg", u"142000", u"1", "4.356"},
    {u"原油", u"t", u"kcal/kg", u"10000", u"100", "142.857"},
    {u"汽油", u"t", u"kcal/kg", u"10300", u"100", "147.143"},
    {u"煤油", u"t", u"kcal/kg", u"10300", u"100", "147.143"},
    {u"柴油", u"t", u"kcal/kg", u"10200", u"100", "145.714"},
    {u"燃料油", u"t", u"kcal/kg", u"10000", u"100", "142.857"},
    {u"液化石油气", u"t", u"kcal/kg", u"12000", u"100", "171.429"},
    {u"炼厂干气", u"t", u"kcal/kg", u"11000", u"100", "157.143"},
    {u"石脑油", u"t", u"kcal/kg", u"10500", u"100", "150.000"},
    {u"润滑油", u"t", u"kcal/kg", u"9900", u"100", "141.429"},
    {u"石蜡", u"t", u"kcal/kg", u"9550", u"100", "136.429"},
    {u"溶剂油", u"t", u"kcal/kg", u"10270", u"100", "146.714"},
    {u"石油焦", u"t", u"kcal/kg", u"7640", u"100", "109.143"},
    {u"石油沥青", u"t", u"kcal/kg", u"9310", u"100", "133.000"},
    {u"其他石油制品", u"t", u"kcal/kg", u"9800", u"100", "140.000"},
    {u"电力", u"万kW·h", u"kcal/kW·h", u"860", u"1", "1.229"},
    {u"煤矸石（用于燃料）", u"t", u"kcal/kg", u"2000", u"100", "28.571"},
    {u"城市生活垃圾（用于燃料）", u"t", u"kcal/kg", u"1900", u"100", "27.143"},
    {u"生物质能（用于燃料）", u"t", u"kJ/kg", u"", u"1", "0.512"},
    {u"余热余压", u"GJ", u"kcal/GJ", u"238700", u"100", "3.410"},
    {u"工业废料（用于燃料）", u"t", u"kcal/kg", u"3000", u"100", "42.857"},
    {u"其他燃料", u"kcal", u"kcal/kgce", u"7000", u"7000000", "1.000"},
};

TEST(Form7, EveryFuelShowsItsUnitsAndDefaultAndConverts)
{
    PageHarness h(QStringLiteral("Form7"));
    // Guards the fixed bound of the loop below against a table of another length.
    ASSERT_EQ(std::size(fuelCases), 37u);
    QLineEdit* heatBox = h.box(QStringLiteral("Text2"));
    for (int i = 0; i < 37; ++i) {
        const FuelCase& c = fuelCases[i];
        SCOPED_TRACE(str(c.fuel).toStdString());
        // Empties the amount before each choice, so the only conversion checked is the one that
        // the type call below produces for the new fuel.
        h.write(QStringLiteral("Text1"), QString());
        h.pick(QStringLiteral("Combo1"), i);
        EXPECT_EQ(h.control<ChoiceList>(QStringLiteral("Combo1"))->currentText(), str(c.fuel));
        EXPECT_EQ(h.control<QLabel>(QStringLiteral("Label3"))->text(), str(c.amountUnit));
        EXPECT_EQ(h.control<QLabel>(QStringLiteral("Label5"))->text(), str(c.heatValueUnit));
        EXPECT_EQ(heatBox->text(), str(c.defaultHeatValue));
        // Only the last entry, index 36, locks its heat-value box.
        EXPECT_EQ(heatBox->isEnabled(), i != 36);
        // Only biomass has no default. With 15000 kJ/kg, 1 t gives 15000000 ÷ 29307.6 ≈ 511.8
        // kgce, shown as 0.512 tce.
        if (heatBox->text().isEmpty())
            h.write(QStringLiteral("Text2"), QStringLiteral("15000"));
        h.type(QStringLiteral("Text1"), str(c.amount));
        // The heat value is read back from the box, so it is either the default or the 15000
        // written above.
        EXPECT_EQ(h.rows(), expectedRows(str(c.fuel), str(c.amount), str(c.amountUnit), heatBox->text(),
                                         str(c.heatValueUnit), QString::fromLatin1(c.tce)));
    }
}

TEST(Form7, ChoosingAFuelWritesUnitsBeforeTheHeatValueKeepsTheAmountAndMovesTheCaret)
{
    PageHarness h(QStringLiteral("Form7"));
    h.type(QStringLiteral("Text1"), QStringLiteral("10"));
    h.write(QStringLiteral("Text2"), QStringLiteral("5000")); // the user's own value is lost on a new choice
    h.focus(QStringLiteral("Combo1"));

    // What the list shows when writing the default heat value recomputes, inside the choice.
    QList<QStringList> duringWrite;
    // Records the rows each time the heat-value text changes during the pick. The single snapshot
    // already shows the natural-gas units, so the labels must change before the default is
    // written.
    QObject::connect(h.box(QStringLiteral("Text2")), &QLineEdit::textChanged,
                     [&] { duringWrite.append(h.rows()); });
    h.pick(QStringLiteral("Combo1"), 13); // 天然气
    const QStringList naturalGas = expectedRows(QStringLiteral("天然气"), QStringLiteral("10"),
                                                QStringLiteral("万m3"), QStringLiteral("9300"),
                                                QStringLiteral("kcal/m3"), QStringLiteral("132.857"));
    // Worked example: 10 万m3 = 100000 m3 × 9300 kcal/m3 = 930000000 kcal; ÷ 7000 = 132857 kgce =
    // 132.857 tce.
    EXPECT_EQ(duringWrite, QList<QStringList>({naturalGas}));
    EXPECT_EQ(h.rows(), naturalGas);
    // Focus was on the combo before the pick, so the choice itself moves the caret to the amount.
    EXPECT_EQ(QApplication::focusWidget(), h.box(QStringLiteral("Text1")));

    // Choosing the fuel already chosen brings its default back.
    h.write(QStringLiteral("Text2"), QStringLiteral("8000"));
    // Picking the current index again still rewrites the default and discards the 8000.
    h.pick(QStringLiteral("Combo1"), 13);
    EXPECT_EQ(h.box(QStringLiteral("Text2"))->text(), u"9300");
}

TEST(Form7, OtherFuelLocksTheHeatValueInThePlainDisabledLook)
{
    PageHarness h(QStringLiteral("Form7"));
    h.pick(QStringLiteral("Combo1"), 36); // 其他燃料
    QLineEdit* heatBox = h.box(QStringLiteral("Text2"));
    EXPECT_EQ(heatBox->text(), u"7000");
    EXPECT_FALSE(heatBox->isEnabled());
    // No colour of the box or of its labels is set.
    EXPECT_FALSE(heatBox->testAttribute(Qt::WA_SetPalette));
    // The labels beside the box stay enabled; only the box is disabled.
    EXPECT_TRUE(h.control<QLabel>(QStringLiteral("Label4"))->isEnabled());
    EXPECT_TRUE(h.control<QLabel>(QStringLiteral("Label5"))->isEnabled());
    // Leaving the other-fuel entry re-enables the box and writes anthracite's default.
    h.pick(QStringLiteral("Combo1"), 0);
    EXPECT_TRUE(heatBox->isEnabled());
    EXPECT_EQ(heatBox->text(), u"6000");
}

TEST(Form7, BiomassClearsTheHeatValueAndEmptiesTheList)
{
    PageHarness h(QStringLiteral("Form7"));
    h.type(QStringLiteral("Text1"), QStringLiteral("1"));
    // Makes sure there was a list to clear before the biomass choice.
    ASSERT_FALSE(h.rows().isEmpty());
    h.pick(QStringLiteral("Combo1"), 33);
    EXPECT_EQ(h.box(QStringLiteral("Text2"))->text(), u"");
    EXPECT_TRUE(h.rows().isEmpty());
}

// Either rows or tce is used: a non-null tce means success is expected, otherwise rows lists the
// warning messages, which may be none.
struct InputCase {
    const char16_t* amount;
    const char16_t* heatValue;
    QStringList rows; // just the messages for a warning
    const char* tce = nullptr;
};

// A bad amount is reported with the first message and a bad heat value with the second, always in
// that order.
const QString amountMessage = QStringLiteral("核实能源用量后重新输入。");
const QString heatValueMessage = QStringLiteral("核实能源低位发热量后重新输入。");

TEST(StandardCoalRows, WarnInInputOrderAndStaySilentWhileABoxIsEmpty)
{
    // An empty box silences everything, even when the other box is invalid. Otherwise each box
    // that is zero, negative, non-numeric, out of range or overflows the product adds its own
    // message.
    const InputCase cases[] = {
        {u"", u"6000", {}},
        {u"abc", u"", {}},
        {u"0", u"6000", {amountMessage}},
        {u"abc", u"0", {amountMessage, heatValueMessage}},
        {u"abc", u"12abc", {amountMessage, heatValueMessage}},
        {u" ", u"6000", {amountMessage}},
        {u"5", u"-1", {heatValueMessage}},
        {u"5", u"12abc", {heatValueMessage}},
        {u"5", u"1e999", {heatValueMessage}},
        // Both figures are numbers but their product is beyond a double.
        {u"1e308", u"6000", {amountMessage, heatValueMessage}},
        {u"100", u"6000", {}, "85.714"},
        // Digit groups count: one thousand tonnes.
        {u"1,000", u"6000", {}, "857.143"},
        {u" 100 ", u"6000", {}, "85.714"},
    };
    for (const InputCase& c : cases) {
        const QString amount = str(c.amount), heatValue = str(c.heatValue);
        SCOPED_TRACE((amount + u'|' + heatValue).toStdString());
        // The formula is fixed to kcal per kg, so every success here uses ÷ 7000.
        const QStringList rows =
            standardCoalRows({.fuelName = QStringLiteral("无烟煤"),
                              .amountCaption = QStringLiteral("能源用量："),
                              .amountText = amount,
                              .amountUnit = QStringLiteral("t"),
                              .heatValueCaption = QStringLiteral("低位发热量："),
                              .heatValueText = heatValue,
                              .heatValueUnit = QStringLiteral("kcal/kg"),
                              .formula = StandardCoalFormula::KcalPerKg})
                .rows();
        // Picks the expectation: the full result, no rows, or the warning rows alone.
        if (c.tce)
            EXPECT_EQ(rows, expectedRows(QStringLiteral("无烟煤"), amount, QStringLiteral("t"), heatValue,
                                         QStringLiteral("kcal/kg"), QString::fromLatin1(c.tce)));
        else if (c.rows.isEmpty())
            EXPECT_TRUE(rows.isEmpty());
        else
            EXPECT_EQ(rows, warningRows(c.rows));
    }
}

// The amount is converted by the formula it is handed, whatever the unit
// texts say; before the first carrier there is none, and only the warnings
// stand.
TEST(StandardCoalRows, ConvertByTheFormulaTheyAreHanded)
{
    // The unit texts say 万m3 and kJ/kg, but only the formula field decides the arithmetic.
    StandardCoalInput in{.fuelName = QStringLiteral("氢气"),
                         .amountCaption = QStringLiteral("能源用量："),
                         .amountText = QStringLiteral("1"),
                         .amountUnit = QStringLiteral("万m3"),
                         .heatValueCaption = QStringLiteral("低位发热量："),
                         .heatValueText = QStringLiteral("142000"),
                         .heatValueUnit = QStringLiteral("kJ/kg"),
                         .formula = StandardCoalFormula::HydrogenKJPerKg};
    EXPECT_EQ(standardCoalRows(in).rows().last(), u"折合标准煤：约 4.356 tce 。");
    in.formula = StandardCoalFormula::KJPerKg;
    // KJPerKg treats the amount as tonnes: 1 × 1000 × 142000 = 142000000 kJ; ÷ 29307.6 ≈ 4845 kgce
    // = 4.845 tce, which differs from the hydrogen formula's 4.356.
    EXPECT_EQ(standardCoalRows(in).rows().last(), u"折合标准煤：约 4.845 tce 。");
    // Without a formula, valid input yields no rows, but an invalid amount still yields its
    // warning.
    in.formula = std::nullopt;
    EXPECT_TRUE(standardCoalRows(in).rows().isEmpty());
    in.amountText = QStringLiteral("0");
    EXPECT_EQ(standardCoalRows(in).rows(), warningRows({amountMessage}));
}

// The copy takes every row, not just the clicked one. Each row ends with CRLF, the blank row
// becomes an empty line, and a single confirmation titled 提示 follows.
TEST(Form7, ClickingARowCopiesEveryRowAndConfirms)
{
    PageHarness h(QStringLiteral("Form7"));
    h.type(QStringLiteral("Text1"), QStringLiteral("100"));
    h.clickRow(0);
    EXPECT_EQ(h.desktop().clipboard, u"〔基本信息〕\r\n能源名称：无烟煤；\r\n能源用量：100 t ；\r\n"
                                     u"低位发热量：6000 kcal/kg 。\r\n\r\n〔核算结果〕\r\n折合标准煤：约 85.714 tce 。\r\n");
    ASSERT_EQ(h.desktop().messages.size(), 1);
    EXPECT_EQ(h.desktop().messages[0].text, message::copyConfirmation);
    EXPECT_EQ(h.desktop().messages[0].title, u"提示");
}

} // namespace
} // namespace form7_test
