/*
 * Classifies which share boxes were filled, then uses that pattern to pick the counted classes
 * that the share test, the share sum and the absolute volume all loop over, so those three must be
 * given the same pattern to agree. From the absolute volume, hourlyClassVolume splits traffic by
 * period ratio, class share and hours, with flowShare folding 汽车列车 into 大型车. The remaining
 * functions build echo and result rows from the box texts and test the road boxes. Every function
 * reparses the texts it needs on each call and keeps no state.
 */
#include "trafficmix.h"

#include <cmath>

namespace vellacor {

namespace trafficmix {
namespace {
// countedClasses returns spans over these arrays, which have static storage, so the spans stay
// valid after it returns.
constexpr VehicleClass fourClasses[] = {VehicleClass::Small, VehicleClass::Medium, VehicleClass::Large,
                                        VehicleClass::TruckTrailer};
constexpr VehicleClass threeClasses[] = {VehicleClass::Small, VehicleClass::Medium, VehicleClass::Large};
// 汽车列车 takes the third place, where 大型车 stands in the other lists.
constexpr VehicleClass trailerAsLargeClasses[] = {VehicleClass::Small, VehicleClass::Medium,
                                                  VehicleClass::TruckTrailer};

// A share sum this close to 100 is 100: typed shares carry decimal fractions
// that a double holds only approximately.
constexpr double shareSumTolerance = 1e-9;

// Any text counts as filled, even text that is not a number; its value is judged later by
// sharesPassValueTest.
bool filled(const TrafficMix& mix, VehicleClass c) { return !mix.vehicle(c).share.isEmpty(); }
} // namespace
} // namespace trafficmix

double TrafficMix::share(VehicleClass c) const { return parseValue(vehicle(c).share); }

double TrafficMix::factor(VehicleClass c) const { return parseValue(vehicle(c).factor); }

ShareEntryPattern shareEntryPattern(const TrafficMix& mix)
{
    using trafficmix::filled;
    const bool small = filled(mix, VehicleClass::Small), medium = filled(mix, VehicleClass::Medium);
    const bool large = filled(mix, VehicleClass::Large), trailer = filled(mix, VehicleClass::TruckTrailer);
    // This test comes first, so 大型车 and 汽车列车 both empty gives NoLargeShare even when 小型车 or 中型车 is
    // also empty, never Incomplete.
    if (!large && !trailer)
        return ShareEntryPattern::NoLargeShare;
    if (!small || !medium)
        return ShareEntryPattern::Incomplete;
    if (large && trailer)
        return ShareEntryPattern::FourClasses;
    return large ? ShareEntryPattern::ThreeClasses : ShareEntryPattern::TrailerAsLarge;
}

std::span<const VehicleClass> countedClasses(ShareEntryPattern pattern)
{
    switch (pattern) {
    case ShareEntryPattern::FourClasses:
        return trafficmix::fourClasses;
    case ShareEntryPattern::ThreeClasses:
        return trafficmix::threeClasses;
    case ShareEntryPattern::TrailerAsLarge:
        return trafficmix::trailerAsLargeClasses;
    // NoLargeShare and Incomplete give an empty span, and callers read that emptiness as a pattern
    // that cannot be computed.
    default:
        return {};
    }
}

bool sharesPassValueTest(const TrafficMix& mix, ShareEntryPattern pattern, ZeroLargeShare zeroLarge)
{
    const std::span<const VehicleClass> counted = countedClasses(pattern);
    if (counted.empty())
        return false;
    // Only the counted boxes must be numbers; an uncounted empty box reads 0 in the parses below.
    for (VehicleClass c : counted) {
        if (!isNumericText(mix.vehicle(c).share))
            return false;
    }
    const double small = mix.share(VehicleClass::Small), medium = mix.share(VehicleClass::Medium);
    const double large = mix.share(VehicleClass::Large), trailer = mix.share(VehicleClass::TruckTrailer);
    // Written as a negation, so a NaN share fails as well.
    if (!(small > 0 && medium > 0))
        return false;
    switch (pattern) {
    case ShareEntryPattern::FourClasses:
        // 大型车 0 with 汽车列车 5 passes; both 0 fails.
        return large >= 0 && trailer >= 0 && large + trailer > 0;
    case ShareEntryPattern::ThreeClasses:
        return zeroLarge == ZeroLargeShare::Accepted ? large >= 0 : large > 0;
    default:
        // Only TrailerAsLarge reaches here, since the empty patterns returned above.
        return trailer > 0;
    }
}

ShareSum checkShareSum(const TrafficMix& mix, ShareEntryPattern pattern, ResultRows& rows)
{
    ShareSum sum;
    for (VehicleClass c : countedClasses(pattern))
        sum.value += mix.share(c);
    if (!std::isfinite(sum.value)) {
        sum.outcome = ShareSumOutcome::NotFinite;
    } else if (std::abs(sum.value - trafficmix::requiredShareSum) <= trafficmix::shareSumTolerance) {
        sum.outcome = ShareSumOutcome::Hundred;
    } else {
        sum.outcome = ShareSumOutcome::OtherSum;
        // The sum is shown in general form, unrounded, ahead of the request to verify the shares.
        rows.warning({QStringLiteral("各车型比例之和：") + formatGeneral(sum.value) + QStringLiteral(" % ；"),
                      trafficmix::verifyShares});
    }
    return sum;
}

double absoluteTrafficVolume(const TrafficMix& mix, ShareEntryPattern pattern)
{
    double pcuShares = 0;
    for (VehicleClass c : countedClasses(pattern))
        pcuShares += mix.share(c) * mix.factor(c);
    // With relative volume 1000 and shares 60, 30, 10 at factors 1, 1.5, 2.5, the divisor is 60 +
    // 45 + 25 = 130, so N = 100000 / 130 ≈ 769.2 vehicles per day.
    return (parseValue(mix.relativeVolume) * 100) / pcuShares;
}

double flowShare(const TrafficMix& mix, VehicleClass c)
{
    switch (c) {
    case VehicleClass::Large:
        // On FourClasses, the 汽车列车 vehicles are counted in the 大型车 hourly flow, which is why 汽车列车
        // gets 0 below.
        return mix.share(VehicleClass::Large) + mix.share(VehicleClass::TruckTrailer);
    case VehicleClass::TruckTrailer:
        return 0;
    default:
        return mix.share(c);
    }
}

double hourlyClassVolume(double absoluteVolume, double periodPart, double dayPart, double nightPart, double share,
                         double periodHours)
{
    // With N 1000, parts 3:1, share 60 and 16 hours: 1000 × 3 = 3000, / 4 = 750, × 60 = 45000, /
    // 100 = 450, / 16 = 28.125 vehicles per hour.
    return absoluteVolume * periodPart / (dayPart + nightPart) * share / 100 / periodHours;
}

double hourlyClassVolume(const TrafficMix& mix, double absoluteVolume, VehicleClass c, TrafficPeriod period)
{
    // The night hours come from the greyed night box, so that box must be refreshed from the day
    // hours before a night volume is taken.
    const double dayPart = parseValue(mix.dayRatio), nightPart = parseValue(mix.nightRatio);
    const bool day = period == TrafficPeriod::Day;
    return hourlyClassVolume(absoluteVolume, day ? dayPart : nightPart, dayPart, nightPart, flowShare(mix, c),
                             parseValue(day ? mix.dayHours : mix.nightHours));
}

QString relativeVolumeEchoLine(const TrafficMix& mix)
{
    return labeledValueLine(trafficmix::relativeVolumeCaption, mix.relativeVolume, trafficmix::relativeVolumeUnit,
                            End::Semicolon);
}

QString shareEchoLine(VehicleClass head, QStringView share, QStringView factor)
{
    // The head comes from the class passed in, which may differ from the class whose texts are
    // echoed.
    QString line = vehicleClassRow(head).shareHead.toString();
    line.append(share).append(QStringLiteral("% ，车辆折算系数 ")).append(factor).append(endText(End::Semicolon));
    return line;
}

QString shareEchoLine(const TrafficMix& mix, VehicleClass c)
{
    return shareEchoLine(c, mix.vehicle(c).share, mix.vehicle(c).factor);
}

QString designSpeedEchoLine(const TrafficMix& mix)
{
    return labeledValueLine(trafficmix::designSpeedCaption, mix.designSpeed, trafficmix::designSpeedUnit,
                            End::Semicolon);
}

QString dayNightEchoLine(QStringView caption, QStringView day, QStringView night, End end)
{
    QString line = caption.toString();
    line.append(day).append(QStringLiteral(" : ")).append(night).append(endText(end));
    return line;
}

void addTrafficMixEchoLines(ResultRows& rows, const TrafficMix& mix, bool truckTrailerLine)
{
    rows.row(relativeVolumeEchoLine(mix));
    // Rows follow the table order of vehicleClasses; the 汽车列车 row is skipped unless
    // truckTrailerLine is set.
    for (const VehicleClassRow& row : vehicleClasses) {
        if (row.vehicleClass != VehicleClass::TruckTrailer || truckTrailerLine)
            rows.row(shareEchoLine(mix, row.vehicleClass));
    }
    rows.row(designSpeedEchoLine(mix));
    rows.row(dayNightEchoLine(trafficmix::ratioCaption, mix.dayRatio, mix.nightRatio, End::Semicolon));
    rows.row(dayNightEchoLine(trafficmix::hoursCaption, mix.dayHours, mix.nightHours, End::FullStop));
}

QString formatClassPairLine(QStringView label, double day, double night, FixedPattern pattern, QStringView daySuffix,
                            QStringView nightSuffix)
{
    QString line = label.toString();
    line.append(formatFixed(day, pattern)).append(daySuffix).append(formatFixed(night, pattern)).append(nightSuffix);
    return line;
}

QString classSpeedLine(VehicleClass c, double day, double night)
{
    // 大型车 is the last class with a speed, so its row ends the list with a full stop.
    const bool last = c == VehicleClass::Large;
    return formatClassPairLine(vehicleClassRow(c).speedHead, day, night, "0.000", u" km/h(昼)，",
                               last ? u" km/h(夜)。" : u" km/h(夜)；");
}

QString classLevelLine(VehicleClass c, double day, double night)
{
    const bool last = c == VehicleClass::Large;
    return formatClassPairLine(vehicleClassRow(c).caption, day, night, "0.0", u" dB(昼)，",
                               last ? u" dB(夜)。" : u" dB(夜)；");
}

bool isValidDayHours(QStringView dayHours)
{
    if (!isNumericText(dayHours))
        return false;
    const double d = parseValue(dayHours);
    // Both bounds are strict: 0 and 24 fail, while 23.9 passes.
    return d > 0 && d < trafficmix::hoursPerDay;
}

bool roadBoxesFilled(const TrafficMix& mix)
{
    // The night hours are left out because they are derived from the day hours; the shares are
    // tested elsewhere.
    for (const QString* text : {&mix.relativeVolume, &mix.designSpeed, &mix.dayRatio, &mix.nightRatio, &mix.dayHours})
        if (text->isEmpty())
            return false;
    return true;
}

bool roadBoxesPassValueTest(const TrafficMix& mix)
{
    // The day hours are left out of this loop because they have an upper bound of their own,
    // checked by isValidDayHours.
    for (const QString* text : {&mix.relativeVolume, &mix.designSpeed, &mix.dayRatio, &mix.nightRatio})
        if (!readPositiveNumber(*text))
            return false;
    return isValidDayHours(mix.dayHours);
}

QString nightHoursFromDayHours(QStringView dayHours)
{
    // For invalid day hours, the box shows the hint instead of a number.
    return isValidDayHours(dayHours) ? formatGeneral(trafficmix::hoursPerDay - parseValue(dayHours)) : trafficmix::nightHint;
}

} // namespace vellacor
