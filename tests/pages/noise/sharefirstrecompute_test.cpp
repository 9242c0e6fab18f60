/*
 * Runs four recompute procedures of the single-vehicle noise page: the share-first one for the 小型车
 * and 中型车 boxes, the large-share one and the plain one. shownBy sorts what each procedure writes
 * into a Shown kind. The case table gives each filling's expected kind per procedure, and
 * caseInput builds its page from the opened page and the four-class example. Later tests check
 * three more things. All procedures write identical rows where all compute. A 汽车列车 share stands in
 * for an empty 大型车 share. Overflowing figures or speeds at or below zero end in the parameter
 * warning.
 */
#include "noise/singlevehiclenoise.h"

#include "qtprinters.h"
#include "singlevehicleinputs.h"
#include "warningrows.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vellacor;
using namespace vellacor::test;

// Named after the file, so that its local names stay apart in a unity batch.
namespace sharefirstrecompute_test {
namespace {

// What a run leaves: nothing, the share warning, the share-sum warning with
// the sum it shows, the parameter warning, or the sections.
struct Shown {
    // The order of Kind must match the names in operator<<, which indexes that array by kind.
    enum Kind { Empty, Shares, Sum, Parameters, Results } kind;
    QString sum = {};
    // Defaulted equality compares the sum as well, so a sum warning showing 99 differs from one
    // showing 95; the other kinds keep an empty sum.
    bool operator==(const Shown&) const = default;
};

// Lets gtest print a Shown when an expectation fails, as the kind's name followed by the sum.
std::ostream& operator<<(std::ostream& out, const Shown& s)
{
    const char* names[] = {"empty", "share warning", "sum warning", "parameter warning", "results"};
    return out << names[s.kind] << ' ' << s.sum.toStdString();
}

Shown shownBy(const QStringList& rows)
{
    if (rows.isEmpty())
        return {Shown::Empty};
    if (rows == shareWarning)
        return {Shown::Shares};
    if (rows == verifyAndRetypeRows)
        return {Shown::Parameters};
    // A sum warning is three rows with the sum in the middle one. The sum is cut between the
    // 8-character prefix 各车型比例之和： and the 4-character suffix " % ；", so "各车型比例之和：110 % ；" yields
    // "110".
    if (rows.size() == 3 && rows[1].startsWith(u"各车型比例之和：") && rows[1].endsWith(u" % ；"))
        return {Shown::Sum, rows[1].mid(8, rows[1].size() - 8 - 4)};
    // Reached only for a non-empty list. Any list opening with the basic-information heading
    // counts as the full sections.
    if (rows[0] == u"〔基本信息〕")
        return {Shown::Results};
    // Rows of no known shape fail the test, printed joined by '|'. They count as Empty so the
    // comparison still runs.
    ADD_FAILURE() << rows.join(u'|').toStdString();
    return {Shown::Empty};
}

// The road boxes a case keeps.
enum class Road { Valid, Empty, Hinted };

struct FillingCase {
    const char16_t* shares[4]; // 小型车, 中型车, 大型车, 汽车列车
    Road road;
    Shown small;  // shareFirstRecompute of Text2
    Shown medium; // shareFirstRecompute of Text3
    Shown large;  // largeShareRecompute of Text4 and Text5
    Shown plain;  // recomputeSingleVehicleNoise
};

// Shared expected kinds for the case table; sum() makes a sum warning showing the given text.
const Shown empty{Shown::Empty}, shares{Shown::Shares}, results{Shown::Results};
Shown sum(const char* s) { return {Shown::Sum, QString::fromLatin1(s)}; }

// Each row gives the four share texts, the road boxes, and then the kind expected from each
// procedure in the order of the FillingCase fields.
const FillingCase fillingCases[] = {
    // Fillings no recompute computes: an empty own box warns, and both heavy boxes empty warn.
    {{u"6", u"", u"", u""}, Road::Empty, empty, shares, shares, empty},
    {{u"", u"", u"", u""}, Road::Valid, shares, shares, shares, empty},
    {{u"60", u"20", u"", u""}, Road::Valid, empty, empty, shares, empty},
    {{u"", u"20", u"15", u""}, Road::Valid, shares, empty, empty, empty},
    {{u"", u"20", u"", u"15"}, Road::Valid, shares, empty, empty, empty},
    {{u"60", u"", u"15", u"5"}, Road::Valid, empty, shares, empty, empty},
    // Shares judged and summed while the road boxes are empty or hinted.
    {{u"60", u"25", u"10", u"4"}, Road::Empty, sum("99"), sum("99"), sum("99"), empty},
    {{u"60", u"25", u"10", u"5"}, Road::Empty, empty, empty, empty, empty},
    {{u"60", u"25", u"10", u"5"}, Road::Hinted, empty, empty, empty, empty},
    {{u"60", u"25", u"10", u"5"}, Road::Valid, results, results, results, results},
    {{u"50", u"30", u"10", u"5"}, Road::Hinted, sum("95"), sum("95"), sum("95"), empty},
    {{u"50", u"30", u"30", u""}, Road::Empty, sum("110"), sum("110"), sum("110"), empty},
    // Shares whose double sum misses 100 in the last place are taken as 100.
    {{u"33.3", u"33.3", u"33.3", u"0.1"}, Road::Empty, empty, empty, empty, empty},
    {{u"50", u"15.4", u"19.7", u"14.9"}, Road::Valid, results, results, results, results},
    {{u"66.6", u"33.3", u"0.1", u""}, Road::Valid, results, results, results, results},
    {{u"66.6", u"33.3", u"", u"0.1"}, Road::Empty, empty, empty, empty, empty},
    // Share values.
    {{u"50", u"50", u"0", u""}, Road::Valid, results, results, shares, empty},
    {{u"80", u"10", u"0", u"10"}, Road::Valid, results, results, results, results},
    {{u"80", u"20", u"0", u"0"}, Road::Valid, shares, shares, shares, empty},
    {{u"80", u"20", u"0", u"0"}, Road::Empty, shares, shares, shares, empty},
    {{u"60", u"20", u"15", u" "}, Road::Valid, shares, shares, shares, empty},
    {{u"60", u"25", u"10", u"5abc"}, Road::Empty, shares, shares, shares, empty},
    {{u"80", u"20", u" ", u""}, Road::Valid, shares, shares, shares, empty},
    {{u"0", u"90", u"5", u"5"}, Road::Empty, shares, shares, shares, empty},
    // 汽车列车 in the place of an empty 大型车 share: only the heavy boxes compute it.
    {{u"60", u"25", u"", u"15"}, Road::Valid, empty, empty, results, empty},
    {{u"60", u"40", u"", u"0"}, Road::Valid, empty, empty, shares, empty},
    {{u"60", u"25", u"", u"15abc"}, Road::Valid, empty, empty, shares, empty},
    {{u"60", u"25", u"", u" "}, Road::Valid, empty, empty, shares, empty},
    {{u"60", u"25", u"", u"14"}, Road::Empty, empty, empty, sum("99"), empty},
    {{u"60", u"25", u"", u"15"}, Road::Hinted, empty, empty, empty, empty},
    // A sum beyond the double range warns as a share that fails its test.
    {{u"1e308", u"1e308", u"1e308", u"1e308"}, Road::Empty, shares, shares, shares, empty},
    {{u"1e308", u"1e308", u"", u"1e308"}, Road::Empty, empty, empty, shares, empty},
};

SingleVehicleNoiseInput caseInput(const FillingCase& c)
{
    SingleVehicleNoiseInput in = openedSingleVehiclePage();
    // The road boxes of the four-class example, then the case's shares.
    const SingleVehicleNoiseInput valid = fourClassExample();
    // Hinted and Valid both fill the relative volume, lanes and design speed. Hinted leaves the
    // ratio and hours boxes holding the hint texts the opened page puts there.
    if (c.road != Road::Empty) {
        in.mix.relativeVolume = valid.mix.relativeVolume;
        in.lanes = valid.lanes;
        in.mix.designSpeed = valid.mix.designSpeed;
    }
    // Only Valid also copies the ratios and hours, with the night hours as the example derived
    // them from 16 day hours.
    if (c.road == Road::Valid) {
        in.mix.dayRatio = valid.mix.dayRatio;
        in.mix.nightRatio = valid.mix.nightRatio;
        in.mix.dayHours = valid.mix.dayHours;
        in.mix.nightHours = valid.mix.nightHours;
    }
    // The case fills all four share boxes, so an empty case share stays empty.
    for (std::size_t i = 0; i < vehicleClassCount; ++i)
        in.mix.vehicles[i].share = QString::fromUtf16(c.shares[i]);
    return in;
}

TEST(ShareFirstRecomputes, EachProcedureByShareFillingAndValues)
{
    for (const FillingCase& c : fillingCases) {
        const SingleVehicleNoiseInput in = caseInput(c);
        // The trace names the case by its shares and the road kind's number: 0 Valid, 1 Empty, 2
        // Hinted.
        SCOPED_TRACE((in.mix.vehicles[0].share + u'|' + in.mix.vehicles[1].share + u'|' + in.mix.vehicles[2].share +
                      u'|' + in.mix.vehicles[3].share + QStringLiteral(" road ") + QString::number(static_cast<int>(c.road)))
                         .toStdString());
        EXPECT_EQ(shownBy(shareFirstRows(in, VehicleClass::Small).rows()), c.small);
        EXPECT_EQ(shownBy(shareFirstRows(in, VehicleClass::Medium).rows()), c.medium);
        EXPECT_EQ(shownBy(largeShareRows(in).rows()), c.large);
        EXPECT_EQ(shownBy(singleVehicleNoiseRows(in, false).rows()), c.plain);
    }
}

TEST(ShareFirstRecomputes, WriteTheRowsOfTheRecomputeWhereBothCompute)
{
    const std::vector<SingleVehicleNoiseInput> inputs = {
        fourClassExample(),
        threeClassExample(),
        singleVehicleInput({{"Text1", u"170000"}, {"Text2", u"50"}, {"Text3", u"20"}, {"Text4", u"20"},
                            {"Text5", u"10"}, {"Text10", u"2"}, {"Text11", u"80"}, {"Text12", u"3"},
                            {"Text13", u"1"}, {"Text14", u"23.9"}}),
    };
    for (SingleVehicleNoiseInput in : inputs) {
        // These positions differ from the zeros of the opened page, so the compared rows use other
        // gradient and pavement entries than the first.
        in.gradient = 2;
        in.pavement = 1;
        const QStringList expected = singleVehicleNoiseRows(in, false).rows();
        // Stops this input if the plain recompute writes 20 rows or fewer, so matching short
        // warnings cannot pass for matching sections.
        ASSERT_GT(expected.size(), 20);
        EXPECT_EQ(singleVehicleNoiseRows(in, true).rows(), expected);
        EXPECT_EQ(shareFirstRows(in, VehicleClass::Small).rows(), expected);
        EXPECT_EQ(shareFirstRows(in, VehicleClass::Medium).rows(), expected);
        EXPECT_EQ(largeShareRows(in).rows(), expected);
    }
}

TEST(ShareFirstRecomputes, TrailerInPlaceOfTheLargeShareRowForRow)
{
    // The 汽车列车 share of 15 appears as the 大型车 row with factor 4, which is the 汽车列车 factor the
    // opened page sets. The absolute volume agrees with 20000 / (0.6·1 + 0.25·1.5 + 0.15·4) =
    // 20000 / 1.575 ≈ 12698.
    const QStringList expected = {
        QStringLiteral("〔基本信息〕"),
        QStringLiteral("相对交通量：20000 pcu/d ；"),
        QStringLiteral("小型车车型比例：60% ，车辆折算系数 1 ；"),
        QStringLiteral("中型车车型比例：25% ，车辆折算系数 1.5 ；"),
        QStringLiteral("大型车车型比例：15% ，车辆折算系数 4 ；"),
        QStringLiteral("总车道数：4 ；"),
        QStringLiteral("设计车速：100 km/h ；"),
        QStringLiteral("昼夜车流比：4 : 1 ；"),
        QStringLiteral("昼夜小时数：16 : 8 ；"),
        QStringLiteral("路面纵坡：≤ 3% ，修正量取值 +0 dB ；"),
        QStringLiteral("路面类型：沥青混凝土，修正量取值 +0 dB 。"),
        QString(),
        QStringLiteral("〔中间变量〕"),
        QStringLiteral("绝对交通量：12698 辆/日；"),
        QStringLiteral("小型车车流量：381 辆/小时(昼)，190 辆/小时(夜)；"),
        QStringLiteral("中型车车流量：159 辆/小时(昼)，79 辆/小时(夜)；"),
        QStringLiteral("大型车车流量：95 辆/小时(昼)，48 辆/小时(夜)；"),
        QStringLiteral("单车道车流量：159 辆/小时(昼)，79 辆/小时(夜)；"),
        QStringLiteral("小型车平均车速：82.610 km/h(昼)，84.094 km/h(夜)；"),
        QStringLiteral("中型车平均车速：61.184 km/h(昼)，59.781 km/h(夜)；"),
        QStringLiteral("大型车平均车速：60.684 km/h(昼)，59.586 km/h(夜)。"),
        QString(),
        QStringLiteral("〔7.5 m 处参考点的单车行驶辐射噪声级〕"),
        QStringLiteral("小型车：79.2 dB(昼)，79.4 dB(夜)；"),
        QStringLiteral("中型车：81.1 dB(昼)，80.7 dB(夜)；"),
        QStringLiteral("大型车：86.8 dB(昼)，86.5 dB(夜)。"),
    };
    EXPECT_EQ(largeShareRows(trailerAsLargeExample()).rows(), expected);
    // The 大型车 speeds come from η = 0: 0.70957 times the lane flows.
    const SingleVehicleRun run = singleVehicleRun(trailerAsLargeExample(), ShareEntryPattern::TrailerAsLarge);
    // Index 2 is the 大型车 class, and the equality is exact, so the day volume must be this very
    // product.
    EXPECT_EQ(run.equivalentVolume[2].day, run.laneVolume.day * 0.70957);

    // The same share in the 大型车 box, 汽车列车 empty: factor 2.5.
    SingleVehicleNoiseInput three = trailerAsLargeExample();
    setBox(three, {"Text4", u"15"});
    setBox(three, {"Text5", u""});
    // With the 大型车 factor 2.5 the weighted sum is 0.6 + 0.375 + 0.375 = 1.35, and 20000 / 1.35 ≈
    // 14815. Row 13 is the absolute-volume row.
    EXPECT_EQ(largeShareRows(three).rows()[13], u"绝对交通量：14815 辆/日；");

    // The 大型车 box is left out and 汽车列车 holds 20 %. The checked figures agree with 10000 / (0.6 +
    // 0.3 + 0.8) ≈ 5882 and with 大型车 flows of 5882 · 0.2 · 4/5 / 16 ≈ 59 by day and 5882 · 0.2 ·
    // 1/5 / 8 ≈ 29 by night.
    const SingleVehicleNoiseInput small =
        singleVehicleInput({{"Text1", u"10000"}, {"Text2", u"60"}, {"Text3", u"20"}, {"Text5", u"20"},
                            {"Text10", u"4"}, {"Text11", u"80"}, {"Text12", u"4"}, {"Text13", u"1"},
                            {"Text14", u"16"}});
    const QStringList rows = largeShareRows(small).rows();
    // 26 rows, as many as the expected list of the trailer example, so the indices below point to
    // the same rows.
    ASSERT_EQ(rows.size(), 26);
    EXPECT_EQ(rows[4], u"大型车车型比例：20% ，车辆折算系数 4 ；");
    EXPECT_EQ(rows[13], u"绝对交通量：5882 辆/日；");
    EXPECT_EQ(rows[16], u"大型车车流量：59 辆/小时(昼)，29 辆/小时(夜)；");
    // The 汽车列车 class is named in no row; its share is written only as 大型车.
    for (const QString& row : rows)
        EXPECT_FALSE(row.contains(u"汽车列车")) << row.toStdString();
    SingleVehicleNoiseInput moved = small;
    setBox(moved, {"Text4", u"20"});
    setBox(moved, {"Text5", u""});
    // Moved into the 大型车 box, the share weighs 2.5 instead: 10000 / (0.6 + 0.3 + 0.5) ≈ 7143.
    EXPECT_EQ(largeShareRows(moved).rows()[13], u"绝对交通量：7143 辆/日；");
}

TEST(ShareFirstRecomputes, FiguresBeyondTheDoubleRangeAndSpeedsAtZeroWarnOnEverySharePath)
{
    // A computation beyond the double range warns on every path.
    SingleVehicleNoiseInput huge = trailerAsLargeExample();
    // A relative volume of 1e308 leaves the double range during the computation and yields the
    // parameter warning alone.
    setBox(huge, {"Text1", u"1e308"});
    EXPECT_EQ(largeShareRows(huge).rows(), verifyAndRetypeRows);
    huge = fourClassExample();
    // A design speed of 1e308 does the same on both the share-first and large-share paths.
    setBox(huge, {"Text11", u"1e308"});
    EXPECT_EQ(shareFirstRows(huge, VehicleClass::Small).rows(), verifyAndRetypeRows);
    EXPECT_EQ(largeShareRows(huge).rows(), verifyAndRetypeRows);
    // A speed at or below 0 keeps the sections above its warning.
    SingleVehicleNoiseInput jammed = trailerAsLargeExample();
    // A million pcu/d on one lane drives the speeds to or below zero.
    setBox(jammed, {"Text1", u"1000000"});
    setBox(jammed, {"Text10", u"1"});
    const QStringList rows = largeShareRows(jammed).rows();
    // 24 rows: the sections run up to the three speed rows at indices 18 to 20, and a blank row
    // and the warning follow.
    ASSERT_EQ(rows.size(), 24);
    // The 小型车 speed row shows a negative figure.
    EXPECT_TRUE(rows[18].contains(u"-"));
    EXPECT_EQ(rows.mid(21), QStringList{QString()} + verifyAndRetypeRows);
}

} // namespace
} // namespace sharefirstrecompute_test
