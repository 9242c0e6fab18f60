/*
 * Tests the carbon dioxide page in two layers: the pure functions co2Rows and deriveCarbonContent,
 * fed typed texts directly, and the Form13 page, driven through PageHarness by typing, picking
 * fuels, ticking and clicking. co2Rows turns an amount, a carbon content and an oxidation rate
 * into eight result rows or into warning rows. deriveCarbonContent turns a heat value and a carbon
 * per heat into a carbon content, using the formula that the fuel's unit selects. The page tests
 * check that a fuel choice fills every box and unit, the order in which its writes land, that the
 * tick opens the heat-value boxes, and that a row click copies all rows.
 */
#include "air/carbondioxide.h"
#include "airpagetest.h"
#include "choicelist.h"
#include "lineshape.h"
#include "notespanel.h"
#include "pageharness.h"
#include "pageoperations.h"
#include "qtprinters.h"
#include "resultlist.h"
#include "systemcolour.h"
#include "warningrows.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace vellacor;
using vellacor::test::PageHarness;
using vellacor::test::verifyAndRetypeRows;
using vellacor::test::warningRows;

// Named after the file, so that its local names stay apart in a unity batch.
namespace form13_test {
namespace {

QString str(const char16_t* text) { return QString::fromUtf16(text); }

// The expected rows of a full result: a heading, four input rows, a blank row, a result heading
// and the result line, eight in all. The figures are echoed exactly as given, so callers pass the
// typed text.
QStringList emissionRows(const QString& fuel, const QString& amount, const QString& amountUnit,
                         const QString& content, const QString& contentUnit, const QString& rate, const char* co2)
{
    return {QStringLiteral("〔基础信息〕"),
            QStringLiteral("能源品种：") + fuel + QStringLiteral(" ；"),
            QStringLiteral("能源消耗量：") + amount + u' ' + amountUnit + QStringLiteral(" ；"),
            QStringLiteral("收到基元素碳含量：") + content + u' ' + contentUnit + QStringLiteral(" ；"),
            QStringLiteral("碳氧化率：") + rate + QStringLiteral("% 。"),
            QString(),
            QStringLiteral("〔核算结果〕"),
            amount + u' ' + amountUnit + u' ' + fuel + QStringLiteral("燃烧排放 ") + QString::fromLatin1(co2) +
                QStringLiteral(" tCO2 。")};
}

// A raw-coal input whose captions and units match those emissionRows writes, so only the three
// typed figures differ between cases.
Co2Input co2Input(const QString& amount, const QString& content, const QString& rate)
{
    return {.fuelCaption = QStringLiteral("能源品种："),
            .fuelName = QStringLiteral("原煤"),
            .amountCaption = QStringLiteral("能源消耗量："),
            .amountText = amount,
            .amountUnit = QStringLiteral("t"),
            .carbonContentCaption = QStringLiteral("收到基元素碳含量："),
            .carbonContentText = content,
            .carbonContentUnit = QStringLiteral("tC/t"),
            .oxidationRateCaption = QStringLiteral("碳氧化率："),
            .oxidationRateText = rate,
            .oxidationRateUnit = QStringLiteral("%")};
}

TEST(Co2Rows, ComputeFromTheCarbonContentAsShown)
{
    // 100 × 0.551 × 0.98 × 44/12 gives 197.9927, written with three decimals as 197.993.
    EXPECT_EQ(co2Rows(co2Input(QStringLiteral("100"), QStringLiteral("0.551"), QStringLiteral("98"))).rows(),
              emissionRows(QStringLiteral("原煤"), QStringLiteral("100"), QStringLiteral("t"), QStringLiteral("0.551"),
                           QStringLiteral("tC/t"), QStringLiteral("98"), "197.993"));
    // The digit group in 1,000 is read as a thousand but echoed with its comma: 1000 × 0.551 ×
    // 0.999 × 44/12 = 2018.313.
    EXPECT_EQ(co2Rows(co2Input(QStringLiteral("1,000"), QStringLiteral("0.551"), QStringLiteral("99.9"))).rows().last(),
              u"1,000 t 原煤燃烧排放 2018.313 tCO2 。");
}

TEST(Co2Rows, WarnByTheNestedTestsAndStaySilentOnAnEmptyBox)
{
    const QString amount = QStringLiteral("核实能源消耗量后重新输入。");
    const QString content = QStringLiteral("核实收到基元素碳含量后重新输入。");
    const QString rate = QStringLiteral("核实碳氧化率后重新输入。");
    struct Case {
        const char16_t* amount;
        const char16_t* content;
        const char16_t* rate;
        QStringList messages; // empty: no rows at all
    };
    // The first three cases show the nesting. A rate of 100 is reported along with a bad amount
    // only when the content is bad too, yet alone it is reported by itself. The edges show that
    // 99.9 passes; 100, 0, negative rates and a trailing % fail; a content of 0.000 or one with
    // letters fails; and a blank amount warns while an empty one does not.
    const Case cases[] = {
        // The five rows of the nested tests.
        {u"0", u"0.551", u"100", {amount}},
        {u"0", u"0", u"98", {amount, content}},
        {u"0", u"0", u"100", {amount, content, rate}},
        {u"100", u"abc", u"100", {content}},
        {u"100", u"0.551", u"100", {rate}},
        // The edges of each test.
        {u"100", u"0.551", u"99.9", {}},
        {u"100", u"0.551", u"0", {rate}},
        {u"100", u"0.551", u"-5", {rate}},
        {u"100", u"0.551", u"98%", {rate}},
        {u"100", u"0.000", u"98", {content}},
        {u"100", u"0.5t", u"98", {content}},
        {u"-1", u"0.551", u"98", {amount}},
        {u" ", u"0.551", u"98", {amount}},
        {u"", u"0.551", u"98", {}},
        {u"100", u"", u"98", {}},
        {u"100", u"0.551", u"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((str(c.amount) + u'|' + str(c.content) + u'|' + str(c.rate)).toStdString());
        const QStringList rows = co2Rows(co2Input(str(c.amount), str(c.content), str(c.rate))).rows();
        // Any empty box gives no rows, whatever the messages column says, so those cases carry an
        // empty list. Otherwise an empty list means the eight rows of a full result.
        if (str(c.amount).isEmpty() || str(c.content).isEmpty() || str(c.rate).isEmpty())
            EXPECT_TRUE(rows.isEmpty());
        else if (c.messages.isEmpty())
            EXPECT_EQ(rows.size(), 8);
        else
            EXPECT_EQ(rows, warningRows(c.messages));
    }
    // An emission beyond a double.
    EXPECT_EQ(co2Rows(co2Input(QStringLiteral("1e308"), QStringLiteral("0.551"), QStringLiteral("98"))).rows(),
              verifyAndRetypeRows);
}

TEST(DeriveCarbonContent, ConvertsByTheFormulaOfTheHeatValuesUnitAndWarnsOnEachBox)
{
    const QString heatMessage = QStringLiteral("核实收到基低位发热量后重新输入。");
    const QString carbonMessage = QStringLiteral("核实单位热值含碳量后重新输入。");
    struct Case {
        HeatValueBox changed;
        const char16_t* heatValue;
        const char16_t* carbonPerHeat;
        std::optional<CarbonContentFormula> formula;
        const char16_t* content; // nullptr: none written
        QStringList warning;
    };
    const HeatValueBox heat = HeatValueBox::HeatValue, carbon = HeatValueBox::CarbonPerHeat;
    using enum CarbonContentFormula;
    // Worked conversions. 4994 kcal/kg × 4.1868 = 20909 kJ/kg, or 0.020909 TJ/t, and times 26.37
    // tC/TJ that gives 0.5514, written 0.551. 28200 kJ/kg × 26.10 × 10⁻⁶ gives 0.736. A gas is
    // taken per 10⁴ Nm3, so 5227 × 10⁴ × 10⁻⁹ × 12.20 gives 0.638. The inputs 1 and 0.001 give
    // 0.000, which is still written, with no warning.
    const Case cases[] = {
        {heat, u"4994", u"26.37", KcalPerKg, u"0.551", {}},
        {carbon, u"28200", u"26.10", KJPerKg, u"0.736", {}},
        {heat, u"4145", u"12.1", KcalPerNm3, u"2.100", {}},
        {carbon, u"5227", u"12.20", KJPerNm3, u"0.638", {}},
        {heat, u"1", u"0.001", KJPerKg, u"0.000", {}},
        // Before the first fuel there is no formula: nothing is derived, but the boxes are still judged.
        {heat, u"4994", u"26.37", std::nullopt, nullptr, {}},
        {heat, u"-1", u"26.37", std::nullopt, nullptr, warningRows({heatMessage})},
        // The box that changed is empty: silence; the other one empty: a warning.
        {heat, u"", u"26.37", KcalPerKg, nullptr, {}},
        {carbon, u"4994", u"", KcalPerKg, nullptr, {}},
        {carbon, u"", u"26.37", KcalPerKg, nullptr, warningRows({heatMessage})},
        {heat, u"4994", u"", KcalPerKg, nullptr, warningRows({carbonMessage})},
        {heat, u"-1", u"x", KcalPerKg, nullptr, warningRows({heatMessage, carbonMessage})},
        {heat, u"1e200", u"1e200", KJPerKg, nullptr, verifyAndRetypeRows},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((str(c.heatValue) + u'|' + str(c.carbonPerHeat) + u'|' +
                      (c.formula ? QString::number(int(*c.formula)) : QStringLiteral("no formula")))
                         .toStdString());
        // changed names the box that was just edited. If that box is empty the result is silent;
        // if the other box is empty, a warning about the other box is given instead.
        const DerivedCarbonContent derived = deriveCarbonContent({.changed = c.changed,
                                                                  .heatValueText = str(c.heatValue),
                                                                  .carbonPerHeatText = str(c.carbonPerHeat),
                                                                  .formula = c.formula});
        // value_or folds a missing text and an expected nullptr into the same "none", so both
        // kinds of case compare in one expectation.
        EXPECT_EQ(derived.carbonContentText.value_or(QStringLiteral("none")),
                  c.content ? str(c.content) : QStringLiteral("none"));
        EXPECT_EQ(derived.warning.rows(), c.warning);
    }
}

class Form13Page : public testing::Test {
protected:
    QLineEdit* box(const char* name) { return h.box(QString::fromLatin1(name)); }
    QString label(const char* name) { return h.control<QLabel>(QString::fromLatin1(name))->text(); }
    QCheckBox* check() { return h.control<QCheckBox>(QStringLiteral("Check1")); }

    // The heat-value group is Text2, Text5, their two captions and three drawn lines. When on, the
    // boxes sit on the window background and the lines take the window text colour; when off, the
    // boxes take the menu colour and the lines the button shadow.
    void expectHeatValueGroup(bool on)
    {
        for (const char* name : {"Text2", "Text5"}) {
            EXPECT_EQ(box(name)->isEnabled(), on) << name;
            EXPECT_EQ(inputBackground(box(name)),
                      systemColour(on ? SystemColour::WindowBackground : SystemColour::Menu))
                << name;
        }
        for (const char* name : {"Label4", "Label11"})
            EXPECT_EQ(h.control<QLabel>(QString::fromLatin1(name))->isEnabled(), on) << name;
        for (const char* name : {"Line1", "Line2", "Line3"})
            EXPECT_EQ(h.control<LineShape>(QString::fromLatin1(name))->colour(),
                      systemColour(on ? SystemColour::WindowText : SystemColour::ButtonShadow))
                << name;
    }

    PageHarness h{QStringLiteral("Form13")};
};

TEST_F(Form13Page, OpensWithRawCoalItsDerivedCarbonContentAndTheHeatValuesGreyed)
{
    EXPECT_EQ(h.page().windowTitle(), u"二氧化碳排放量");
    const auto* combo = h.control<ChoiceList>(QStringLiteral("Combo1"));
    // ASSERT, because the fuel test below picks all 25 entries by their position in this list.
    ASSERT_EQ(combo->count(), 25);
    EXPECT_EQ(combo->currentText(), u"原煤");
    EXPECT_EQ(box("Text2")->text(), u"4994");
    EXPECT_EQ(box("Text5")->text(), u"26.37");
    EXPECT_EQ(box("Text4")->text(), u"98");
    EXPECT_EQ(box("Text3")->text(), u"0.551");
    EXPECT_EQ(box("Text1")->text(), u"");
    EXPECT_EQ(QStringList({label("Label3"), label("Label5"), label("Label8"), label("Label10"), label("Label12")}),
              QStringList({QStringLiteral("t"), QStringLiteral("kcal/kg"), QStringLiteral("tC/t"), QStringLiteral("%"),
                           QStringLiteral("tC/TJ")}));
    EXPECT_FALSE(check()->isChecked());
    expectHeatValueGroup(false);
    EXPECT_TRUE(box("Text3")->isEnabled());
    // There are no rows yet: the amount is empty, and any empty box keeps the list silent.
    EXPECT_TRUE(h.rows().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), box("Text1"));
    EXPECT_EQ(h.control<NotesPanel>(QStringLiteral("Label6"))->notes(),
              u"1、各燃料类型二氧化碳排放量核算因子参考值按《排放源统计年报数据审核技术指南（试行）》（中国环境监测总站，2022 年 1 月）资料性附录 3 取值。"
              u"部分项目指标按《广东省企业（单位）二氧化碳排放信息报告指南（2022 年修订）》补齐，液化天然气、煤层气（煤矿瓦斯气）的单位热值含碳量按天然气取值。"
              u"液化天然气碳氧化率按《中国石油天然气生产企业温室气体排放核算方法与报告指南（试行）》附录二取值。\r\n\r\n"
              u"2、计算结果保留 3 位小数。");

    const QStringList order = {QStringLiteral("Combo1"), QStringLiteral("Text1"), QStringLiteral("Text3"),
                               QStringLiteral("Text4"),  QStringLiteral("Check1"), QStringLiteral("Text2"),
                               QStringLiteral("Text5"),  QStringLiteral("List1")};
    // The tab order runs through the carbon content and the rate, then the tick, then the
    // heat-value boxes, and ends at the result list.
    EXPECT_EQ(test::airpage::focusChain(h, order), order);
}

// One fuel's expected state after it is picked: the figures its boxes receive, the heat-value unit
// in Label5, and the units echoed in the rows.
struct FuelCase {
    const char16_t* name;
    const char16_t* amountUnit;
    const char16_t* heatValue;
    const char16_t* heatValueUnit;
    const char16_t* carbonPerHeat;
    const char16_t* rate;
    const char16_t* contentUnit;
    const char16_t* content;
    const char* co2; // for 10 of the fuel's amount unit
};

// For raw coal, 10 t × 0.551 × 0.98 × 44/12 = 19.799; for 天然气, 10 units × 5.965 × 0.99 × 44/12 =
// 216.530.
const FuelCase fuelCases[] = {
    {u"原煤", u"t", u"4994", u"kcal/kg", u"26.37", u"98", u"tC/t", u"0.551", "19.799"},
    {u"无烟煤", u"t", u"6377", u"kcal/kg", u"27.49", u"98", u"tC/t", u"0.734", "26.375"},
    {u"炼焦烟煤", u"t", u"28200", u"kJ/kg", u"26.10", u"98", u"tC/t", u"0.736", "26.447"},
    {u"一般烟煤", u"t", u"4674", u"kcal/kg", u"26.18", u"98", u"tC/t", u"0.512", "18.398"},
    {u"褐煤", u"t", u"2842", u"kcal/kg", u"27.97", u"98", u"tC/t", u"0.333", "11.966"},
    {u"洗精煤（用于炼焦）", u"t", u"6292", u"kcal/kg", u"25.41", u"98", u"tC/t", u"0.669", "24.039"},
    {u"其他洗煤", u"t", u"2996", u"kcal/kg", u"25.41", u"98", u"tC/t", u"0.319", "11.463"},
    {u"煤制品", u"t", u"4170", u"kcal/kg", u"33.56", u"98", u"tC/t", u"0.586", "21.057"},
    {u"焦炭", u"t", u"6792", u"kcal/kg", u"29.42", u"98", u"tC/t", u"0.837", "30.076"},
    {u"其他焦化产品", u"t", u"43961", u"kJ/kg", u"29.50", u"98", u"tC/t", u"1.297", "46.606"},
    {u"焦炉煤气", u"万Nm3", u"4145", u"kcal/Nm3", u"12.1", u"99", u"tC/万Nm3", u"2.100", "76.230"},
    {u"高炉煤气", u"万Nm3", u"788", u"kcal/Nm3", u"70.8", u"99", u"tC/万Nm3", u"2.336", "84.797"},
    {u"转炉煤气", u"万Nm3", u"2006", u"kcal/Nm3", u"49.6", u"99", u"tC/万Nm3", u"4.166", "151.226"},
    {u"发生炉煤气", u"万Nm3", u"5227", u"kJ/Nm3", u"12.20", u"99", u"tC/万Nm3", u"0.638", "23.159"},
    {u"其他煤气", u"万Nm3", u"1248", u"kcal/Nm3", u"12.2", u"99", u"tC/万Nm3", u"0.637", "23.123"},
    {u"天然气", u"万Nm3", u"9299", u"kcal/Nm3", u"15.32", u"99", u"tC/万Nm3", u"5.965", "216.530"},
    {u"液化天然气", u"t", u"51498", u"kJ/kg", u"15.32", u"99", u"tC/t", u"0.789", "28.641"},
    {u"煤层气（煤矿瓦斯气）", u"万Nm3", u"16726", u"kJ/Nm3", u"15.32", u"99", u"tC/万Nm3", u"2.562", "93.001"},
    {u"原油", u"t", u"9988", u"kcal/kg", u"20.08", u"98", u"tC/t", u"0.840", "30.184"},
    {u"汽油", u"t", u"10439", u"kcal/kg", u"18.9", u"98", u"tC/t", u"0.826", "29.681"},
    {u"煤油", u"t", u"10439", u"kcal/kg", u"19.6", u"98", u"tC/t", u"0.857", "30.795"},
    {u"柴油", u"t", u"10187", u"kcal/kg", u"20.2", u"98", u"tC/t", u"0.862", "30.975"},
    {u"燃料油", u"t", u"9988", u"kcal/kg", u"21.1", u"98", u"tC/t", u"0.882", "31.693"},
    {u"液化石油气", u"t", u"11985", u"kcal/kg", u"17.2", u"98", u"tC/t", u"0.863", "31.010"},
    {u"炼厂干气", u"t", u"10986", u"kcal/kg", u"18.2", u"98", u"tC/t", u"0.837", "30.076"},
};

TEST_F(Form13Page, EveryFuelWritesItsTextsAndUnitsAndDerivesItsCarbonContent)
{
    ASSERT_EQ(std::size(fuelCases), 25u);
    // The amount is typed once, before the loop. Each pick must keep it as 10 and recompute the
    // rows with the new fuel's figures and units.
    h.type(QStringLiteral("Text1"), QStringLiteral("10"));
    for (int i = 0; i < 25; ++i) {
        const FuelCase& c = fuelCases[i];
        SCOPED_TRACE(str(c.name).toStdString());
        h.pick(QStringLiteral("Combo1"), i);
        EXPECT_EQ(h.control<ChoiceList>(QStringLiteral("Combo1"))->currentText(), str(c.name));
        EXPECT_EQ(box("Text2")->text(), str(c.heatValue));
        EXPECT_EQ(box("Text5")->text(), str(c.carbonPerHeat));
        EXPECT_EQ(box("Text4")->text(), str(c.rate));
        EXPECT_EQ(box("Text3")->text(), str(c.content));
        EXPECT_EQ(label("Label5"), str(c.heatValueUnit));
        EXPECT_EQ(box("Text1")->text(), u"10");
        EXPECT_EQ(h.rows(), emissionRows(str(c.name), QStringLiteral("10"), str(c.amountUnit), str(c.content),
                                         str(c.contentUnit), str(c.rate), c.co2));
        EXPECT_EQ(QApplication::focusWidget(), box("Text1"));
    }
}

TEST_F(Form13Page, AFuelChoiceEmptiesThenWritesItsUnitsBeforeItsFigures)
{
    // What the list and the carbon content show at each write the choice runs.
    QStringList steps;
    // Records every write to the four figure boxes, together with the heat-value unit and the row
    // count at that moment, so the order of a fuel choice's writes can be seen.
    for (const char* name : {"Text2", "Text5", "Text3", "Text4"}) {
        QLineEdit* b = box(name);
        QObject::connect(b, &QLineEdit::textChanged, b, [this, b, &steps](const QString& text) {
            steps.append(b->objectName() + u'=' + text + u' ' + label("Label5") + u' ' +
                         QString::number(h.rows().size()));
        });
    }
    h.type(QStringLiteral("Text1"), QStringLiteral("100"));
    steps.clear();
    // The carbon content, heat value and carbon per heat are emptied while Label5 still reads
    // kcal/kg; then the unit changes; then the figures arrive. Text3=0.736 comes before
    // Text5=26.10 because the content derived from Text5's change is written, and recorded, before
    // Text5's own recorder runs.
    h.pick(QStringLiteral("Combo1"), 2); // 炼焦烟煤 after 原煤: kJ/kg
    // A write nested in another's change is recorded before it.
    EXPECT_EQ(steps, QStringList({
                         QStringLiteral("Text3= kcal/kg 0"),
                         QStringLiteral("Text2= kcal/kg 0"),
                         QStringLiteral("Text5= kcal/kg 0"),
                         QStringLiteral("Text2=28200 kJ/kg 2"),
                         QStringLiteral("Text3=0.736 kJ/kg 8"),
                         QStringLiteral("Text5=26.10 kJ/kg 8"),
                     }));
    // 100 × 0.736 × 0.98 × 44/12 = 264.469.
    EXPECT_EQ(h.rows(), emissionRows(QStringLiteral("炼焦烟煤"), QStringLiteral("100"), QStringLiteral("t"),
                                     QStringLiteral("0.736"), QStringLiteral("tC/t"), QStringLiteral("98"), "264.469"));
    h.pick(QStringLiteral("Combo1"), 1); // 无烟煤 after 炼焦烟煤: kcal/kg again
    EXPECT_EQ(box("Text3")->text(), u"0.734");
    // A gas after a coal: the amount stays, the units follow the fuel.
    h.pick(QStringLiteral("Combo1"), 15);
    EXPECT_EQ(box("Text1")->text(), u"100");
    // Indexes 2 to 4 are the amount, content and rate rows of emissionRows.
    EXPECT_EQ(h.rows()[2], u"能源消耗量：100 万Nm3 ；");
    EXPECT_EQ(h.rows()[3], u"收到基元素碳含量：5.965 tC/万Nm3 ；");
    EXPECT_EQ(h.rows()[4], u"碳氧化率：99% 。");
}

TEST_F(Form13Page, AChoiceRestoresTheFuelsFiguresOverEdits)
{
    h.type(QStringLiteral("Text1"), QStringLiteral("100"));
    EXPECT_EQ(h.rows(), emissionRows(QStringLiteral("原煤"), QStringLiteral("100"), QStringLiteral("t"),
                                     QStringLiteral("0.551"), QStringLiteral("tC/t"), QStringLiteral("98"), "197.993"));
    // This overwrites the fuel's content and rate. A rate of 100 fails the rate test while a
    // content of 0.6 passes, so only the rate warning shows.
    h.write(QStringLiteral("Text3"), QStringLiteral("0.6"));
    h.write(QStringLiteral("Text4"), QStringLiteral("100"));
    EXPECT_EQ(h.rows(), warningRows({QStringLiteral("核实碳氧化率后重新输入。")}));
    // Picking another fuel and then raw coal again refills the raw-coal figures, discarding both
    // edits.
    h.pick(QStringLiteral("Combo1"), 1);
    h.pick(QStringLiteral("Combo1"), 0);
    EXPECT_EQ(box("Text3")->text(), u"0.551");
    EXPECT_EQ(box("Text4")->text(), u"98");
    EXPECT_EQ(h.rows().last(), u"100 t 原煤燃烧排放 197.993 tCO2 。");
}

TEST_F(Form13Page, TheTickOpensTheHeatValuesAndMovesTheCaretWithoutWritingAText)
{
    h.type(QStringLiteral("Text1"), QStringLiteral("100"));
    const QStringList rows = h.rows();
    // The rows stay as they were, which shows that opening the group rewrites no box.
    test::airpage::clickCaption(check());
    ASSERT_TRUE(check()->isChecked());
    expectHeatValueGroup(true);
    EXPECT_EQ(QApplication::focusWidget(), box("Text2"));
    EXPECT_EQ(h.rows(), rows);

    // The typed 0 lands after the existing 4994, and 49940 kcal/kg × 4.1868 × 26.37 × 10⁻⁶ derives
    // 5.514 tC/t.
    h.type(QStringLiteral("Text2"), QStringLiteral("0"));
    EXPECT_EQ(box("Text3")->text(), u"5.514");
    QTest::keyClick(box("Text2"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box("Text2"), Qt::Key_Delete);
    // Emptying the changed heat-value box also empties the derived content, and with the content
    // empty the rows go silent.
    EXPECT_EQ(box("Text3")->text(), u"");
    EXPECT_TRUE(h.rows().isEmpty());
    h.type(QStringLiteral("Text5"), QStringLiteral("1"));
    // Typing into Text5 makes it the changed box, so the still-empty heat value is now warned
    // about.
    EXPECT_EQ(h.rows(), warningRows({QStringLiteral("核实收到基低位发热量后重新输入。")}));
    h.type(QStringLiteral("Text2"), QStringLiteral("1e200"));
    h.write(QStringLiteral("Text5"), QStringLiteral("1e200"));
    // 1e200 × 1e200 overflows, so no content is written and the retype warning shows.
    EXPECT_EQ(box("Text3")->text(), u"");
    EXPECT_EQ(h.rows(), verifyAndRetypeRows);
    h.write(QStringLiteral("Text2"), QStringLiteral("5000"));

    test::airpage::clickCaption(check());
    expectHeatValueGroup(false);
    EXPECT_EQ(QApplication::focusWidget(), box("Text1"));
    // The edited figures stay, greyed.
    EXPECT_EQ(box("Text2")->text(), u"5000");
}

TEST_F(Form13Page, ClickingARowCopiesEveryRowAndConfirms)
{
    h.type(QStringLiteral("Text1"), QStringLiteral("100"));
    // Clicking any row copies the whole list, joined with CRLF and ending with one more CRLF, and
    // shows a single confirmation.
    h.clickRow(1);
    EXPECT_EQ(h.desktop().clipboard,
              emissionRows(QStringLiteral("原煤"), QStringLiteral("100"), QStringLiteral("t"), QStringLiteral("0.551"),
                           QStringLiteral("tC/t"), QStringLiteral("98"), "197.993")
                      .join(QStringLiteral("\r\n")) +
                  QStringLiteral("\r\n"));
    ASSERT_EQ(h.desktop().messages.size(), 1);
    EXPECT_EQ(h.desktop().messages[0].text, message::copyConfirmation);
    EXPECT_EQ(h.desktop().messages[0].title, u"提示");
}

} // namespace
} // namespace form13_test
