#pragma once

// The average radiated noise level of small, medium and large vehicles at the
// 7.5 m reference point by the 1996 road traffic noise model of the Ministry
// of Transport (JTJ 005-96), on the traffic mix of the 1996 page.

#include "resultrows.h"
#include "trafficmix.h"

namespace vellacor {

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
