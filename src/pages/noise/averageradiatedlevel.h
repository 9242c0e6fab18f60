#pragma once

// The average radiated noise level of small, medium and large vehicles at the
// 7.5 m reference point by the 1996 road traffic noise model of the Ministry
// of Transport (JTJ 005-96), on the traffic mix of the 1996 page.

#include "resultrows.h"
#include "trafficmix.h"

#include <cmath>

namespace vellacor {

// The constants of the model.
namespace averageradiatedlevel {

// The day speed of 小型车 or 中型车 in km/h, before the 小型车 share
// correction: coefficient × (hourly volume)^exponent × design speed / 120,
// the power first.
struct SpeedRelation {
    double coefficient;
    double exponent;

    double daySpeed(double hourlyVolume, double designSpeed) const;
};

inline constexpr double designSpeedOfReference = 120; // km/h
inline constexpr SpeedRelation smallSpeedRelation{237, -0.1602};
inline constexpr SpeedRelation mediumSpeedRelation{212, -0.1747};

// Below this 小型车 share, in %, the 小型车 speed takes a power of the base.
inline constexpr double correctedBelowSmallShare = 50;
inline constexpr double speedCorrectionBase = 0.7;
inline constexpr double largeToMediumSpeed = 0.8;
inline constexpr double nightToDaySpeed = 0.8;

// The classes with an hourly volume, a speed and a level of their own, with
// the level a + b × speed of each.
struct RadiatedClassRow {
    VehicleClass vehicleClass;
    double a;
    double b;
};

inline constexpr RadiatedClassRow radiatedClasses[] = {
    {VehicleClass::Small, 59.3, 0.23},
    {VehicleClass::Medium, 62.3, 0.32},
    {VehicleClass::Large, 77.2, 0.18},
};

// The hourly volumes by day, vehicles per hour, that the model admits, both bounds included.
struct VolumeRange {
    double min;
    double max;

    constexpr bool admits(double volume) const { return volume >= min && volume <= max; }
};

inline constexpr VolumeRange smallVolumeRange{70, 3000};
inline constexpr VolumeRange mediumVolumeRange{25, 2000};

inline double SpeedRelation::daySpeed(double hourlyVolume, double designSpeed) const
{
    return coefficient * std::pow(hourlyVolume, exponent) * designSpeed / designSpeedOfReference;
}

} // namespace averageradiatedlevel

// The page's recomputes: one model run, bound to different boxes, that tests
// in another order and reports a failed test in its own way.
enum class RadiatedLevelRecompute {
    // The relative volume: every box filled, then every value tested (a
    // failure warns), then the share sum.
    Reference,
    // The design speed, the ratio and the day hours: the reference's order,
    // but a failed value test writes nothing.
    Silent,
    // The 小型车 and 中型车 shares: the shares tested (silently) and summed
    // before any other box is looked at; the other boxes' failures silent too.
    SharesFirst,
    // The 大型车 and 汽车列车 shares: as SharesFirst, but a failed share test
    // warns, 汽车列车 in the place of an empty 大型车 share is computed, and
    // both of them empty warn.
    LargeAndTrailer,
};

// The rows of the results list after a run of the recompute given; none while
// a box it needs is empty.
ResultRows averageRadiatedLevelRows(const TrafficMix& mix, RadiatedLevelRecompute recompute);

} // namespace vellacor
