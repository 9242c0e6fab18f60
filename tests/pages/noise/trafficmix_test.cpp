/*
 * Tests the traffic-mix layer shared by the noise pages. The layer works out a share entry pattern
 * from which share boxes are empty. It then uses that pattern to pick the counted classes, to test
 * the shares, to check their sum and to divide the absolute volume into hourly class flows. The
 * tests also check the echo and pair lines that put typed texts and computed values into result
 * rows. Each computed figure is checked against an expression written with the code's order of
 * operations, or against a rounded text.
 */
#include "noise/trafficmix.h"

#include "qtprinters.h"
#include "trafficmixinputs.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vellacor;
using vellacor::test::shareSumWarning;
using vellacor::test::workedTrafficMix;

// Named after the file, so that its local names stay apart in a unity batch.
namespace trafficmix_test {
namespace {

// One row of share box texts, with the pattern they should give and whether that pattern's value
// test accepts them.
struct PatternCase {
    const char16_t* small;
    const char16_t* medium;
    const char16_t* large;
    const char16_t* trailer;
    ShareEntryPattern pattern;
    bool passes; // the share test of that pattern
};

// A box holding only a blank is not empty, so it does not change the pattern, but it fails the
// value test. "060" reads as 60. A zero 大型车 share with a non-zero 汽车列车 share passes under four
// classes.
const PatternCase patternCases[] = {
    {u"60", u"20", u"15", u"5", ShareEntryPattern::FourClasses, true},
    {u"60", u"20", u"15", u"0", ShareEntryPattern::FourClasses, true},
    {u"60", u"20", u"0", u"20", ShareEntryPattern::FourClasses, true},
    {u"60", u"40", u"0", u"0", ShareEntryPattern::FourClasses, false},
    {u"60", u"20", u"15", u" ", ShareEntryPattern::FourClasses, false},
    {u"60", u"20", u"-1", u"21", ShareEntryPattern::FourClasses, false},
    {u"0", u"20", u"15", u"5", ShareEntryPattern::FourClasses, false},
    {u"6a", u"20", u"15", u"5", ShareEntryPattern::FourClasses, false},
    {u"060", u"20", u"15", u"5", ShareEntryPattern::FourClasses, true},
    {u"60", u"20", u"15", u"", ShareEntryPattern::ThreeClasses, true},
    {u"60", u"20", u"0", u"", ShareEntryPattern::ThreeClasses, false},
    {u"60", u"20", u" ", u"", ShareEntryPattern::ThreeClasses, false},
    {u"60", u"-20", u"15", u"", ShareEntryPattern::ThreeClasses, false},
    {u"60", u"20", u"", u"20", ShareEntryPattern::TrailerAsLarge, true},
    {u"60", u"20", u"", u"0", ShareEntryPattern::TrailerAsLarge, false},
    {u"60", u"20", u"", u"", ShareEntryPattern::NoLargeShare, false},
    {u"", u"", u"", u"", ShareEntryPattern::NoLargeShare, false},
    {u"", u"20", u"15", u"5", ShareEntryPattern::Incomplete, false},
    {u"60", u"", u"15", u"", ShareEntryPattern::Incomplete, false},
    {u"60", u"", u"", u"5", ShareEntryPattern::Incomplete, false},
};

// The pattern depends only on which boxes are empty, and the value test is then run under that
// pattern.
TEST(TrafficMix, PatternByLengthsThenTheSharesTestOfThePattern)
{
    for (const PatternCase& c : patternCases) {
        const TrafficMix mix = workedTrafficMix(QString::fromUtf16(c.small), QString::fromUtf16(c.medium),
                                             QString::fromUtf16(c.large), QString::fromUtf16(c.trailer));
        SCOPED_TRACE((mix.vehicles[0].share + u'|' + mix.vehicles[1].share + u'|' + mix.vehicles[2].share + u'|' +
                      mix.vehicles[3].share)
                         .toStdString());
        EXPECT_EQ(shareEntryPattern(mix), c.pattern);
        EXPECT_EQ(sharesPassValueTest(mix, c.pattern), c.passes);
    }
}

// 汽车列车 is counted under TrailerAsLarge, where it takes the 大型车 role; NoLargeShare and Incomplete
// count no class, so nothing can be computed for them.
TEST(TrafficMix, CountedClassesFollowThePattern)
{
    using enum VehicleClass;
    auto counted = [](ShareEntryPattern p) {
        const auto classes = countedClasses(p);
        return std::vector<VehicleClass>(classes.begin(), classes.end());
    };
    EXPECT_EQ(counted(ShareEntryPattern::FourClasses), (std::vector{Small, Medium, Large, TruckTrailer}));
    EXPECT_EQ(counted(ShareEntryPattern::ThreeClasses), (std::vector{Small, Medium, Large}));
    EXPECT_EQ(counted(ShareEntryPattern::TrailerAsLarge), (std::vector{Small, Medium, TruckTrailer}));
    EXPECT_TRUE(counted(ShareEntryPattern::NoLargeShare).empty());
    EXPECT_TRUE(counted(ShareEntryPattern::Incomplete).empty());
}

// The four share texts, in class order.
struct SumCase {
    const char16_t* shares[4];
    const char* shown; // the sum the warning shows; nullptr: it passes
};

// An empty 汽车列车 box is left out of the sum, so 60 + 20 + 15 gives 95. A miss of 0.0009 still
// warns, while a miss only in the last place of a double passes.
const SumCase sumCases[] = {
    {{u"60", u"20", u"15", u"5"}, nullptr},
    {{u"60", u"20", u"15", u""}, "95"},
    {{u"33.3", u"33.3", u"33.3", u""}, "99.9"},
    {{u"50", u"30", u"15", u"4.5"}, "99.5"},
    {{u"60", u"20", u"10", u"5"}, "95"},
    {{u"60", u"20", u"10", u""}, "90"},
    {{u"60", u"20", u"20", u"1"}, "101"},
    {{u"60", u"20", u"", u"20"}, nullptr},
    {{u"60", u"20", u"", u"15.5"}, "95.5"},
    // Sums that miss 100 in the last place of the double pass.
    {{u"33.3", u"33.4", u"33.3", u""}, nullptr},
    {{u"33.3", u"33.4", u"33.3", u"0"}, nullptr},
    {{u"0.1", u"0.2", u"99.7", u""}, nullptr},
    {{u"50", u"49.99999", u"0.00001", u""}, nullptr},
    {{u"50", u"49.999", u"0.0001", u""}, "99.9991"},
};

TEST(TrafficMix, ShareSumIsHundredWithinTheLastPlacesOrWritesItsWarning)
{
    for (const SumCase& c : sumCases) {
        const TrafficMix mix = workedTrafficMix(QString::fromUtf16(c.shares[0]), QString::fromUtf16(c.shares[1]),
                                             QString::fromUtf16(c.shares[2]), QString::fromUtf16(c.shares[3]));
        SCOPED_TRACE(QString::fromUtf16(c.shares[2]).toStdString() + "|" + QString::fromUtf16(c.shares[3]).toStdString());
        ResultRows rows;
        // The warning rows go into the rows passed in; the returned value carries the outcome.
        const ShareSum sum = checkShareSum(mix, shareEntryPattern(mix), rows);
        // On a passing sum, nothing at all may be written.
        if (!c.shown) {
            EXPECT_EQ(sum.outcome, ShareSumOutcome::Hundred);
            EXPECT_TRUE(rows.isEmpty());
        } else {
            EXPECT_EQ(sum.outcome, ShareSumOutcome::OtherSum);
            EXPECT_EQ(rows.rows(), shareSumWarning(c.shown));
        }
    }
}

TEST(TrafficMix, ShareSumKeepsTheUnroundedSumAndLeavesASumBeyondRangeToTheCaller)
{
    ResultRows rows;
    TrafficMix mix = workedTrafficMix(QStringLiteral("33.3"), QStringLiteral("33.4"), QStringLiteral("33.3"), {});
    const ShareSum close = checkShareSum(mix, ShareEntryPattern::ThreeClasses, rows);
    // The returned value is the raw double sum, which is not exactly 100, even though the outcome
    // counts it as 100.
    EXPECT_EQ(close.value, 33.3 + 33.4 + 33.3);
    EXPECT_NE(close.value, 100.0);

    mix = workedTrafficMix(QStringLiteral("1e308"), QStringLiteral("1e308"), QStringLiteral("1e308"), {});
    const ShareSum huge = checkShareSum(mix, ShareEntryPattern::ThreeClasses, rows);
    // 3 × 1e308 overflows, so no warning text is written; the caller has to handle this outcome.
    EXPECT_EQ(huge.outcome, ShareSumOutcome::NotFinite);
    EXPECT_TRUE(rows.isEmpty());
}

TEST(TrafficMix, AbsoluteAndHourlyVolumesOfTheWorkedMixes)
{
    // Four classes: 10000 × 100 / (60 + 30 + 37.5 + 20).
    TrafficMix four = workedTrafficMix(QStringLiteral("60"), QStringLiteral("20"), QStringLiteral("15"), QStringLiteral("5"));
    // 10000 × 100 / 147.5 = 6779.66; the expected value groups the weighted terms the same way the
    // code does, so the match is exact.
    const double n = absoluteTrafficVolume(four, ShareEntryPattern::FourClasses);
    EXPECT_EQ(n, (10000.0 * 100) / (((60.0 * 1 + 20 * 1.5) + 15 * 2.5) + 5 * 4));
    // By day, 6779.66 × 3/4 × 0.60 / 16 = 190.68.
    EXPECT_EQ(formatFixed(n, "0"), u"6780");
    EXPECT_EQ(formatFixed(hourlyClassVolume(four, n, VehicleClass::Small, TrafficPeriod::Day), "0.00"), u"190.68");
    EXPECT_EQ(formatFixed(hourlyClassVolume(four, n, VehicleClass::Medium, TrafficPeriod::Day), "0.00"), u"63.56");
    // 大型车 takes 15 + 5.
    EXPECT_EQ(formatFixed(hourlyClassVolume(four, n, VehicleClass::Large, TrafficPeriod::Day), "0.00"), u"63.56");
    // The 汽车列车 share is folded into 大型车 and counts as 0 for itself, so it is never counted twice.
    EXPECT_EQ(flowShare(four, VehicleClass::Large), 20.0);
    EXPECT_EQ(flowShare(four, VehicleClass::TruckTrailer), 0.0);
    // The night volume by the night part and the night hours.
    EXPECT_EQ(hourlyClassVolume(four, n, VehicleClass::Small, TrafficPeriod::Night), n * 1 / (3.0 + 1) * 60 / 100 / 8);

    TrafficMix trailer = workedTrafficMix(QStringLiteral("60"), QStringLiteral("20"), {}, QStringLiteral("20"));
    // 60 + 30 + 20 × 4 = 170, and 10000 × 100 / 170 = 5882.35.
    EXPECT_EQ(formatFixed(absoluteTrafficVolume(trailer, ShareEntryPattern::TrailerAsLarge), "0"), u"5882");
    TrafficMix three = workedTrafficMix(QStringLiteral("60"), QStringLiteral("20"), QStringLiteral("20"), {});
    const double n3 = absoluteTrafficVolume(three, ShareEntryPattern::ThreeClasses);
    // 60 + 30 + 20 × 2.5 = 140, and 10000 × 100 / 140 = 7142.86.
    EXPECT_EQ(formatFixed(n3, "0"), u"7143");
    // The empty 汽车列车 box reads 0: 大型车 counts alone.
    EXPECT_EQ(flowShare(three, VehicleClass::Large), 20.0);
    // Grouped digits read as the number they show.
    three.relativeVolume = QStringLiteral("10,000");
    EXPECT_EQ(absoluteTrafficVolume(three, ShareEntryPattern::ThreeClasses), n3);
}

// Each step is rounded in turn, so the expected expression must keep the same left-to-right order
// for an exact match.
TEST(TrafficMix, HourlyVolumeDividesLeftToRight)
{
    const double n = 6779.661016949152, d = 3, night = 1, share = 60, hours = 16;
    EXPECT_EQ(hourlyClassVolume(n, d, d, night, share, hours), ((((n * d) / (d + night)) * share) / 100) / hours);
}

TEST(TrafficMix, EchoRowsKeepTheTypedTexts)
{
    TrafficMix mix = workedTrafficMix(QStringLiteral("060"), QStringLiteral("20"), QStringLiteral("15"), QStringLiteral("5"));
    ResultRows four;
    // True writes the 汽车列车 row; the last row ends in "。" and every other row ends in "；".
    addTrafficMixEchoLines(four, mix, true);
    EXPECT_EQ(four.rows(), QStringList({QStringLiteral("相对交通量：10000 pcu/d ；"),
                                        QStringLiteral("小型车车型比例：060% ，车辆折算系数 1 ；"),
                                        QStringLiteral("中型车车型比例：20% ，车辆折算系数 1.5 ；"),
                                        QStringLiteral("大型车车型比例：15% ，车辆折算系数 2.5 ；"),
                                        QStringLiteral("汽车列车车型比例：5% ，车辆折算系数 4 ；"),
                                        QStringLiteral("设计车速：80 km/h ；"), QStringLiteral("昼夜车流比：3 : 1 ；"),
                                        QStringLiteral("昼夜小时数：16 : 8 。")}));
    ResultRows three;
    // Without the trailer row there are seven rows, and the design speed moves up to index 4.
    addTrafficMixEchoLines(three, mix, false);
    EXPECT_EQ(three.rows().size(), 7);
    EXPECT_EQ(three.rows()[4], u"设计车速：80 km/h ；");

    mix.vehicle(VehicleClass::Large).share.clear();
    // An empty share is echoed as empty, with no placeholder.
    EXPECT_EQ(shareEchoLine(mix, VehicleClass::Large), u"大型车车型比例：% ，车辆折算系数 2.5 ；");
    // One class's texts under another's head.
    EXPECT_EQ(shareEchoLine(VehicleClass::Large, u"20", u"4"), u"大型车车型比例：20% ，车辆折算系数 4 ；");
    EXPECT_EQ(dayNightEchoLine(trafficmix::hoursCaption, u"16", u"8", End::Semicolon), u"昼夜小时数：16 : 8 ；");
}

// Both values are formatted with the same pattern: 68.1324 becomes 68.132 and 54.50592 becomes
// 54.506.
TEST(TrafficMix, ClassPairLineFormatsBothValuesWithOnePattern)
{
    EXPECT_EQ(formatClassPairLine(u"小型车平均车速：", 68.1324, 54.50592, "0.000", u" km/h(昼)，", u" km/h(夜)；"),
              u"小型车平均车速：68.132 km/h(昼)，54.506 km/h(夜)；");
    EXPECT_EQ(formatClassPairLine(u"大型车：", 87.05, 85.0549, "0.0", u" dB(昼)，", u" dB(夜)。"),
              u"大型车：87.1 dB(昼)，85.1 dB(夜)。");
}

// A day figure strictly between 0 and 24 gives 24 minus that figure, written at full double
// precision; blank, non-numeric, out-of-range or overflowing text gives the hint "夜间".
TEST(TrafficMix, NightHoursFollowValidDayHoursElseTheHint)
{
    const struct {
        const char16_t* day;
        const char16_t* night;
    } cases[] = {
        {u"16", u"8"},     {u"8.5", u"15.5"}, {u"23.5", u"0.5"}, {u"12", u"12"}, {u"1", u"23"},
        {u"23.9", u"0.100000000000001"},      {u" 16 ", u"8"},   {u"0", u"夜间"}, {u"24", u"夜间"},
        {u"-2", u"夜间"},  {u"30", u"夜间"},  {u"", u"夜间"},    {u"昼间", u"夜间"}, {u"8h", u"夜间"},
        {u"1,000", u"夜间"}, {u"1e999", u"夜间"}, {u" ", u"夜间"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.day).toStdString());
        // Surrounding blanks are trimmed before parsing, so " 16 " gives 8.
        EXPECT_EQ(nightHoursFromDayHours(QString::fromUtf16(c.day)), QString::fromUtf16(c.night));
    }
}

} // namespace
} // namespace trafficmix_test
