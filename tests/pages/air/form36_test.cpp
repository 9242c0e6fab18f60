/*
 * Tests the odour intensity calculation and the Form36 page that shows it, from the odorant table
 * through the unit conversion and the result rows to the widgets. The table tests fix each entry's
 * weight text and its one or two linear formulas in the logarithm of the concentration. The
 * conversion tests fix the text each direction yields and the order of its floating-point steps.
 * The row tests build the expected result with expectedRows or odourConcentrationRows and compare
 * whole lists. The page tests drive Form36 through PageHarness by typing, writing, picking and
 * clicking, then read widget states, box texts, focus and the rows shown.
 */
#include "air/odorintensity.h"
#include "choicelist.h"
#include "conversions/gasconcentration.h"
#include "lineshape.h"
#include "notespanel.h"
#include "numbers.h"
#include "optionbutton.h"
#include "pageharness.h"
#include "pageoperations.h"
#include "qtprinters.h"
#include "resultlist.h"
#include "systemcolour.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using namespace vellacor;
using vellacor::test::PageHarness;

// Named after the file, so that its local names stay apart in a unity batch.
namespace form36_test {
namespace {

// Entries 0 and 2 of the table, used where the expected rows name the odorant.
const QString ammonia = QStringLiteral("氨");
const QString hydrogenSulfide = QStringLiteral("硫化氢");

// The closing section of every result.
const QStringList meaningRows = {QStringLiteral("〔臭气强度数值含义〕"),
                                 QStringLiteral("0：无臭；"),
                                 QStringLiteral("1：气味似有似无，勉强可感知的臭气（感觉阈值）；"),
                                 QStringLiteral("2：微弱的气味，但是能确定什么样的气味（识别阈值）；"),
                                 QStringLiteral("3：能够明显的感觉到气味；"),
                                 QStringLiteral("4：感觉到比较强烈气味；"),
                                 QStringLiteral("5：非常强烈难以忍受的气味。")};

// Row that precedes the intensities in both kinds of result, odorant and odour concentration.
const QString scaleRow = QStringLiteral("核算结果遵循六级臭气强度表示法，取值区间 [ 0 , 5 ] ；");

// ---------------------------------------------------------------- the table

TEST(OdorantTable, HoldsTheTwentyEntriesWithTheirWeightsAndFormulas)
{
    // One expected table entry; a null text marks a formula the entry lacks, and its slope and
    // intercept are then 0 and go unchecked.
    struct Case {
        const char16_t* name;
        const char16_t* weight;
        double slope1, intercept1; // slope1 0: no formula 1
        const char16_t* text1;
        double slope2, intercept2; // slope2 0: no formula 2
        const char16_t* text2;
    };
    const Case cases[] = {
        {u"氨", u"17.031", 1.67, 2.38, u"Y = 1.67lgX + 2.38（台湾省）；", 1.13, 1.681,
         u"Y = 1.13lgX + 1.681，R方 = 0.980（天津环科院）。"},
        {u"三甲胺", u"59.110", 0.9, 4.56, u"Y = 0.90lgX + 4.56（台湾省）；", 0.91, 2.7,
         u"Y = 0.91lgX + 2.7，R方 = 0.94（天津环科院）。"},
        {u"硫化氢", u"34.082", 0.95, 4.14, u"Y = 0.95lgX + 4.14（台湾省）；", 1.462, 3.659,
         u"Y = 1.462lgX + 3.659，R方 = 0.983（天津环科院）。"},
        {u"甲硫醇", u"48.108", 1.25, 5.99, u"Y = 1.25lgX + 5.99（台湾省）；", 0.955, 4.15,
         u"Y = 0.955lgX + 4.15，R方 = 0.991（天津环科院）。"},
        {u"甲硫醚", u"62.134", 0, 0, nullptr, 1.3, -3.79, u"Y = 1.3lgX - 3.79，R方 = 0.96（天津环科院）。"},
        {u"二甲二硫", u"94.199", 0.78, 4.06, u"Y = 0.78lgX + 4.06（台湾省）；", 1.089, 3.108,
         u"Y = 1.089lgX + 3.108，R方 = 0.990（天津环科院）。"},
        {u"二硫化碳", u"76.139", 0, 0, nullptr, 0.85, 1.697, u"Y = 0.85lgX + 1.697，R方 = 0.989（天津环科院）。"},
        {u"苯乙烯", u"104.149", 1.42, 3.1, u"Y = 1.42lgX + 3.10（台湾省）；", 1.77, 1.778,
         u"Y = 1.77lgX + 1.778，R方 = 0.999（天津环科院）。"},
        {u"乙苯", u"106.167", 0, 0, nullptr, 1.353, 1.277, u"Y = 1.353lgX + 1.277，R方 = 0.999（天津环科院）。"},
        {u"丙醛", u"58.079", 0, 0, nullptr, 1.13, 2.679, u"Y = 1.13lgX + 2.679，R方 = 0.997（天津环科院）。"},
        {u"丁醛", u"72.106", 0, 0, nullptr, 1.305, 3.258, u"Y = 1.305lgX + 3.258，R方 = 0.991（天津环科院）。"},
        {u"戊醛", u"86.134", 0, 0, nullptr, 1.195, 3.347, u"Y = 1.195lgX + 3.347，R方 = 0.999（天津环科院）。"},
        {u"乙酸乙酯", u"88.105", 0, 0, nullptr, 1.99, 4.08, u"Y = 1.99lgX + 4.08，R方 = 0.992（天津环科院）。"},
        {u"乙酸丁酯", u"116.158", 0, 0, nullptr, 1.435, 2.601, u"Y = 1.435lgX + 2.601，R方 = 0.996（天津环科院）。"},
        {u"甲基乙基酮", u"72.11", 1.85, 0.15, u"Y = 1.85lgX + 0.15（台湾省）；", 1.41, 1.057,
         u"Y = 1.41lgX + 1.057，R方 = 0.987（天津环科院）。"},
        {u"甲基异丁基酮", u"100.159", 0, 0, nullptr, 1.72, 1.783, u"Y = 1.72lgX + 1.783，R方 = 0.991（天津环科院）。"},
        {u"乙醛", u"44.053", 1.01, 3.85, u"Y = 1.01lgX + 3.85（台湾省）。", 0, 0, nullptr},
        {u"丙烯酸甲酯", u"86.089", 1.3, 4.3, u"Y = 1.30lgX + 4.30（台湾省）。", 0, 0, nullptr},
        {u"甲基丙烯酸甲酯", u"100.116", 2.05, 2.68, u"Y = 2.05lgX + 2.68（台湾省）。", 0, 0, nullptr},
        {u"臭气浓度", u"", 0, 0, nullptr, 1.34, -0.74, u"Y = 1.34lgX - 0.740，R方 = 0.997（天津环科院）。"},
    };
    // The count is asserted first so that the indexed loop below never reads past either array.
    // The order matters too, since the page tests pick entries such as 2, 4, 14 and 19 by index.
    ASSERT_EQ(std::size(odorantTable), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const OdorantEntry& row = odorantTable[i];
        // The entry name labels each failure, so a mismatch names its row.
        SCOPED_TRACE(QString::fromUtf16(c.name).toStdString());
        EXPECT_EQ(row.name, QStringView(c.name));
        EXPECT_EQ(row.molecularWeightText, QStringView(c.weight));
        // has_value is asserted before the dereferences below, so they are never made on an empty
        // optional; slopes and intercepts are compared with exact equality.
        ASSERT_EQ(row.formula1.has_value(), c.text1 != nullptr);
        if (c.text1) {
            EXPECT_EQ(row.formula1->slope, c.slope1);
            EXPECT_EQ(row.formula1->intercept, c.intercept1);
            EXPECT_EQ(row.formula1->text, QStringView(c.text1));
        }
        ASSERT_EQ(row.formula2.has_value(), c.text2 != nullptr);
        if (c.text2) {
            EXPECT_EQ(row.formula2->slope, c.slope2);
            EXPECT_EQ(row.formula2->intercept, c.intercept2);
            EXPECT_EQ(row.formula2->text, QStringView(c.text2));
        }
    }
    // Entry 19, the last one and the only one with an empty weight text, is the one the page and
    // conversionDefaults treat apart.
    EXPECT_EQ(odorConcentrationEntry, 19);
}

TEST(OdorantTable, GivesEachEntryItsConversionDefaults)
{
    // Entry 0's defaults are its weight text and a standard state of 0 degrees and 101325 Pa.
    const auto ammoniaDefaults = conversionDefaults(0);
    ASSERT_TRUE(ammoniaDefaults);
    EXPECT_EQ(ammoniaDefaults->molecularWeight, u"17.031");
    EXPECT_EQ(ammoniaDefaults->celsius, u"0");
    EXPECT_EQ(ammoniaDefaults->pascals, u"101325");
    // Entry 14's weight keeps the table's text as written, with two decimals rather than three.
    EXPECT_EQ(conversionDefaults(14)->molecularWeight, u"72.11");
    // The odour concentration entry still yields a defaults value, but all three of its texts are
    // empty.
    const auto odourDefaults = conversionDefaults(19);
    ASSERT_TRUE(odourDefaults);
    EXPECT_TRUE(odourDefaults->molecularWeight.isEmpty() && odourDefaults->celsius.isEmpty() &&
                odourDefaults->pascals.isEmpty());
    // Indexes outside 0 to 19 give no value instead of reading outside the table.
    EXPECT_FALSE(conversionDefaults(20));
    EXPECT_FALSE(conversionDefaults(-1));
}

// ------------------------------------------------------ odour concentration

QStringList odourConcentrationRows(const QString& typed, const QString& intensity, bool valid)
{
    // Builds the eleven rows an odour concentration result shows before the seven meaning rows:
    // the typed text exactly as given, the one formula, and the intensity, with the invalid marker
    // before the full stop when valid is false.
    QStringList rows = {QStringLiteral("〔基本信息〕"),
                        QStringLiteral("污染物名称：臭气浓度；"),
                        QStringLiteral("臭气浓度：") + typed + QStringLiteral(" 。"),
                        QString(),
                        QStringLiteral("〔计算公式〕"),
                        QStringLiteral("Y = 1.34lgX - 0.740，R方 = 0.997（天津环科院）。"),
                        QString(),
                        QStringLiteral("〔核算结果〕"),
                        scaleRow,
                        QStringLiteral("臭气强度（天津环科院公式）：") + intensity +
                            (valid ? QStringLiteral(" 。") : QStringLiteral(" （无效值）。")),
                        QString()};
    return rows + meaningRows;
}

// Validity is judged on the rounded text. 3.4 gives 1.34 × 0.5315 − 0.74 = −0.028, shown as "0.0"
// and valid. 21000 gives 5.052, shown as "5.1" and invalid. 20000 gives 5.023, shown as "5.0" and
// valid.
TEST(OdorIntensityFromOdorConcentration, JudgesTheIntensityAsItIsShown)
{
    struct Case {
        const char16_t* typed;
        const char* intensity; // nullptr: no rows
        bool valid;
    };
    // Worked: 10 gives 1.34 × 1 − 0.74 = 0.6, and 1000 gives 4.02 − 0.74 = 3.28, shown as 3.3. A
    // leading space and a digit group are both read. Zero, negatives, text, the empty string and
    // 1e400, which overflows a double, give no rows. 1e308 gives 1.34 × 308 − 0.74 = 411.98, shown
    // as 412.0 and invalid.
    const Case cases[] = {
        {u"10", "0.6", true},      {u"1000", "3.3", true},    {u"1", "-0.7", false},
        {u"20000", "5.0", true},   {u"21000", "5.1", false},  {u"3.4", "0.0", true},
        {u" 1000", "3.3", true},   {u"1,000", "3.3", true},   {u"0", nullptr, false},
        {u"-5", nullptr, false},   {u"abc", nullptr, false},  {u"", nullptr, false},
        {u"1e400", nullptr, false}, {u"1e308", "412.0", false},
    };
    for (const Case& c : cases) {
        const QString typed = QString::fromUtf16(c.typed);
        SCOPED_TRACE(typed.toStdString());
        const OdorIntensity result =
            odorIntensityFromOdorConcentration({.entryCaption = QStringLiteral("污染物名称："),
                                                .entry = QStringLiteral("臭气浓度"),
                                                .concentrationCaption = QStringLiteral("臭气浓度："),
                                                .concentrationText = typed});
        // Without a usable number neither rows nor an intensity text are produced.
        if (!c.intensity) {
            EXPECT_TRUE(result.rows.isEmpty());
            EXPECT_TRUE(result.texts.intensity2.isEmpty());
            continue;
        }
        // The rows keep the typed text unchanged, so " 1000" and "1,000" appear as typed while
        // their intensity is that of 1000.
        EXPECT_EQ(result.rows.rows(), odourConcentrationRows(typed, QString::fromLatin1(c.intensity), c.valid));
        EXPECT_EQ(result.texts.intensity2, QString::fromLatin1(c.intensity));
        // The odour concentration has no formula 1, so that text stays empty.
        EXPECT_TRUE(result.texts.formula1.isEmpty());
    }
}

// ---------------------------------------------------------------- conversion

TEST(ConvertOdorantConcentration, ConvertsInEitherDirectionOrFails)
{
    using enum ConcentrationDirection;
    // A null converted text means the call must return no value.
    struct Case {
        ConcentrationDirection direction;
        const char16_t* source;
        const char16_t* weight;
        const char16_t* celsius;
        const char16_t* pascals;
        const char* converted; // nullptr: the conversion fails
    };
    // Volume to mass computes ppm × M / 22.4 × 273.15 / (273.15 + T) × P / 101325, and mass to
    // volume computes the inverse. For example, 10 ppm at weight 17.031 and 0 degrees gives 170.31
    // / 22.4 = 7.603125, and at 20 degrees that times 273.15 / 293.15 gives 7.084406. Results are
    // fixed to six decimals, so 1e-7 ppm gives "0.000000" rather than a failure. Failures come
    // from absolute zero or below, a zero or negative weight, pressure or source, an empty or
    // non-numeric text, or an overflow.
    const Case cases[] = {
        {VolumeToMass, u"10", u"17.031", u"20", u"101325", "7.084406"},
        {VolumeToMass, u"10", u"17.031", u"0", u"101325", "7.603125"},
        {VolumeToMass, u"2", u"17.031", u"0", u"101325", "1.520625"},
        {VolumeToMass, u"1", u"34.082", u"0", u"101325", "1.521518"},
        {MassToVolume, u"1", u"34.082", u"0", u"101325", "0.657238"},
        {MassToVolume, u"1", u"34.082", u"25", u"101325", "0.717392"},
        {VolumeToMass, u"1", u"34.082", u"25", u"90000", "1.238139"},
        {VolumeToMass, u"1", u"62.134", u"0", u"101325", "2.773839"},
        {VolumeToMass, u"1", u"17.031", u"-273.1", u"101325", "4153.587188"},
        {MassToVolume, u"1", u"17.031", u"0", u"101325", "1.315249"},
        {VolumeToMass, u"1.315249", u"17.031", u"0", u"101325", "1.000000"},
        {VolumeToMass, u"0.0000001", u"17.031", u"0", u"101325", "0.000000"},
        // Digit groups read as the number they show.
        {VolumeToMass, u"1", u"17.031", u"0", u"101,325", "0.760313"},
        {VolumeToMass, u" 1 ", u"17.031", u"0", u"101325", "0.760313"},
        {VolumeToMass, u"1", u"17.031", u"-273.15", u"101325", nullptr},
        {VolumeToMass, u"1", u"17.031", u"-300", u"101325", nullptr},
        {VolumeToMass, u"1", u"0", u"0", u"101325", nullptr},
        {MassToVolume, u"1", u"-17.031", u"0", u"101325", nullptr},
        {VolumeToMass, u"1", u"17.031", u"0", u"0", nullptr},
        {MassToVolume, u"0", u"17.031", u"0", u"101325", nullptr},
        {VolumeToMass, u"-1", u"17.031", u"0", u"101325", nullptr},
        {VolumeToMass, u"", u"17.031", u"0", u"101325", nullptr},
        {VolumeToMass, u"1", u"", u"0", u"101325", nullptr},
        {VolumeToMass, u"1", u"17.031", u"", u"101325", nullptr},
        {VolumeToMass, u"1", u"17.031", u"0", u"", nullptr},
        {VolumeToMass, u"1abc", u"17.031", u"0", u"101325", nullptr},
        {VolumeToMass, u"1", u"17.031", u"0x", u"101325", nullptr},
        {VolumeToMass, u"1e400", u"17.031", u"0", u"101325", nullptr},
        // Beyond the range of a double: no converted value.
        {VolumeToMass, u"1e308", u"17.031", u"-273.14999999999998", u"101325", nullptr},
        {MassToVolume, u"1", u"1e-200", u"0", u"1e-200", nullptr},
        {MassToVolume, u"1e308", u"17.031", u"0", u"101325", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((QString::fromUtf16(c.source) + u'|' + QString::fromUtf16(c.weight) + u'|' +
                      QString::fromUtf16(c.celsius) + u'|' + QString::fromUtf16(c.pascals))
                         .toStdString());
        const std::optional<QString> converted =
            convertOdorantConcentration(c.direction, {c.source, c.weight, c.celsius, c.pascals});
        // Comparing the optional with a QString checks both that a value is present and that it
        // matches.
        if (c.converted)
            EXPECT_EQ(converted, QString::fromLatin1(c.converted));
        else
            EXPECT_FALSE(converted);
    }
}

TEST(ConvertOdorantConcentration, TakesItsStepsInItsOwnOrderNotByTheMolarVolume)
{
    // The molecular weight over the molar volume comes before the concentration.
    EXPECT_FALSE(std::isfinite(mgPerM3FromPpm(1e308, 17.031, 0, 101325)));
    // The plain form yields a non-finite value for 1e308 ppm. The ratio form divides 17.031 by
    // 22.4 before multiplying, which keeps about 7.6e307 finite.
    EXPECT_EQ(mgPerM3FromPpmByRatios(1e308, 17.031, 0, 101325), (17.031 / 22.4) * 1e308);
    // The intermediates are named in the order the ratio form takes them: temperature ratio,
    // weight over molar volume, times the concentration, the product of these, and the pressure
    // ratio last. Exact equality fixes that grouping, since rounding differs under any regrouping.
    const double a = -273.1 + 273.15, b = 273.15 / a, c = 17.031 / 22.4, d = c * 1, e = b * d, f = 101325 / 101325.0;
    EXPECT_EQ(mgPerM3FromPpmByRatios(1, 17.031, -273.1, 101325), e * f);
    // The inverse divides concentration × 22.4 by the product of the weight-over-temperature ratio
    // and the pressure ratio; exact equality again fixes the grouping, here at 25 degrees and
    // 90000 Pa.
    const double ma = 1 * 22.4, mb = 34.082 * 273.15, mc = 25 + 273.15, md = mb / mc, me = 90000 / 101325.0;
    EXPECT_EQ(ppmFromMgPerM3ByRatios(1, 34.082, 25, 90000), ma / (md * me));
}

// -------------------------------------------------------------- the rows

struct OdorantRows {
    // Fields of one odorant result as expectedRows lays it out; massTyped says which concentration
    // was typed, and the other is then marked as converted.
    QString odorant;
    QString volume;
    QString mass;
    bool massTyped = false;
    // The parameters default to the standard state most tests use; the weight has no default
    // because it depends on the entry.
    QString weight, celsius = QStringLiteral("0"), pascals = QStringLiteral("101325");
    QStringList formulas;
    QStringList intensities;
};

// Rows 0 to 10 are the header rows and the formulas start at row 11. A blank row, a header, the
// scale row, the intensities, a blank row and the seven meaning rows follow. With two formulas the
// intensities land at rows 16 and 17 in 26 rows; with one formula it lands at row 15 in 24 rows,
// and later tests index these positions directly.
QStringList expectedRows(const OdorantRows& r)
{
    QStringList rows = {
        QStringLiteral("〔基本信息〕"),
        QStringLiteral("污染物名称：") + r.odorant + u'；',
        QStringLiteral("体积浓度：") + r.volume + QStringLiteral(" ppm") +
            (r.massTyped ? QStringLiteral("（换算值）；") : QStringLiteral(" ；")),
        QStringLiteral("质量浓度：") + r.mass + QStringLiteral(" mg/m3") +
            (r.massTyped ? QStringLiteral(" 。") : QStringLiteral("（换算值）。")),
        QString(),
        QStringLiteral("〔“质量浓度 - 体积浓度”转换参数〕"),
        QStringLiteral("分子量：") + r.weight + QStringLiteral(" ；"),
        QStringLiteral("温度：") + r.celsius + QStringLiteral(" ℃ ；"),
        QStringLiteral("大气压强：") + r.pascals + QStringLiteral(" Pa 。"),
        QString(),
        QStringLiteral("〔计算公式〕")};
    rows += r.formulas;
    rows += {QString(), QStringLiteral("〔核算结果〕"), scaleRow};
    rows += r.intensities;
    rows += QString();
    return rows + meaningRows;
}

// Captions of the formula 1 and formula 2 intensity rows.
const QString taiwan = QStringLiteral("臭气强度（台湾省公式）：");
const QString tianjin = QStringLiteral("臭气强度（天津环科院公式）：");

// Fills every caption and unit the page would pass, with the standard state fixed at 0 degrees and
// 101325 Pa; volumeTyped is always the opposite of massTyped.
OdorIntensityInput odorantInput(int entry, const QString& volume, const QString& mass, bool massTyped,
                                const QString& weight)
{
    OdorIntensityInput input;
    input.entry = entry;
    input.odorantCaption = QStringLiteral("污染物名称：");
    // The odorant name is taken from the table, so it always matches the entry index.
    input.odorant = odorantTable[entry].name.toString();
    input.volumeCaption = QStringLiteral("体积浓度：");
    input.volumeText = volume;
    input.volumeUnit = QStringLiteral("ppm");
    input.volumeTyped = !massTyped;
    input.massCaption = QStringLiteral("质量浓度：");
    input.massText = mass;
    input.massUnit = QStringLiteral("mg/m3");
    input.massTyped = massTyped;
    input.parametersCaption = QStringLiteral("“质量浓度 - 体积浓度”转换参数");
    input.molecularWeightCaption = QStringLiteral("分子量：");
    input.molecularWeightText = weight;
    input.celsiusCaption = QStringLiteral("温度：");
    input.celsiusText = QStringLiteral("0");
    input.celsiusUnit = QStringLiteral("℃");
    input.pascalsCaption = QStringLiteral("大气压强：");
    input.pascalsText = QStringLiteral("101325");
    input.pascalsUnit = QStringLiteral("Pa");
    return input;
}

TEST(OdorIntensityRows, EvaluateEachFormulaOnTheBoxItReads)
{
    // 硫化氢 on both formulas: the formula texts as stored, the intensities each closed by their place.
    const OdorIntensity both =
        odorIntensity(odorantInput(2, QStringLiteral("1"), QStringLiteral("1.521518"), false,
                                   QStringLiteral("34.082")));
    // Formula 1 reads the volume box and formula 2 the mass box. 0.95 × lg 1 + 4.14 = 4.14 is
    // shown as 4.1, and 1.462 × lg 1.521518 + 3.659 = 1.462 × 0.1823 + 3.659 = 3.925 is shown as
    // 3.9. The first intensity ends in a semicolon because another follows it.
    EXPECT_EQ(both.rows.rows(),
              expectedRows({hydrogenSulfide, QStringLiteral("1"), QStringLiteral("1.521518"), false,
                            QStringLiteral("34.082"), QStringLiteral("0"), QStringLiteral("101325"),
                            {QStringLiteral("Y = 0.95lgX + 4.14（台湾省）；"),
                             QStringLiteral("Y = 1.462lgX + 3.659，R方 = 0.983（天津环科院）。")},
                            {taiwan + QStringLiteral("4.1 ；"), tianjin + QStringLiteral("3.9 。")}}));
    EXPECT_EQ(both.texts.intensity1, u"4.1");
    EXPECT_EQ(both.texts.intensity2, u"3.9");
    // texts.formula1 holds the formula text together with its own closing semicolon.
    EXPECT_EQ(both.texts.formula1, u"Y = 0.95lgX + 4.14（台湾省）；");

    // A null intensity means that formula was not evaluated, so its text must be empty.
    struct Case {
        int entry;
        const char16_t* volume;
        const char16_t* mass;
        const char* intensity1; // nullptr: not evaluated
        const char* intensity2;
    };
    // For entry 2, lg 0.657238 = −0.1823 gives 4.14 − 0.173 = 3.97, shown as 4.0, and mass 1 gives
    // 3.659, shown as 3.7. Entry 18 at 100 ppm gives 2.05 × 2 + 2.68 = 6.78, shown as 6.8. Entry 0
    // with a zero volume skips formula 1, and mass 1e-7 gives 1.13 × −7 + 1.681 = −6.229, shown as
    // −6.2. A zero, negative, empty or non-numeric box skips only the formula that reads it.
    const Case cases[] = {
        {2, u"0.657238", u"1", "4.0", "3.7"},
        {18, u"100", u"", "6.8", nullptr},
        {4, u"1", u"2.773839", nullptr, "-3.2"},
        {0, u"39.2", u"29.804250", "5.0", "3.3"},
        {0, u"40.3", u"", "5.1", nullptr},
        // The mass box fails: formula 1 alone, its text still ending in "；".
        {0, u"1", u"abc", "2.4", nullptr},
        {0, u"0", u"1", nullptr, "1.7"},
        {0, u"0.000000", u"0.0000001", nullptr, "-6.2"},
        // No formula for the odour concentration here, nor for a box without a number.
        {19, u"1", u"1", nullptr, nullptr},
        {16, u"", u"5", nullptr, nullptr},
        {4, u"5", u"-5", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // The weight is passed empty here, so these intensities depend only on the two
        // concentration texts.
        const OdorIntensity result = odorIntensity(odorantInput(c.entry, QString::fromUtf16(c.volume),
                                                                QString::fromUtf16(c.mass), false, QString()));
        EXPECT_EQ(result.texts.intensity1, c.intensity1 ? QString::fromLatin1(c.intensity1) : QString());
        EXPECT_EQ(result.texts.intensity2, c.intensity2 ? QString::fromLatin1(c.intensity2) : QString());
        // Rows exist exactly when at least one formula was evaluated.
        EXPECT_EQ(result.rows.isEmpty(), !c.intensity1 && !c.intensity2);
    }
}

TEST(OdorIntensityRows, MarkEachIntensityOutsideTheScaleOnItsOwn)
{
    // 6.8 by 甲基丙烯酸甲酯 alone; 氨 at 40.3 ppm invalid by formula 1 while formula 2 is valid.
    const OdorIntensity single =
        odorIntensity(odorantInput(18, QStringLiteral("100"), QString(), false, QStringLiteral("100.116")));
    // Entry 18 has formula 1 alone, so its single intensity of 6.8, above 5, takes the invalid
    // marker and the full stop.
    EXPECT_EQ(single.rows.rows(),
              expectedRows({QStringLiteral("甲基丙烯酸甲酯"), QStringLiteral("100"), QString(), false,
                            QStringLiteral("100.116"), QStringLiteral("0"), QStringLiteral("101325"),
                            {QStringLiteral("Y = 2.05lgX + 2.68（台湾省）。")},
                            {taiwan + QStringLiteral("6.8 （无效值）。")}}));
    const OdorIntensity mixed =
        odorIntensity(odorantInput(0, QStringLiteral("40.3"), QStringLiteral("30.640594"), false,
                                   QStringLiteral("17.031")));
    // Ammonia at 40.3 ppm gives 1.67 × 1.6053 + 2.38 = 5.061, shown as 5.1 and marked invalid but
    // still closed by a semicolon. 1.13 × lg 30.640594 + 1.681 = 3.36 stays valid at 3.4.
    const QStringList rows = mixed.rows.rows();
    // At least 18 rows are asserted before rows 16 and 17 are indexed.
    ASSERT_GE(rows.size(), 18);
    EXPECT_EQ(rows[16], taiwan + QStringLiteral("5.1 （无效值）；"));
    EXPECT_EQ(rows[17], tianjin + QStringLiteral("3.4 。"));
    // Invalid in both, the last closed by a full stop.
    const OdorIntensity low = odorIntensity(
        odorantInput(4, QStringLiteral("1"), QStringLiteral("0.001"), true, QStringLiteral("62.134")));
    // Entry 4 with the mass typed gives 1.3 × lg 0.001 − 3.79 = −7.69, shown as −7.7, which is
    // below 0. With formula 2 alone, its row is at index 15.
    EXPECT_EQ(low.rows.rows()[15], tianjin + QStringLiteral("-7.7 （无效值）。"));
}

// ---------------------------------------------------------------- the page

struct PageState {
    // Expected enabled state for each control group; volumeBox and massBox also cover their labels
    // Label2 and Label3, and the two volume/mass options share one flag.
    bool volumeBox, massBox, odourBox, volumeMassOptions, odourOption, check;
};

// Beyond the enabled flags, each input box's background must follow its own enabled state: the
// window background when enabled, the menu colour when disabled.
void expectState(const PageHarness& h, const PageState& s)
{
    auto enabled = [&h](const char* name) { return h.control(QString::fromLatin1(name))->isEnabled(); };
    EXPECT_EQ(enabled("Text1"), s.volumeBox);
    EXPECT_EQ(enabled("Label2"), s.volumeBox);
    EXPECT_EQ(enabled("Text2"), s.massBox);
    EXPECT_EQ(enabled("Label3"), s.massBox);
    EXPECT_EQ(enabled("Text6"), s.odourBox);
    EXPECT_EQ(enabled("Option1"), s.volumeMassOptions);
    EXPECT_EQ(enabled("Option2"), s.volumeMassOptions);
    EXPECT_EQ(enabled("Option3"), s.odourOption);
    EXPECT_EQ(enabled("Check1"), s.check);
    for (const char* name : {"Text1", "Text2", "Text6"}) {
        QWidget* box = h.control(QString::fromLatin1(name));
        EXPECT_EQ(inputBackground(box),
                  systemColour(box->isEnabled() ? SystemColour::WindowBackground : SystemColour::Menu))
            << name;
    }
}

// In the volume and mass modes only the typed concentration box is open, together with Option1,
// Option2 and the check box. In the odour mode only Text6 and Option3 are open.
const PageState volumeMode{true, false, false, true, false, true};
const PageState massMode{false, true, false, true, false, true};
const PageState odourMode{false, false, true, false, true, false};

// Checks the parameter group as a whole: the three boxes and five labels are enabled together, and
// the boxes' backgrounds and the four lines' colours follow the same flag.
void expectParameters(const PageHarness& h, bool on)
{
    for (const char* name : {"Text3", "Text4", "Text5", "Label4", "Label5", "Label6", "Label7", "Label8"})
        EXPECT_EQ(h.control(QString::fromLatin1(name))->isEnabled(), on) << name;
    for (const char* name : {"Text3", "Text4", "Text5"})
        EXPECT_EQ(inputBackground(h.control(QString::fromLatin1(name))),
                  systemColour(on ? SystemColour::WindowBackground : SystemColour::Menu));
    for (const char* name : {"Line1", "Line2", "Line3", "Line4"})
        EXPECT_EQ(h.control<LineShape>(QString::fromLatin1(name))->colour(),
                  systemColour(on ? SystemColour::WindowText : SystemColour::ButtonShadow));
}

// Returns the weight, temperature and pressure texts in that order, matching the defaults lists.
QStringList parameterTexts(const PageHarness& h)
{
    return {h.box(QStringLiteral("Text3"))->text(), h.box(QStringLiteral("Text4"))->text(),
            h.box(QStringLiteral("Text5"))->text()};
}

// Entry 0's conversion defaults as the page shows them.
const QStringList ammoniaDefaults = {QStringLiteral("17.031"), QStringLiteral("0"), QStringLiteral("101325")};

bool chosen(const PageHarness& h, const char* option)
{
    return h.control<OptionButton>(QString::fromLatin1(option))->isChecked();
}

QCheckBox* check1(const PageHarness& h) { return h.control<QCheckBox>(QStringLiteral("Check1")); }

TEST(Form36, OpensOnAmmoniaInTheVolumeModeWithTheParametersLocked)
{
    PageHarness h(QStringLiteral("Form36"));
    EXPECT_EQ(h.page().windowTitle(), u"臭气强度");
    auto* combo = h.control<ChoiceList>(QStringLiteral("Combo1"));
    // The list holds the 20 table entries, with the odour concentration last.
    ASSERT_EQ(combo->count(), 20);
    EXPECT_EQ(combo->itemText(19), u"臭气浓度");
    EXPECT_EQ(combo->currentText(), ammonia);
    EXPECT_TRUE(chosen(h, "Option1"));
    EXPECT_FALSE(chosen(h, "Option2") || chosen(h, "Option3"));
    expectState(h, volumeMode);
    EXPECT_FALSE(check1(h)->isChecked());
    // The parameters start locked, with the first entry's defaults already written.
    expectParameters(h, false);
    EXPECT_EQ(parameterTexts(h), ammoniaDefaults);
    for (const char* name : {"Text1", "Text2", "Text6"})
        EXPECT_TRUE(h.box(QString::fromLatin1(name))->text().isEmpty()) << name;
    EXPECT_TRUE(h.rows().isEmpty());
    // The volume box has focus on opening, as the volume mode requires.
    EXPECT_EQ(QApplication::focusWidget(), h.box(QStringLiteral("Text1")));
    EXPECT_EQ(h.control<NotesPanel>(QStringLiteral("Label9"))->notes(),
              u"1、质量浓度、体积浓度换算默认按照标准状况（可自行更改换算条件）进行，换算值均保留 6 位小数；\r\n\r\n"
              u"2、臭气强度计算结果保留 1 位小数。");
    EXPECT_TRUE(check1(h)->font().bold());
}

TEST(Form36, ChoosingTheOdourConcentrationAndBackSetsTheModes)
{
    PageHarness h(QStringLiteral("Form36"));
    // A volume is typed and the parameters are unlocked and changed first, so the pick below can
    // be seen to discard them.
    h.type(QStringLiteral("Text1"), QStringLiteral("10"));
    EXPECT_EQ(h.box(QStringLiteral("Text2"))->text(), u"7.603125");
    check1(h)->click();
    h.write(QStringLiteral("Text4"), QStringLiteral("25"));

    // Picking the odour concentration switches to Option3, unticks the check box, locks the
    // parameters and empties every box, the parameters included.
    h.pick(QStringLiteral("Combo1"), 19);
    EXPECT_TRUE(chosen(h, "Option3"));
    EXPECT_FALSE(chosen(h, "Option1") || chosen(h, "Option2"));
    expectState(h, odourMode);
    EXPECT_FALSE(check1(h)->isChecked());
    expectParameters(h, false);
    for (const char* name : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"})
        EXPECT_TRUE(h.box(QString::fromLatin1(name))->text().isEmpty()) << name;
    EXPECT_FALSE(h.control(QStringLiteral("Label2"))->isEnabled());
    EXPECT_TRUE(h.rows().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), h.box(QStringLiteral("Text6")));

    h.type(QStringLiteral("Text6"), QStringLiteral("1000"));
    EXPECT_EQ(h.rows(), odourConcentrationRows(QStringLiteral("1000"), QStringLiteral("3.3"), true));
    // Chosen again, it gives what typing the same concentration gives.
    h.clearRows();
    // Re-picking the same entry with Text6 still filled rebuilds the rows; clearing them first
    // shows that the pick itself rebuilds them.
    h.pick(QStringLiteral("Combo1"), 19);
    EXPECT_EQ(h.rows(), odourConcentrationRows(QStringLiteral("1000"), QStringLiteral("3.3"), true));
    EXPECT_TRUE(chosen(h, "Option3"));

    // Back to an odorant: the volume mode, the odour concentration emptied, the box unticked.
    h.pick(QStringLiteral("Combo1"), 14);
    // Picking entry 14 returns to the volume mode with that entry's defaults and empties Text6, so
    // no rows are shown until a concentration is typed.
    EXPECT_TRUE(chosen(h, "Option1"));
    EXPECT_FALSE(chosen(h, "Option3"));
    expectState(h, volumeMode);
    EXPECT_FALSE(check1(h)->isChecked());
    expectParameters(h, false);
    EXPECT_EQ(parameterTexts(h), QStringList({QStringLiteral("72.11"), QStringLiteral("0"), QStringLiteral("101325")}));
    EXPECT_TRUE(h.box(QStringLiteral("Text6"))->text().isEmpty());
    EXPECT_TRUE(h.rows().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), h.box(QStringLiteral("Text1")));
}

TEST(Form36, EveryBoxRecomputesInTheModeThatOpensIt)
{
    PageHarness h(QStringLiteral("Form36"));
    // The volume, and the parameters it is converted under: each of them of
    // more than one figure, so that a Backspace changes the conversion.
    h.type(QStringLiteral("Text1"), QStringLiteral("10"));
    check1(h)->click();
    h.write(QStringLiteral("Text4"), QStringLiteral("25"));
    // The helper gets the boxes to re-enter and the rows each must rewrite; Text3 to Text5 are
    // included only because the check box unlocked them.
    test::expectEachReentryRewrites(h, {"Text1", "Text3", "Text4", "Text5"}, h.rows());
    // In the mass mode only Text2 is open, so only Text2 is checked there.
    h.control<OptionButton>(QStringLiteral("Option2"))->click();
    h.type(QStringLiteral("Text2"), QStringLiteral("1"));
    test::expectEachReentryRewrites(h, {"Text2"}, h.rows());
    // In the odour mode only Text6 is checked, against the rows for 1000.
    h.pick(QStringLiteral("Combo1"), 19);
    h.type(QStringLiteral("Text6"), QStringLiteral("1000"));
    test::expectEachReentryRewrites(h, {"Text6"},
                                    odourConcentrationRows(QStringLiteral("1000"), QStringLiteral("3.3"), true));
}

TEST(Form36, TheCheckBoxUnlocksTheParametersAndRestoresThemWhenUnticked)
{
    // Entry 10's defaults, which a pick writes when it lands on that entry.
    const QStringList butanalDefaults = {QStringLiteral("72.106"), QStringLiteral("0"), QStringLiteral("101325")};
    PageHarness h(QStringLiteral("Form36"));
    h.type(QStringLiteral("Text1"), QStringLiteral("10"));
    check1(h)->click();
    expectParameters(h, true);
    EXPECT_EQ(parameterTexts(h), ammoniaDefaults);
    // A temperature of 20 gives 7.603125 × 273.15 / 293.15 = 7.084406, and row 7, the temperature
    // row, shows the new value.
    h.write(QStringLiteral("Text4"), QStringLiteral("20"));
    EXPECT_EQ(h.box(QStringLiteral("Text2"))->text(), u"7.084406");
    EXPECT_EQ(h.rows()[7], u"温度：20 ℃ ；");

    // Another odorant: its defaults, the box still ticked and the group open.
    h.pick(QStringLiteral("Combo1"), 10);
    // A pick keeps the check box ticked and the group open, but it overwrites the three boxes with
    // the new entry's defaults and then converts the kept volume anew.
    EXPECT_TRUE(check1(h)->isChecked());
    expectParameters(h, true);
    EXPECT_EQ(parameterTexts(h), butanalDefaults);
    EXPECT_EQ(h.box(QStringLiteral("Text1"))->text(), u"10");
    // The expected mass comes from the same ratio function that fixes the page's order of steps,
    // formatted to six decimals.
    EXPECT_EQ(h.box(QStringLiteral("Text2"))->text(), formatFixed(mgPerM3FromPpmByRatios(10, 72.106, 0, 101325),
                                                                  "0.000000"));

    h.write(QStringLiteral("Text3"), QStringLiteral("50"));
    h.write(QStringLiteral("Text5"), QStringLiteral("90000"));
    // Unticking discards the typed 50 and 90000, restores the defaults and recomputes, so row 6
    // shows the default weight.
    check1(h)->click();
    EXPECT_EQ(parameterTexts(h), butanalDefaults);
    expectParameters(h, false);
    EXPECT_EQ(h.rows()[6], u"分子量：72.106 ；");
    // Ticking again writes nothing.
    check1(h)->click();
    // Ticking again opens the group with the restored defaults unchanged.
    EXPECT_EQ(parameterTexts(h), butanalDefaults);
    expectParameters(h, true);
}

TEST(Form36, ChoosingAnotherOdorantInTheMassModeKeepsTheMassAndConvertsAnew)
{
    PageHarness h(QStringLiteral("Form36"));
    // Choosing the mass mode moves focus to Text2.
    h.control<OptionButton>(QStringLiteral("Option2"))->click();
    expectState(h, massMode);
    EXPECT_EQ(QApplication::focusWidget(), h.box(QStringLiteral("Text2")));
    h.type(QStringLiteral("Text2"), QStringLiteral("1"));
    // 1 mg/m3 at weight 17.031 and 0 degrees gives 22.4 / 17.031 = 1.315249 ppm.
    EXPECT_EQ(h.box(QStringLiteral("Text1"))->text(), u"1.315249");
    // A pick in the mass mode keeps the typed mass and converts it with the new weight: 22.4 /
    // 34.082 = 0.657238.
    h.pick(QStringLiteral("Combo1"), 2);
    EXPECT_TRUE(chosen(h, "Option2"));
    expectState(h, massMode);
    EXPECT_EQ(h.box(QStringLiteral("Text2"))->text(), u"1");
    EXPECT_EQ(h.box(QStringLiteral("Text1"))->text(), u"0.657238");
    // The rows mark the volume as converted, and the intensities are 4.0 and 3.7 as worked in the
    // row tests.
    EXPECT_EQ(h.rows(),
              expectedRows({hydrogenSulfide, QStringLiteral("0.657238"), QStringLiteral("1"), true,
                            QStringLiteral("34.082"), QStringLiteral("0"), QStringLiteral("101325"),
                            {QStringLiteral("Y = 0.95lgX + 4.14（台湾省）；"),
                             QStringLiteral("Y = 1.462lgX + 3.659，R方 = 0.983（天津环科院）。")},
                            {taiwan + QStringLiteral("4.0 ；"), tianjin + QStringLiteral("3.7 。")}}));
}

TEST(Form36, TypingAVolumeConvertsItAndShowsBothIntensities)
{
    PageHarness h(QStringLiteral("Form36"));
    h.pick(QStringLiteral("Combo1"), 2);
    h.type(QStringLiteral("Text1"), QStringLiteral("1"));
    // 1 ppm times 34.082 / 22.4 gives 1.521518.
    EXPECT_EQ(h.box(QStringLiteral("Text2"))->text(), u"1.521518");
    EXPECT_EQ(h.rows(),
              expectedRows({hydrogenSulfide, QStringLiteral("1"), QStringLiteral("1.521518"), false,
                            QStringLiteral("34.082"), QStringLiteral("0"), QStringLiteral("101325"),
                            {QStringLiteral("Y = 0.95lgX + 4.14（台湾省）；"),
                             QStringLiteral("Y = 1.462lgX + 3.659，R方 = 0.983（天津环科院）。")},
                            {taiwan + QStringLiteral("4.1 ；"), tianjin + QStringLiteral("3.9 。")}}));
    // 甲硫醚 has formula 2 alone, on its mass concentration.
    h.pick(QStringLiteral("Combo1"), 4);
    // Entry 4's weight of 62.134 gives 62.134 / 22.4 = 2.773839. Its formula 2 gives 1.3 × 0.4431
    // − 3.79 = −3.214, shown as −3.2 and invalid.
    EXPECT_EQ(h.box(QStringLiteral("Text2"))->text(), u"2.773839");
    EXPECT_EQ(h.rows(), expectedRows({QStringLiteral("甲硫醚"), QStringLiteral("1"), QStringLiteral("2.773839"), false,
                                      QStringLiteral("62.134"), QStringLiteral("0"), QStringLiteral("101325"),
                                      {QStringLiteral("Y = 1.3lgX - 3.79，R方 = 0.96（天津环科院）。")},
                                      {tianjin + QStringLiteral("-3.2 （无效值）。")}}));
    // Emptied, it empties the mass too.
    h.write(QStringLiteral("Text1"), QString());
    // Emptying the source box empties the converted box and clears the rows.
    EXPECT_TRUE(h.box(QStringLiteral("Text2"))->text().isEmpty());
    EXPECT_TRUE(h.rows().isEmpty());
    // A zero volume fails the conversion, so nothing is written; entry 4, having formula 2 alone
    // and no mass, then shows no rows.
    h.type(QStringLiteral("Text1"), QStringLiteral("0"));
    EXPECT_TRUE(h.box(QStringLiteral("Text2"))->text().isEmpty());
    EXPECT_TRUE(h.rows().isEmpty());
}

TEST(Form36, AModeSwitchConvertsBackFromTheRoundedTextAndPutsTheCaretAtTheEnd)
{
    PageHarness h(QStringLiteral("Form36"));
    auto* option1 = h.control<OptionButton>(QStringLiteral("Option1"));
    auto* option2 = h.control<OptionButton>(QStringLiteral("Option2"));
    option2->click();
    h.type(QStringLiteral("Text2"), QStringLiteral("1"));
    EXPECT_EQ(h.box(QStringLiteral("Text1"))->text(), u"1.315249");
    option1->click();
    // Switching back converts from the shown text 1.315249 rather than the unrounded value, so the
    // mass comes back as 1.000000 rather than 1.
    EXPECT_EQ(h.box(QStringLiteral("Text1"))->text(), u"1.315249");
    EXPECT_EQ(h.box(QStringLiteral("Text2"))->text(), u"1.000000");
    expectState(h, volumeMode);
    QLineEdit* text1 = h.box(QStringLiteral("Text1"));
    EXPECT_EQ(QApplication::focusWidget(), text1);
    // The caret sits after the eighth character, the end of "1.315249", with nothing selected.
    EXPECT_EQ(text1->cursorPosition(), 8);
    EXPECT_FALSE(text1->hasSelectedText());
    // The volume is now the typed value and the mass the converted one.
    EXPECT_EQ(h.rows()[2], u"体积浓度：1.315249 ppm ；");
    EXPECT_EQ(h.rows()[3], u"质量浓度：1.000000 mg/m3（换算值）。");
}

// The two failure steps: a parameter or an option only clears the results,
// the source box's change also empties the target, whose change then
// recomputes on the source alone.
TEST(Form36, AFailedConversionClearsTheResultsAndOnlyTheSourceBoxEmptiesTheTarget)
{
    PageHarness h(QStringLiteral("Form36"));
    h.type(QStringLiteral("Text1"), QStringLiteral("10"));
    check1(h)->click();
    // A zero weight makes the conversion fail from a parameter: the rows clear, but the mass keeps
    // 7.603125.
    h.write(QStringLiteral("Text3"), QStringLiteral("0"));
    EXPECT_TRUE(h.rows().isEmpty());
    EXPECT_EQ(h.box(QStringLiteral("Text2"))->text(), u"7.603125");
    // Absolute zero also makes the conversion fail, with the same effect.
    h.write(QStringLiteral("Text4"), QStringLiteral("-273.15"));
    EXPECT_TRUE(h.rows().isEmpty());
    EXPECT_EQ(h.box(QStringLiteral("Text2"))->text(), u"7.603125");

    // With the weight left empty, typing in the source box fails the conversion and empties Text2;
    // that change then recomputes on the volume alone.
    h.write(QStringLiteral("Text3"), QString());
    h.write(QStringLiteral("Text1"), QStringLiteral("1"));
    EXPECT_TRUE(h.box(QStringLiteral("Text2"))->text().isEmpty());
    QStringList rows = h.rows();
    // 24 rows means formula 1 alone, and the mass and weight rows show empty values.
    ASSERT_EQ(rows.size(), 24);
    EXPECT_EQ(rows[3], u"质量浓度： mg/m3（换算值）。");
    EXPECT_EQ(rows[6], u"分子量： ；");
    EXPECT_EQ(rows[11], u"Y = 1.67lgX + 2.38（台湾省）；");
    EXPECT_EQ(rows[12], QString());
    // lg 1 = 0 gives 2.38, shown as 2.4 and closed by a full stop as the only intensity.
    EXPECT_EQ(rows[15], taiwan + QStringLiteral("2.4 。"));
    // A row with formula 2 alone has nothing to show then.
    h.pick(QStringLiteral("Combo1"), 4);
    // The pick rewrote the weight default, so it is emptied again before typing.
    h.write(QStringLiteral("Text3"), QString());
    h.write(QStringLiteral("Text1"), QStringLiteral("2"));
    EXPECT_TRUE(h.box(QStringLiteral("Text2"))->text().isEmpty());
    // Entry 4 needs a mass for its formula, so nothing is shown.
    EXPECT_TRUE(h.rows().isEmpty());
}

TEST(Form36, SelectingAModeWhoseBoxIsEmptyClearsTheResultsAndLeavesTheOtherBox)
{
    PageHarness h(QStringLiteral("Form36"));
    h.control<OptionButton>(QStringLiteral("Option2"))->click();
    h.type(QStringLiteral("Text2"), QStringLiteral("1"));
    // Emptying the converted volume box recomputes on the mass alone, so rows remain.
    h.write(QStringLiteral("Text1"), QString());
    ASSERT_FALSE(h.rows().isEmpty());
    h.control<OptionButton>(QStringLiteral("Option1"))->click();
    // Option1 opens an empty volume box, so the rows clear while the mass keeps its text.
    EXPECT_TRUE(h.rows().isEmpty());
    EXPECT_EQ(h.box(QStringLiteral("Text2"))->text(), u"1");
}

TEST(Form36, AConversionBeyondTheRangeOfADoubleWritesNothing)
{
    PageHarness h(QStringLiteral("Form36"));
    // 1e308 ppm converts because the weight is divided by 22.4 before the concentration is
    // multiplied in.
    h.type(QStringLiteral("Text1"), QStringLiteral("1e308"));
    const QString converted = h.box(QStringLiteral("Text2"))->text();
    ASSERT_FALSE(converted.isEmpty());
    ASSERT_FALSE(h.rows().isEmpty());
    check1(h)->click();
    // This temperature makes the conversion fail; as with any parameter failure, the rows clear
    // and the mass box is left as it was.
    h.write(QStringLiteral("Text4"), QStringLiteral("-273.14999999999998"));
    EXPECT_TRUE(h.rows().isEmpty());
    EXPECT_EQ(h.box(QStringLiteral("Text2"))->text(), converted);
    // The source box's own change empties the target and shows formula 1 alone.
    h.write(QStringLiteral("Text1"), QString());
    // After the source is emptied and retyped, the failed conversion empties Text2, and formula 1
    // alone gives 1.67 × 308 + 2.38 = 516.74, shown as 516.7 and invalid.
    h.write(QStringLiteral("Text1"), QStringLiteral("1e308"));
    EXPECT_TRUE(h.box(QStringLiteral("Text2"))->text().isEmpty());
    ASSERT_EQ(h.rows().size(), 24);
    EXPECT_EQ(h.rows()[15], taiwan + QStringLiteral("516.7 （无效值）。"));
}

TEST(Form36, WhileTheOdourConcentrationIsChosenTheParametersConvertNothing)
{
    PageHarness h(QStringLiteral("Form36"));
    h.pick(QStringLiteral("Combo1"), 19);
    h.type(QStringLiteral("Text6"), QStringLiteral("10"));
    const QStringList shown = h.rows();
    EXPECT_EQ(shown, odourConcentrationRows(QStringLiteral("10"), QStringLiteral("0.6"), true));
    // In the odour mode a parameter change converts nothing, leaving Text1, Text2 and the rows as
    // they were.
    h.write(QStringLiteral("Text3"), QStringLiteral("17.031"));
    h.write(QStringLiteral("Text4"), QStringLiteral("0"));
    h.write(QStringLiteral("Text5"), QStringLiteral("101325"));
    EXPECT_EQ(h.rows(), shown);
    EXPECT_TRUE(h.box(QStringLiteral("Text1"))->text().isEmpty());
    EXPECT_TRUE(h.box(QStringLiteral("Text2"))->text().isEmpty());
}

TEST(Form36, ClickingARowCopiesTheResults)
{
    PageHarness h(QStringLiteral("Form36"));
    h.pick(QStringLiteral("Combo1"), 19);
    h.type(QStringLiteral("Text6"), QStringLiteral("10"));
    // Clicking a row copies the whole result, with rows joined by CRLF and a final CRLF, and shows
    // one confirmation message.
    h.clickRow(0);
    EXPECT_EQ(h.desktop().clipboard,
              odourConcentrationRows(QStringLiteral("10"), QStringLiteral("0.6"), true).join(QStringLiteral("\r\n")) +
                  QStringLiteral("\r\n"));
    ASSERT_EQ(h.desktop().messages.size(), 1);
    EXPECT_EQ(h.desktop().messages[0].text, message::copyConfirmation);
}

} // namespace
} // namespace form36_test
