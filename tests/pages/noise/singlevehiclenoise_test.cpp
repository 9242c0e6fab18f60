/*
 * Tests the single-vehicle noise page end to end: input box texts go in through setBox, and
 * singleVehicleNoiseRows comes out as a list of result rows or a warning. It also tests the run
 * values, the speed and level formulas, and the correction lookups behind those rows. Expected
 * rows are written out in full or built from the three-class list by inserting or removing rows at
 * fixed indexes, so any added or reordered row shifts every index used below. Outcomes are checked
 * under both values of the warning flag, because only invalid input makes the flag change the
 * result.
 */
#include "noise/singlevehiclenoise.h"

#include "numbers.h"
#include "qtprinters.h"
#include "singlevehicleinputs.h"
#include "warningrows.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace vellacor;
using namespace vellacor::test;

// Named after the file, so that its local names stay apart in a unity batch.
namespace singlevehiclenoise_test {
namespace {


// Takes the input by value, so the caller's example stays as it was; boxes are applied in list
// order, so a later entry for the same box wins.
SingleVehicleNoiseInput changed(SingleVehicleNoiseInput in, std::initializer_list<BoxText> boxes)
{
    for (const BoxText& b : boxes)
        setBox(in, b);
    return in;
}

// Calls with the warning flag off; most tests here only need the rows of valid input, which the
// flag does not change.
QStringList plainRows(const SingleVehicleNoiseInput& in) { return singleVehicleNoiseRows(in, false).rows(); }

// Worked figures: 60×1 + 30×1.5 + 10×2.5 = 130, so 13000 × 100 / 130 = 10000 vehicles a day; by
// day 10000 × 4/5 × 0.60 / 16 = 300 small vehicles an hour, and by night 10000 × 1/5 × 0.60 / 8 =
// 150. The lane flow is 10000 × 4/5 / 2 / 16 = 250.
const QStringList threeClassRows = {
    QStringLiteral("〔基本信息〕"),
    QStringLiteral("相对交通量：13000 pcu/d ；"),
    QStringLiteral("小型车车型比例：60% ，车辆折算系数 1 ；"),
    QStringLiteral("中型车车型比例：30% ，车辆折算系数 1.5 ；"),
    QStringLiteral("大型车车型比例：10% ，车辆折算系数 2.5 ；"),
    QStringLiteral("总车道数：2 ；"),
    QStringLiteral("设计车速：80 km/h ；"),
    QStringLiteral("昼夜车流比：4 : 1 ；"),
    QStringLiteral("昼夜小时数：16 : 8 ；"),
    QStringLiteral("路面纵坡：≤ 3% ，修正量取值 +0 dB ；"),
    QStringLiteral("路面类型：沥青混凝土，修正量取值 +0 dB 。"),
    QString(),
    QStringLiteral("〔中间变量〕"),
    QStringLiteral("绝对交通量：10000 辆/日；"),
    QStringLiteral("小型车车流量：300 辆/小时(昼)，150 辆/小时(夜)；"),
    QStringLiteral("中型车车流量：150 辆/小时(昼)，75 辆/小时(夜)；"),
    QStringLiteral("大型车车流量：50 辆/小时(昼)，25 辆/小时(夜)；"),
    QStringLiteral("单车道车流量：250 辆/小时(昼)，125 辆/小时(夜)；"),
    QStringLiteral("小型车平均车速：64.290 km/h(昼)，66.641 km/h(夜)；"),
    QStringLiteral("中型车平均车速：49.608 km/h(昼)，48.560 km/h(夜)；"),
    QStringLiteral("大型车平均车速：49.236 km/h(昼)，48.268 km/h(夜)。"),
    QString(),
    QStringLiteral("〔7.5 m 处参考点的单车行驶辐射噪声级〕"),
    QStringLiteral("小型车：75.4 dB(昼)，75.9 dB(夜)；"),
    QStringLiteral("中型车：77.4 dB(昼)，77.1 dB(夜)；"),
    QStringLiteral("大型车：83.5 dB(昼)，83.2 dB(夜)。"),
};

TEST(SingleVehicleNoise, ThreeClassWorkedListRowForRowAndItsFourClassTwin)
{
    EXPECT_EQ(plainRows(threeClassExample()), threeClassRows);
    // "0" in the 汽车列车 box: four classes, the same rows and its echo row.
    QStringList twin = threeClassRows;
    // The 汽车列车 echo row follows the 大型车 share row at index 4, so it takes index 5 and pushes every
    // later row down by one.
    twin.insert(5, QStringLiteral("汽车列车车型比例：0% ，车辆折算系数 4 ；"));
    EXPECT_EQ(plainRows(changed(threeClassExample(), {{"Text5", u"0"}})), twin);
}

// The four-class twin is built by typing "0" in the trailer box; removing its echo row must give
// the three-class rows, whatever the outcome.
TEST(SingleVehicleNoise, ThreeClassesWriteWhatFourWriteWithATrailerShareOfZero)
{
    // Every outcome: results, the share sum, the speed warning, an empty list.
    const std::vector<std::vector<BoxText>> variants = {
        {},
        {{"Text4", u"20"}},
        {{"Text1", u"1300000"}},
        {{"Text4", u"0"}, {"Text3", u"40"}},
        {{"Text10", u"0"}},
    };
    for (const std::vector<BoxText>& v : variants) {
        SingleVehicleNoiseInput three = threeClassExample();
        for (const BoxText& b : v)
            setBox(three, b);
        QStringList four = plainRows(changed(three, {{"Text5", u"0"}}));
        // removeOne does nothing when the list is a warning or empty, so those outcomes are
        // compared as they are.
        four.removeOne(QStringLiteral("汽车列车车型比例：0% ，车辆折算系数 4 ；"));
        // The box count tells which variant failed.
        EXPECT_EQ(plainRows(three), four) << v.size();
    }
    // Shows that the Text4 variant does reach the sum warning: 60 + 30 + 20 = 110.
    EXPECT_EQ(plainRows(changed(threeClassExample(), {{"Text4", u"20"}})), shareSumWarning("110"));
}

TEST(SingleVehicleNoise, VolumesAndSpeedsOfTheFourClassExample)
{
    const SingleVehicleRun run = singleVehicleRun(fourClassExample(), ShareEntryPattern::FourClasses);
    // The day lane flow 234.375 is 10000 × 3/4 / 2 / 16, which gives a 3 : 1 day-night split over
    // two lanes and 16 hours; by night it is 10000 × 1/4 / 2 / 8 = 156.25.
    EXPECT_EQ(run.absoluteVolume, 10000.0);
    // The speeds take the unrounded lane flows, not the shown 234 and 156.
    EXPECT_EQ(run.laneVolume.day, 234.375);
    EXPECT_EQ(run.laneVolume.night, 156.25);
    // 大型车's flow counts 汽车列车; its equivalent flow takes the 大型车 share alone.
    EXPECT_EQ(run.classVolume[2].day, 140.625);
    EXPECT_EQ(run.classVolume[1].night, 62.5);
    // Double-precision closeness is used here because these results come from products with the
    // speed coefficients.
    EXPECT_DOUBLE_EQ(run.equivalentVolume[0].day, 259.0078125);
    EXPECT_DOUBLE_EQ(run.equivalentVolume[0].night, 172.671875);
    EXPECT_DOUBLE_EQ(run.equivalentVolume[1].day, 197.7);
    EXPECT_DOUBLE_EQ(run.equivalentVolume[2].night, 119.94625);

    const QStringList rows = plainRows(fourClassExample());
    // Twenty-six three-class rows plus the trailer echo row.
    ASSERT_EQ(rows.size(), 27);
    EXPECT_EQ(rows.mid(14, 8), QStringList({
                                   QStringLiteral("绝对交通量：10000 辆/日；"),
                                   QStringLiteral("小型车车流量：234 辆/小时(昼)，156 辆/小时(夜)；"),
                                   QStringLiteral("中型车车流量：94 辆/小时(昼)，63 辆/小时(夜)；"),
                                   QStringLiteral("大型车车流量：141 辆/小时(昼)，94 辆/小时(夜)；"),
                                   QStringLiteral("单车道车流量：234 辆/小时(昼)，156 辆/小时(夜)；"),
                                   QStringLiteral("小型车平均车速：64.529 km/h(昼)，66.079 km/h(夜)；"),
                                   QStringLiteral("中型车平均车速：49.514 km/h(昼)，48.901 km/h(夜)；"),
                                   QStringLiteral("大型车平均车速：49.204 km/h(昼)，48.638 km/h(夜)。"),
                               }));
    // 大型车 0 with 汽车列车 30: the 大型车 flow is the 汽车列车 share's.
    const QStringList noLarge = plainRows(changed(fourClassExample(), {{"Text4", u"0"}, {"Text5", u"30"}}));
    ASSERT_EQ(noLarge.size(), 27);
    // With 50 + 20 + 0 + 30 the weighted sum is 50 + 30 + 0 + 120 = 200, so 17000 × 100 / 200 =
    // 8500.
    EXPECT_EQ(noLarge[14], u"绝对交通量：8500 辆/日；");
    // 8500 × 3/4 / 16 × 0.30 = 119.5 by day and 8500 × 1/4 / 8 × 0.30 = 79.7 by night, shown
    // rounded as 120 and 80.
    EXPECT_EQ(noLarge[17], u"大型车车流量：120 辆/小时(昼)，80 辆/小时(夜)；");
}

TEST(SingleVehicleNoise, ASpeedAtOrBelowZeroWarnsAfterTheIntermediateSection)
{
    // Ten times the relative volume gives ten times the flows; one negative speed is enough to
    // warn.
    const QStringList rows = plainRows(changed(fourClassExample(), {{"Text1", u"170000"}}));
    // The 19 basic and intermediate rows, three speed rows, a blank row and the two verify rows;
    // the level section is left out.
    ASSERT_EQ(rows.size(), 25);
    // The speed rows are still written, negative values included, before the warning.
    EXPECT_EQ(rows.mid(19), QStringList({
                                QStringLiteral("小型车平均车速：-14.949 km/h(昼)，17.917 km/h(夜)；"),
                                QStringLiteral("中型车平均车速：8.890 km/h(昼)，29.453 km/h(夜)；"),
                                QStringLiteral("大型车平均车速：19.840 km/h(昼)，35.550 km/h(夜)。"),
                                QString(),
                            }) + verifyAndRetypeRows);
    EXPECT_EQ(rows[0], u"〔基本信息〕");
    // Every speed negative: 500000 pcu/d on one lane.
    const SingleVehicleNoiseInput jammed =
        singleVehicleInput({{"Text1", u"500000"}, {"Text2", u"60"}, {"Text3", u"20"}, {"Text4", u"15"},
                            {"Text5", u"5"}, {"Text10", u"1"}, {"Text11", u"120"}, {"Text12", u"1"},
                            {"Text13", u"1"}, {"Text14", u"16"}});
    const SingleVehicleRun run = singleVehicleRun(jammed, ShareEntryPattern::FourClasses);
    for (const DayNight& v : run.averageSpeed) {
        EXPECT_LT(v.day, 0);
        EXPECT_LT(v.night, 0);
    }
    // Even with every speed negative, the warning is the last row.
    EXPECT_EQ(plainRows(jammed).last(), message::verifyAndRetype);
    // The test looks at the unrounded speeds.
    SingleVehicleRun slow;
    for (DayNight& v : slow.averageSpeed)
        v = {0.0004, 1};
    // 0.0004 would show as 0.000 with three places, but the check reads the raw value, so it
    // passes.
    EXPECT_TRUE(checkAverageSpeeds(slow));
    // A single speed of exactly zero fails the whole run.
    slow.averageSpeed[1].night = 0;
    EXPECT_FALSE(checkAverageSpeeds(slow));
}

TEST(SingleVehicleNoise, SpeedRelationAtTheEdges)
{
    // At 120 km/h the speed is the bracket itself; at 60 km/h half of it.
    EXPECT_NEAR(classAverageSpeed(0, speedCoefficients[0], 120), 102.008, 5e-4);
    EXPECT_NEAR(classAverageSpeed(0, speedCoefficients[1], 120), 69.059, 5e-4);
    EXPECT_NEAR(classAverageSpeed(0, speedCoefficients[2], 120), 69.645, 5e-4);
    // Halving the design speed halves the result at any volume, so the speed is proportional to
    // the design speed.
    EXPECT_DOUBLE_EQ(classAverageSpeed(500, speedCoefficients[1], 60), classAverageSpeed(500, speedCoefficients[1], 120) / 2);
    // The bracket falls to 0 near 2202.2 vehicles per hour for 小型车.
    EXPECT_GT(classAverageSpeed(2202, speedCoefficients[0], 80), 0);
    EXPECT_LT(classAverageSpeed(2203, speedCoefficients[0], 80), 0);
    // The given share, as a percent, counts at face value, and the rest of the flow is scaled by
    // the coefficient; with a share of 0 only the scaled term is left.
    EXPECT_DOUBLE_EQ(equivalentLaneVolume(200, 15, 0.70957), 200 * (0.15 + 0.70957 * 0.85));
    EXPECT_EQ(equivalentLaneVolume(200, 0, 0.70957), 200 * 0.70957);
    // The expected value is written with the same order of operations as the code, so that
    // EXPECT_EQ can compare the doubles exactly.
    EXPECT_EQ(laneHourlyVolume(10000, 3, 3, 1, 2, 16), (((10000.0 * 3) / 4) / 2) / 16);
}

// One row of levels: a design speed, the gradient and pavement choice indexes, and the 小型车 share
// that the pavement lookup reads.
struct LevelCase {
    double speed;
    // -1 stands for no choice, so the medium and large lines expect nullptr.
    int gradient;
    int pavement;
    // Only the cement pavement reads this share: at 60 it adds +2 and at 59.9 it adds +1.
    double smallShare;
    const char* small; // nullptr: no line
    const char* medium;
    const char* large;
};

// From these rows, gradient choices 0 to 3 add 0, 1, 3 and 5 dB to the medium and large levels;
// the speeds of 1 and 0.5 show that low levels are not clamped, down to -3.4.
const LevelCase levelCases[] = {
    {100, 0, 0, 60, "82.1", "89.8", "94.6"},
    {100, 3, 1, 60, "84.1", "94.8", "99.6"},
    {100, 3, 1, 59.9, "83.1", "94.8", "99.6"},
    {100, 2, 0, 30, "82.1", "92.8", "97.6"},
    {100, 1, 0, 80, "82.1", "90.8", "95.6"},
    {100, -1, 0, 60, "82.1", nullptr, nullptr},
    {100, 0, -1, 60, nullptr, "89.8", "94.6"},
    {10, 0, 0, 60, "47.3", "49.3", "58.3"},
    {1, 0, 0, 60, "12.6", "8.8", "22.0"},
    {0.5, 0, 0, 60, "2.1", "-3.4", "11.1"},
};

TEST(SingleVehicleNoise, LevelsByListPositionWithTheCorrectionAddedBeforeRounding)
{
    for (const LevelCase& c : levelCases) {
        SCOPED_TRACE(std::to_string(c.speed) + " " + std::to_string(c.gradient) + " " + std::to_string(c.pavement));
        // A missing correction means no level line, so it is compared as nullopt rather than
        // formatted.
        auto shown = [&](VehicleClass vc, std::optional<int> correction) -> std::optional<QString> {
            if (!correction)
                return std::nullopt;
            // The correction is added to the raw level and the sum is then rounded once, so that
            // two separate roundings cannot add up.
            return formatFixed(referenceRadiatedLevel(vc, c.speed) + *correction, "0.0");
        };
        auto expected = [](const char* text) {
            return text ? std::optional<QString>(QString::fromLatin1(text)) : std::nullopt;
        };
        // The pavement correction applies to 小型车 only, and the gradient correction only to 中型车 and
        // 大型车.
        EXPECT_EQ(shown(VehicleClass::Small, pavementCorrection(c.pavement, c.smallShare)), expected(c.small));
        EXPECT_EQ(shown(VehicleClass::Medium, gradientCorrection(c.gradient)), expected(c.medium));
        EXPECT_EQ(shown(VehicleClass::Large, gradientCorrection(c.gradient)), expected(c.large));
    }
}

TEST(SingleVehicleNoise, EchoRowsKeepTheTypedTextsAndStateTheCorrections)
{
    // Text14 15.5 sets the day hours; the night hours echoed come from 24 - 15.5.
    SingleVehicleNoiseInput in = changed(fourClassExample(), {{"Text1", u"1.7E4"}, {"Text14", u"15.5"}});
    in.gradient = 3;
    in.pavement = 1;
    QStringList rows = plainRows(in);
    ASSERT_EQ(rows.size(), 27);
    EXPECT_EQ(rows[1], u"相对交通量：1.7E4 pcu/d ；");
    EXPECT_EQ(rows[9], u"昼夜小时数：15.5 : 8.5 ；");
    // Gradient choice 3 is echoed with its range and its +5 dB.
    EXPECT_EQ(rows[10], u"路面纵坡：＞ 7% ，修正量取值 +5 dB ；");
    EXPECT_EQ(rows[11], u"路面类型：水泥混凝土，修正量取值 +1 dB 。");
    EXPECT_EQ(rows[12], u"");

    // The cement amount by the 小型车 share as read; 60 itself takes +2.
    const struct {
        std::vector<BoxText> shares;
        const char16_t* row;
    } cement[] = {
        {{{"Text2", u"60.0"}, {"Text3", u"20"}, {"Text4", u"15"}, {"Text5", u"5"}}, u"路面类型：水泥混凝土，修正量取值 +2 dB 。"},
        {{{"Text2", u"75"}, {"Text3", u"10"}, {"Text4", u"10"}, {"Text5", u"5"}}, u"路面类型：水泥混凝土，修正量取值 +2 dB 。"},
        {{{"Text2", u"59.9"}, {"Text3", u"20.1"}, {"Text4", u"15"}, {"Text5", u"5"}}, u"路面类型：水泥混凝土，修正量取值 +1 dB 。"},
    };
    // Each case is checked under cement and then under asphalt, so the share moves only the cement
    // amount.
    for (const auto& c : cement) {
        SingleVehicleNoiseInput share = fourClassExample();
        for (const BoxText& b : c.shares)
            setBox(share, b);
        share.pavement = 1;
        EXPECT_EQ(plainRows(share)[11], QString::fromUtf16(c.row));
        share.pavement = 0;
        EXPECT_EQ(plainRows(share)[11], u"路面类型：沥青混凝土，修正量取值 +0 dB 。");
    }
    // The echo keeps the leading blank, which shows that the typed text is echoed and not the
    // parsed number.
    const SingleVehicleNoiseInput leadingBlank = changed(fourClassExample(), {{"Text2", u" 50"}});
    EXPECT_EQ(plainRows(leadingBlank)[2], u"小型车车型比例： 50% ，车辆折算系数 1 ；");
    // Grouped digits read as the number they show, and are echoed as typed.
    rows = plainRows(changed(fourClassExample(), {{"Text1", u"17,000"}}));
    EXPECT_EQ(rows[1], u"相对交通量：17,000 pcu/d ；");
    // "17,000" parses to 17000, and with the weighted sum of 170 that gives 10000.
    EXPECT_EQ(rows[14], u"绝对交通量：10000 辆/日；");
}

// With no choice in a list, both its echo row and the level rows that depend on it disappear, and
// nothing else changes.
TEST(SingleVehicleNoise, NoChoiceDropsItsEchoRowAndItsLevelRows)
{
    SingleVehicleNoiseInput in = threeClassExample();
    in.gradient = -1;
    QStringList expected = threeClassRows;
    // Index 9 is the 路面纵坡 echo row.
    expected.removeAt(9);
    // Without a gradient correction, the 中型车 and 大型车 level rows go.
    expected.removeLast();
    expected.removeLast();
    // The 小型车 level row is now last, yet it keeps its "；" ending.
    expected.last() = QStringLiteral("小型车：75.4 dB(昼)，75.9 dB(夜)；");
    EXPECT_EQ(plainRows(in), expected);

    in = threeClassExample();
    in.pavement = -1;
    expected = threeClassRows;
    // The higher index is removed first, so index 10 still points at the 路面类型 row.
    expected.removeAt(23);
    expected.removeAt(10);
    EXPECT_EQ(plainRows(in), expected);
}

enum class Outcome { Empty, ShareWarning, ParameterWarning, ShareSum, SpeedWarning, Results };

// Sorts a row list into one of the page's outcomes. The order of the checks matters: the exact
// warning lists come first, and the speed warning is tested before the results, since both start
// with the 〔基本信息〕 header.
Outcome outcomeOf(const QStringList& rows)
{
    if (rows.isEmpty())
        return Outcome::Empty;
    if (rows == shareWarning)
        return Outcome::ShareWarning;
    if (rows == verifyAndRetypeRows)
        return Outcome::ParameterWarning;
    // The share sum warning is a list of three rows with the sum on the second.
    if (rows.size() == 3 && rows[1].startsWith(u"各车型比例之和："))
        return Outcome::ShareSum;
    if (rows.last() == message::verifyAndRetype && rows[0] == u"〔基本信息〕")
        return Outcome::SpeedWarning;
    if (rows.last().startsWith(u"大型车：") && rows[0] == u"〔基本信息〕")
        return Outcome::Results;
    // A list that fits no outcome fails the test here; the Empty returned is only there to end the
    // function.
    ADD_FAILURE() << "unexpected rows: " << rows.join(u'|').toStdString();
    return Outcome::Empty;
}

// One gate case: boxes typed over the four-class example, with the outcome expected under each
// value of the warning flag.
struct GateCase {
    std::vector<BoxText> boxes; // typed over the four-class example
    Outcome plain;              // warnOnInvalidInput false
    Outcome warned;             // true: the relative volume's binding
};

// Blank, zero, negative, non-numeric and out-of-range boxes give an empty list with the flag off
// and the share warning with it on. Figures that overflow give the same outcome under both flags.
const GateCase gateCases[] = {
    {{}, Outcome::Results, Outcome::Results},
    {{{"Text1", u""}}, Outcome::Empty, Outcome::Empty},
    {{{"Text2", u""}}, Outcome::Empty, Outcome::Empty},
    {{{"Text10", u""}}, Outcome::Empty, Outcome::Empty},
    // 大型车 empty with 汽车列车 filled: only the share boxes compute it.
    {{{"Text4", u""}}, Outcome::Empty, Outcome::Empty},
    {{{"Text1", u" "}}, Outcome::Empty, Outcome::ShareWarning},
    {{{"Text1", u"0"}}, Outcome::Empty, Outcome::ShareWarning},
    {{{"Text1", u"-17000"}}, Outcome::Empty, Outcome::ShareWarning},
    {{{"Text1", u"abc"}}, Outcome::Empty, Outcome::ShareWarning},
    {{{"Text1", u"17000 pcu"}}, Outcome::Empty, Outcome::ShareWarning},
    {{{"Text5", u" "}}, Outcome::Empty, Outcome::ShareWarning},
    {{{"Text5", u"-5"}, {"Text4", u"35"}}, Outcome::Empty, Outcome::ShareWarning},
    {{{"Text4", u"0"}, {"Text5", u"30"}}, Outcome::Results, Outcome::Results},
    {{{"Text4", u"0"}, {"Text5", u"0"}, {"Text2", u"80"}}, Outcome::Empty, Outcome::ShareWarning},
    {{{"Text4", u"30"}, {"Text5", u""}}, Outcome::Results, Outcome::Results},
    {{{"Text4", u"0"}, {"Text5", u""}, {"Text2", u"80"}}, Outcome::Empty, Outcome::ShareWarning},
    {{{"Text10", u"0"}}, Outcome::Empty, Outcome::ShareWarning},
    {{{"Text11", u"-80"}}, Outcome::Empty, Outcome::ShareWarning},
    {{{"Text11", u"."}}, Outcome::Empty, Outcome::ShareWarning},
    {{{"Text11", u"-"}}, Outcome::Empty, Outcome::ShareWarning},
    {{{"Text11", u".5"}}, Outcome::Results, Outcome::Results},
    {{{"Text12", u"昼间"}}, Outcome::Empty, Outcome::ShareWarning},
    {{{"Text13", u"夜间"}}, Outcome::Empty, Outcome::ShareWarning},
    {{{"Text14", u"昼间"}}, Outcome::Empty, Outcome::ShareWarning},
    {{{"Text14", u"24"}}, Outcome::Empty, Outcome::ShareWarning},
    {{{"Text14", u"30"}}, Outcome::Empty, Outcome::ShareWarning},
    // Passes the tests; its half-hour night crowds the lanes.
    {{{"Text14", u"23.5"}}, Outcome::SpeedWarning, Outcome::SpeedWarning},
    {{{"Text14", u"20"}}, Outcome::Results, Outcome::Results},
    {{{"Text10", u"2.5"}}, Outcome::Results, Outcome::Results},
    {{{"Text5", u"9.9"}}, Outcome::ShareSum, Outcome::ShareSum},
    {{{"Text1", u"170000"}}, Outcome::SpeedWarning, Outcome::SpeedWarning},
    // Shares whose double sum misses 100 in the last place are taken as 100.
    {{{"Text2", u"33.3"}, {"Text3", u"33.4"}, {"Text4", u"33.3"}, {"Text5", u"0"}}, Outcome::Results, Outcome::Results},
    // Figures that pass every test but carry a volume or a speed beyond the
    // double range get the parameter warning before any row is written.
    {{{"Text1", u"1e308"}}, Outcome::ParameterWarning, Outcome::ParameterWarning},
    {{{"Text11", u"1e308"}}, Outcome::ParameterWarning, Outcome::ParameterWarning},
    {{{"Text12", u"1e308"}}, Outcome::ParameterWarning, Outcome::ParameterWarning},
    {{{"Text12", u"1e-300"}, {"Text13", u"1e-300"}, {"Text10", u"1e-300"}, {"Text14", u"1e-300"}},
     Outcome::ParameterWarning, Outcome::ParameterWarning},
    {{{"Text2", u"1e308"}, {"Text3", u"1e308"}, {"Text4", u"1e308"}, {"Text5", u"1e308"}}, Outcome::ShareWarning,
     Outcome::ShareWarning},
};

// Each case starts from a fresh four-class example, so the boxes of one case never carry over to
// the next.
TEST(SingleVehicleNoise, GateAndValueTestsUnderBothFlags)
{
    for (const GateCase& c : gateCases) {
        SingleVehicleNoiseInput in = fourClassExample();
        QString trace;
        for (const BoxText& b : c.boxes) {
            setBox(in, b);
            trace += QString::fromLatin1(b.box) + u'=' + QString::fromUtf16(b.text) + u' ';
        }
        SCOPED_TRACE(trace.toStdString());
        EXPECT_EQ(outcomeOf(singleVehicleNoiseRows(in, false).rows()), c.plain);
        // The same input is run again with the flag on; only rejected input should differ between
        // the two runs.
        EXPECT_EQ(outcomeOf(singleVehicleNoiseRows(in, true).rows()), c.warned);
    }
}

TEST(SingleVehicleNoise, ShareSumWarningIsTheWholeList)
{
    // With 60, 20, 15 and 4 the sum is 99; the list is exactly the warning, with no result rows
    // around it.
    EXPECT_EQ(plainRows(changed(fourClassExample(), {{"Text2", u"60"}, {"Text3", u"20"}, {"Text4", u"15"}, {"Text5", u"4"}})),
              shareSumWarning("99"));
    EXPECT_EQ(plainRows(changed(fourClassExample(), {{"Text2", u"50"}, {"Text3", u"30"}, {"Text4", u"10"}, {"Text5", u"10.5"}})),
              shareSumWarning("100.5"));
    // Other sums near 100 keep their warning.
    EXPECT_EQ(plainRows(changed(fourClassExample(), {{"Text5", u"10.0001"}})), shareSumWarning("100.0001"));
}

// ZeroLargeShare::Accepted lets a 大型车 share of 0 pass in the three-class pattern, which the
// default call rejects; the page uses it when it runs three classes as four with a trailer share
// of zero.
TEST(SingleVehicleNoise, ZeroLargeShareOnThreeClassesIsAcceptedOnlyWhereAsked)
{
    const TrafficMix mix = changed(threeClassExample(), {{"Text4", u"0"}}).mix;
    EXPECT_FALSE(sharesPassValueTest(mix, ShareEntryPattern::ThreeClasses));
    EXPECT_TRUE(sharesPassValueTest(mix, ShareEntryPattern::ThreeClasses, ZeroLargeShare::Accepted));
    const TrafficMix blank = changed(threeClassExample(), {{"Text4", u" "}}).mix;
    // A blank box is not read as zero, so even Accepted rejects it.
    EXPECT_FALSE(sharesPassValueTest(blank, ShareEntryPattern::ThreeClasses, ZeroLargeShare::Accepted));
}

} // namespace
} // namespace singlevehiclenoise_test
