#include "averageradiatedlevel.h"

#include "numbers.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace vellacor {

namespace averageradiatedlevel {
namespace {

// How each recompute orders its tests and what a failure writes.
struct RecomputeOrder {
    RadiatedLevelRecompute recompute;
    bool sharesFirst;            // shares tested and summed before the other boxes are looked at
    bool computesTrailerAsLarge; // knows TrailerAsLarge, and warns on NoLargeShare
    bool warnsOnShares;          // a failed share test writes the share warning
    bool warnsOnOtherValues;     // so does a failed test of the other boxes
    bool echoesEveryClass;       // the 汽车列车 echo row on three classes too, its share empty
};

constexpr RecomputeOrder recomputeOrders[] = {
    {RadiatedLevelRecompute::Reference, false, false, true, true, false},
    {RadiatedLevelRecompute::Silent, false, false, false, false, false},
    {RadiatedLevelRecompute::SharesFirst, true, false, false, false, true},
    {RadiatedLevelRecompute::LargeAndTrailer, true, true, true, false, true},
};

const RecomputeOrder& recomputeOrder(RadiatedLevelRecompute recompute)
{
    const RecomputeOrder& order = recomputeOrders[static_cast<std::size_t>(recompute)];
    Q_ASSERT(order.recompute == recompute);
    return order;
}

constexpr std::size_t radiatedClassCount = std::size(radiatedClasses);
constexpr std::size_t smallIndex = 0, mediumIndex = 1;

// One run of the model, computed whole before a row is written.
struct ModelRun {
    double absoluteVolume = 0;
    std::array<double, radiatedClassCount> dayVolume{};
    bool volumesInRange = false;
    std::array<double, radiatedClassCount> daySpeed{};
    std::array<double, radiatedClassCount> dayLevel{};
    std::array<double, radiatedClassCount> nightLevel{};
    bool finite = false;
};

bool allFinite(const std::array<double, radiatedClassCount>& values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

ModelRun runModel(const TrafficMix& mix, ShareEntryPattern pattern)
{
    ModelRun run;
    const double n = absoluteTrafficVolume(mix, pattern);
    run.absoluteVolume = n;
    for (std::size_t i = 0; i < radiatedClassCount; ++i)
        run.dayVolume[i] = hourlyClassVolume(mix, n, radiatedClasses[i].vehicleClass, TrafficPeriod::Day);
    if (!std::isfinite(n) || !allFinite(run.dayVolume))
        return run;
    const double small = run.dayVolume[smallIndex], medium = run.dayVolume[mediumIndex];
    run.volumesInRange = smallVolumeRange.admits(small) && mediumVolumeRange.admits(medium);
    if (!run.volumesInRange) {
        run.finite = true;
        return run;
    }

    // The orders below are those of the model as published: the power first,
    // then the coefficient, the design speed and the reference speed, the
    // small-share correction last.
    const double v = parseValue(mix.designSpeed);
    const double d = parseValue(mix.dayRatio), nightPart = parseValue(mix.nightRatio);
    const double h = parseValue(mix.dayHours);
    double smallSpeed = smallSpeedRelation.daySpeed(small, v);
    if (mix.share(VehicleClass::Small) < correctedBelowSmallShare) {
        // 0.7 to the power of 1 plus the whole hundreds by which the small
        // volume falls short of the volume a 50 % share would give.
        const double exponent = std::floor(1 + (0.5 * n * d / (d + nightPart) / h - small) / 100);
        smallSpeed = smallSpeed * std::pow(speedCorrectionBase, exponent);
    }
    const double mediumSpeed = mediumSpeedRelation.daySpeed(medium, v);
    run.daySpeed = {smallSpeed, mediumSpeed, mediumSpeed * largeToMediumSpeed};
    for (std::size_t i = 0; i < radiatedClassCount; ++i) {
        const RadiatedClassRow& row = radiatedClasses[i];
        run.dayLevel[i] = row.a + row.b * run.daySpeed[i];
        // b × 0.8 is formed first: the night level of the day speed.
        run.nightLevel[i] = row.a + (row.b * nightToDaySpeed) * run.daySpeed[i];
    }
    run.finite = allFinite(run.daySpeed) && allFinite(run.dayLevel) && allFinite(run.nightLevel);
    return run;
}

void writeModelRun(ResultRows& rows, const TrafficMix& mix, const ModelRun& run, bool truckTrailerLine)
{
    rows.section(heading::basicInfo);
    addTrafficMixEchoLines(rows, mix, truckTrailerLine);
    rows.section(u"中间变量");
    rows.row(QStringLiteral("绝对交通量：") + formatFixed(run.absoluteVolume, "0") + QStringLiteral(" 车次/日；"));
    for (std::size_t i = 0; i < radiatedClassCount; ++i)
        rows.row(vehicleClassRow(radiatedClasses[i].vehicleClass).volumeHead.toString() +
                 formatFixed(run.dayVolume[i], "0") + QStringLiteral(" 车次/小时(昼)；"));
    if (!run.volumesInRange) {
        // The warning follows the volume rows directly, without an empty row.
        rows.row(sectionHeading(heading::warning));
        rows.row(QStringLiteral("请核实参数后重新输入："));
        rows.row(QStringLiteral("小型车车流量需在 70～3000 车次/小时范围内。"));
        rows.row(QStringLiteral("中型车车流量需在 25～2000 车次/小时范围内。"));
        return;
    }
    for (std::size_t i = 0; i < radiatedClassCount; ++i)
        rows.row(classSpeedLine(radiatedClasses[i].vehicleClass, run.daySpeed[i], run.daySpeed[i] * nightToDaySpeed));
    rows.section(u"7.5 m 处参考点的平均辐射噪声级");
    for (std::size_t i = 0; i < radiatedClassCount; ++i)
        rows.row(classLevelLine(radiatedClasses[i].vehicleClass, run.dayLevel[i], run.nightLevel[i]));
}

bool computable(ShareEntryPattern pattern, const RecomputeOrder& order)
{
    return pattern == ShareEntryPattern::FourClasses || pattern == ShareEntryPattern::ThreeClasses ||
           (pattern == ShareEntryPattern::TrailerAsLarge && order.computesTrailerAsLarge);
}

} // namespace
} // namespace averageradiatedlevel

ResultRows averageRadiatedLevelRows(const TrafficMix& mix, RadiatedLevelRecompute recompute)
{
    using namespace averageradiatedlevel;
    const RecomputeOrder& order = recomputeOrder(recompute);
    ResultRows rows;
    auto fail = [&rows](bool warns) {
        if (warns)
            rows.warning({trafficmix::verifyShares});
        return rows;
    };

    const ShareEntryPattern pattern = shareEntryPattern(mix);
    if (!computable(pattern, order))
        return fail(pattern == ShareEntryPattern::NoLargeShare && order.computesTrailerAsLarge);

    if (order.sharesFirst) {
        if (!sharesPassValueTest(mix, pattern))
            return fail(order.warnsOnShares);
    } else {
        if (!roadBoxesFilled(mix))
            return rows;
        if (!sharesPassValueTest(mix, pattern) || !roadBoxesPassValueTest(mix))
            return fail(order.warnsOnShares);
    }

    const ShareSum sum = checkShareSum(mix, pattern, rows);
    if (sum.outcome == ShareSumOutcome::OtherSum)
        return rows;
    // Only shares at the edge of the double range sum beyond it.
    if (sum.outcome == ShareSumOutcome::NotFinite)
        return fail(order.warnsOnShares);

    if (order.sharesFirst) {
        if (!roadBoxesFilled(mix))
            return rows;
        if (!roadBoxesPassValueTest(mix))
            return fail(order.warnsOnOtherValues);
    }

    // Figures at the edge of the double range pass every test and still carry
    // a volume, a speed or a level beyond it: refused as a value that fails
    // its test, before any row is written.
    const ModelRun run = runModel(mix, pattern);
    if (!run.finite)
        return fail(order.warnsOnOtherValues);
    writeModelRun(rows, mix, run, pattern == ShareEntryPattern::FourClasses || order.echoesEveryClass);
    return rows;
}

} // namespace vellacor
