/*
 * Computes the single-vehicle radiated noise of a road page from its traffic mix. The absolute
 * volume is split into hourly lane and class volumes, then turned into equivalent volumes and
 * average speeds, and finally into a level at the 7.5 m reference point with a pavement or
 * gradient correction. singleVehicleRun does the arithmetic, and sumAndCompute checks the share
 * sum and the run's finiteness before writing the echo, the intermediate lines and the levels in
 * that order. The three entry points differ in which input failures warn, which stay silent, and
 * which share patterns they accept.
 */
#include "singlevehiclenoise.h"

#include "numbers.h"
#include "tabletexts.h"

#include <cmath>
#include <initializer_list>

namespace vellacor {

namespace singlevehiclenoise {
namespace {

// The level relation a + b · lg V of each class with a speed.
struct SpeedClassRow {
    VehicleClass vehicleClass;
    double a; // dB
    double b; // dB per decade of speed
};

// Example: a small vehicle at 100 km/h gives 12.6 + 34.73 × 2 ≈ 82.06 dB before any correction.
constexpr SpeedClassRow speedClasses[] = {
    {VehicleClass::Small, 12.6, 34.73},
    {VehicleClass::Medium, 8.8, 40.48},
    {VehicleClass::Large, 22.0, 36.32},
};
// Three rows, one for each class with a speed; 汽车列车 has none.
static_assert(std::size(speedClasses) == speedClassCount);

// The row of 小型车, which takes the pavement correction while the other classes take the gradient
// one.
constexpr std::size_t smallIndex = 0;
// Average speeds scale by designSpeed ÷ 120, so a design speed of 120 leaves the formula's speed
// unchanged and 60 halves it.
constexpr double designSpeedOfReference = 120; // km/h
// A share of exactly 60 already counts as reaching the threshold.
constexpr double cementFullCorrectionShare = 60; // percent of 小型车

// The traffic group's road boxes and the lane count.
bool roadAndLaneBoxesFilled(const SingleVehicleNoiseInput& in)
{
    return roadBoxesFilled(in.mix) && !in.lanes.isEmpty();
}

bool roadAndLaneBoxesPassValueTest(const SingleVehicleNoiseInput& in)
{
    return roadBoxesPassValueTest(in.mix) && readPositiveNumber(in.lanes).has_value();
}

// Unlike singleVehicleNoiseRows and shareFirstRows, this also admits 汽车列车 standing in for an empty
// 大型车 share.
bool computable(ShareEntryPattern pattern)
{
    return pattern == ShareEntryPattern::FourClasses || pattern == ShareEntryPattern::ThreeClasses ||
           pattern == ShareEntryPattern::TrailerAsLarge;
}

bool isFinite(const DayNight& v) { return std::isfinite(v.day) && std::isfinite(v.night); }

// The check runs before any row is written, so a refused run leaves only the warning.
bool allFinite(const SingleVehicleRun& run)
{
    if (!std::isfinite(run.absoluteVolume) || !isFinite(run.laneVolume))
        return false;
    for (std::size_t i = 0; i < speedClassCount; ++i) {
        if (!isFinite(run.classVolume[i]) || !isFinite(run.equivalentVolume[i]) || !isFinite(run.averageSpeed[i]))
            return false;
    }
    return true;
}

void addInputEchoSection(ResultRows& rows, const SingleVehicleNoiseInput& in, ShareEntryPattern pattern)
{
    const TrafficMix& mix = in.mix;
    rows.section(heading::basicInfo);
    rows.row(relativeVolumeEchoLine(mix));
    for (VehicleClass c : countedClasses(pattern)) {
        // 汽车列车 in the place of an empty 大型车 share is echoed under the 大型车 head.
        const VehicleClass head = pattern == ShareEntryPattern::TrailerAsLarge && c == VehicleClass::TruckTrailer
                                      ? VehicleClass::Large
                                      : c;
        rows.row(shareEchoLine(head, mix.vehicle(c).share, mix.vehicle(c).factor));
    }
    // The lane count is echoed with no unit.
    rows.labeledValue(lanesCaption, in.lanes, {}, End::Semicolon);
    rows.row(designSpeedEchoLine(mix));
    rows.row(dayNightEchoLine(trafficmix::ratioCaption, mix.dayRatio, mix.nightRatio, End::Semicolon));
    rows.row(dayNightEchoLine(trafficmix::hoursCaption, mix.dayHours, mix.nightHours, End::Semicolon));
    if (const GradientRow* g = tableRow(gradients, in.gradient))
        rows.row(gradientCaption + g->entry.toString() + g->echoSuffix.toString());
    if (const PavementRow* p = tableRow(pavements, in.pavement)) {
        // This must agree with pavementCorrection, which picks correctionFromSixty by the same
        // test.
        const bool fromSixty = mix.share(VehicleClass::Small) >= cementFullCorrectionShare;
        rows.row(pavementCaption + p->entry.toString() + (fromSixty ? p->echoSuffixFromSixty : p->echoSuffix).toString());
    }
}

void addTrafficVolumeLines(ResultRows& rows, const SingleVehicleRun& run)
{
    rows.section(u"中间变量");
    rows.row(QStringLiteral("绝对交通量：") + formatFixed(run.absoluteVolume, "0") + QStringLiteral(" 辆/日；"));
    constexpr QStringView daySuffix = u" 辆/小时(昼)，", nightSuffix = u" 辆/小时(夜)；";
    // Writes three lines, one per class with a speed, then the lane line; 汽车列车 gets no hourly
    // volume line.
    for (std::size_t i = 0; i < speedClassCount; ++i)
        rows.row(formatClassPairLine(vehicleClassRow(speedClasses[i].vehicleClass).volumeHead,
                                     run.classVolume[i].day, run.classVolume[i].night, "0", daySuffix, nightSuffix));
    rows.row(formatClassPairLine(u"单车道车流量：", run.laneVolume.day, run.laneVolume.night, "0", daySuffix,
                                 nightSuffix));
}

void addAverageSpeedLines(ResultRows& rows, const SingleVehicleRun& run)
{
    for (std::size_t i = 0; i < speedClassCount; ++i)
        rows.row(classSpeedLine(speedClasses[i].vehicleClass, run.averageSpeed[i].day, run.averageSpeed[i].night));
}

void addRadiatedLevelSection(ResultRows& rows, const SingleVehicleNoiseInput& in, const SingleVehicleRun& run)
{
    rows.section(u"7.5 m 处参考点的单车行驶辐射噪声级");
    const std::optional<int> pavement = pavementCorrection(in.pavement, in.mix.share(VehicleClass::Small));
    const std::optional<int> gradient = gradientCorrection(in.gradient);
    for (std::size_t i = 0; i < speedClassCount; ++i) {
        const std::optional<int> correction = i == smallIndex ? pavement : gradient;
        // A pavement or gradient position with no table row drops only that class's line, and the
        // section head stays.
        if (!correction)
            continue;
        const SpeedClassRow& row = speedClasses[i];
        // The correction joins the unrounded level; only the sum is rounded.
        auto level = [&](double speed) { return referenceRadiatedLevel(row.vehicleClass, speed) + *correction; };
        rows.row(classLevelLine(row.vehicleClass, level(run.averageSpeed[i].day), level(run.averageSpeed[i].night)));
    }
}

// From the share sum on, the part every recompute shares. Figures at the edge
// of the double range pass every test and still carry a volume or a speed
// beyond it: refused before any row is written.
void sumAndCompute(ResultRows& rows, const SingleVehicleNoiseInput& in, ShareEntryPattern pattern, bool sharesFirst)
{
    // OtherSum ends the run with whatever checkShareSum has put in rows.
    const ShareSum sum = checkShareSum(in.mix, pattern, rows);
    if (sum.outcome == ShareSumOutcome::OtherSum)
        return;
    // Only shares at the edge of the double range sum beyond it.
    if (sum.outcome == ShareSumOutcome::NotFinite) {
        rows.warning({trafficmix::verifyShares});
        return;
    }
    // Only the share-first recomputes test the road and lane boxes here, and their failure is
    // silent; singleVehicleNoiseRows has already tested them.
    if (sharesFirst && (!roadAndLaneBoxesFilled(in) || !roadAndLaneBoxesPassValueTest(in)))
        return;

    const SingleVehicleRun run = singleVehicleRun(in, pattern);
    if (!allFinite(run)) {
        rows.warning({message::verifyAndRetype});
        return;
    }
    // The echo and the intermediate lines are written even when the speed check below then fails.
    addInputEchoSection(rows, in, pattern);
    addTrafficVolumeLines(rows, run);
    addAverageSpeedLines(rows, run);
    // The speed warning follows the sections above, after their empty row.
    if (!checkAverageSpeeds(run)) {
        rows.warning({message::verifyAndRetype});
        return;
    }
    addRadiatedLevelSection(rows, in, run);
}

// The share-first order of the share boxes' recomputes: the shares tested
// (a failure warns) and summed before the other boxes are looked at, whose
// failures are silent.
ResultRows sharesFirstRows(const SingleVehicleNoiseInput& in, ShareEntryPattern pattern, ZeroLargeShare zeroLarge)
{
    ResultRows rows;
    // zeroLarge decides whether a 大型车 share of 0 passes.
    if (!sharesPassValueTest(in.mix, pattern, zeroLarge)) {
        rows.warning({trafficmix::verifyShares});
        return rows;
    }
    sumAndCompute(rows, in, pattern, true);
    return rows;
}

} // namespace
} // namespace singlevehiclenoise

// Example: 12000 vehicles a day, a ratio of 3 : 1, 2 lanes and 16 day hours give 12000 × 3 ÷ 4 ÷ 2
// ÷ 16 = 281.25 an hour by day. The night, with 1 part over 8 hours, gives 187.5.
double laneHourlyVolume(double absoluteVolume, double periodPart, double dayPart, double nightPart, double lanes,
                        double periodHours)
{
    return absoluteVolume * periodPart / (dayPart + nightPart) / lanes / periodHours;
}

// Example: a lane volume of 281.25, a share of 60 and m = 1.5 give 281.25 × (0.6 + 1.5 × 0.4) =
// 337.5.
double equivalentLaneVolume(double laneVolume, double sharePercent, double m)
{
    const double eta = sharePercent / 100;
    return laneVolume * (eta + m * (1 - eta));
}

double classAverageSpeed(double equivalentVolume, const SpeedCoefficients& k, double designSpeed)
{
    const double u = equivalentVolume;
    // When k3 · u equals c the reciprocal is infinite, and the result then fails allFinite in
    // sumAndCompute.
    return (k.k1 * u + k.k2 + 1 / (k.k3 * u - k.c)) * designSpeed / singlevehiclenoise::designSpeedOfReference;
}

double referenceRadiatedLevel(VehicleClass c, double speed)
{
    for (const singlevehiclenoise::SpeedClassRow& row : singlevehiclenoise::speedClasses) {
        // b × ln V first, then the division by ln 10, then a.
        if (row.vehicleClass == c)
            return commonLog(speed, row.b) + row.a;
    }
    // 汽车列车 has no level of its own.
    return std::nan("");
}

std::optional<int> gradientCorrection(int position)
{
    if (const GradientRow* row = tableRow(gradients, position))
        return row->correction;
    return std::nullopt;
}

std::optional<int> pavementCorrection(int position, double smallShare)
{
    if (const PavementRow* row = tableRow(pavements, position))
        return smallShare >= singlevehiclenoise::cementFullCorrectionShare ? row->correctionFromSixty : row->correction;
    return std::nullopt;
}

SingleVehicleRun singleVehicleRun(const SingleVehicleNoiseInput& input, ShareEntryPattern pattern)
{
    const TrafficMix& mix = input.mix;
    SingleVehicleRun run;
    run.absoluteVolume = absoluteTrafficVolume(mix, pattern);
    // The day and night parts enter only as a ratio, so 3 : 1 and 75 : 25 split the volume alike.
    const double dayPart = parseValue(mix.dayRatio), nightPart = parseValue(mix.nightRatio);
    const double lanes = parseValue(input.lanes);
    // The period's own part goes in as periodPart, and the two parts together form the divisor.
    run.laneVolume.day =
        laneHourlyVolume(run.absoluteVolume, dayPart, dayPart, nightPart, lanes, parseValue(mix.dayHours));
    run.laneVolume.night =
        laneHourlyVolume(run.absoluteVolume, nightPart, dayPart, nightPart, lanes, parseValue(mix.nightHours));
    const double designSpeed = parseValue(mix.designSpeed);
    for (std::size_t i = 0; i < speedClassCount; ++i) {
        // Index i must name the same class in speedCoefficients and speedClasses, since the rows
        // written later label run's entries by speedClasses.
        const SpeedCoefficients& k = speedCoefficients[i];
        // The class's own share box alone: 汽车列车 reaches the speeds only
        // through the absolute volume, and an empty 大型车 box counts 0.
        const double share = mix.share(k.vehicleClass);
        run.classVolume[i] = {hourlyClassVolume(mix, run.absoluteVolume, k.vehicleClass, TrafficPeriod::Day),
                              hourlyClassVolume(mix, run.absoluteVolume, k.vehicleClass, TrafficPeriod::Night)};
        run.equivalentVolume[i] = {equivalentLaneVolume(run.laneVolume.day, share, k.m),
                                   equivalentLaneVolume(run.laneVolume.night, share, k.m)};
    }
    // A separate pass after all equivalent volumes are known; each speed uses only its own class's
    // volume and coefficients.
    for (std::size_t i = 0; i < speedClassCount; ++i)
        run.averageSpeed[i] = {classAverageSpeed(run.equivalentVolume[i].day, speedCoefficients[i], designSpeed),
                               classAverageSpeed(run.equivalentVolume[i].night, speedCoefficients[i], designSpeed)};
    return run;
}

bool checkAverageSpeeds(const SingleVehicleRun& run)
{
    for (const DayNight& v : run.averageSpeed) {
        // Written so that a speed that is no number fails too.
        if (!(v.day > 0) || !(v.night > 0))
            return false;
    }
    return true;
}

ResultRows singleVehicleNoiseRows(const SingleVehicleNoiseInput& input, bool warnOnInvalidInput)
{
    using namespace singlevehiclenoise;
    ResultRows rows;
    const ShareEntryPattern pattern = shareEntryPattern(input.mix);
    // A missing road or lane box, or a pattern other than four or three classes, leaves the list
    // empty with no warning.
    if (!roadAndLaneBoxesFilled(input) ||
        (pattern != ShareEntryPattern::FourClasses && pattern != ShareEntryPattern::ThreeClasses))
        return rows;
    // The warning is optional here, so the same failure can be silent for one caller and warn for
    // another.
    if (!sharesPassValueTest(input.mix, pattern) || !roadAndLaneBoxesPassValueTest(input)) {
        if (warnOnInvalidInput)
            rows.warning({trafficmix::verifyShares});
        return rows;
    }
    // The flag is false because the road and lane boxes were tested just above.
    sumAndCompute(rows, input, pattern, false);
    return rows;
}

ResultRows shareFirstRows(const SingleVehicleNoiseInput& input, VehicleClass ownBox)
{
    using namespace singlevehiclenoise;
    const ShareEntryPattern pattern = shareEntryPattern(input.mix);
    if (pattern != ShareEntryPattern::FourClasses && pattern != ShareEntryPattern::ThreeClasses) {
        ResultRows rows;
        // Under a pattern it cannot compute, this warns only when its own share box is the empty
        // one.
        if (input.mix.vehicle(ownBox).share.isEmpty())
            rows.warning({trafficmix::verifyShares});
        return rows;
    }
    // A 大型车 share of 0 is accepted here but refused by largeShareRows.
    return sharesFirstRows(input, pattern, ZeroLargeShare::Accepted);
}

ResultRows largeShareRows(const SingleVehicleNoiseInput& input)
{
    using namespace singlevehiclenoise;
    const ShareEntryPattern pattern = shareEntryPattern(input.mix);
    if (!computable(pattern)) {
        ResultRows rows;
        // Of the patterns it cannot compute, only NoLargeShare warns; the rest stay silent.
        if (pattern == ShareEntryPattern::NoLargeShare)
            rows.warning({trafficmix::verifyShares});
        return rows;
    }
    return sharesFirstRows(input, pattern, ZeroLargeShare::Refused);
}

} // namespace vellacor
