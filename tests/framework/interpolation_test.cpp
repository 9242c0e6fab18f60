#include "interpolation.h"

#include <gtest/gtest.h>

using namespace vellacor;

// Named after the file, so that its local names stay apart in a unity batch.
namespace interpolation_test {
namespace {

TEST(InterpolateLinear, ReadsTheLineThroughTwoPoints)
{
    struct Case {
        double x, x1, y1, x2, y2, y;
    };
    const Case cases[] = {
        {10, 10, 0.0012, 20, 0.0014, 0.0012}, // at x1: y1 exactly
        {25, 20, 0.0014, 30, 0.0015, 0.00145},
        {12.3, 10, 0.0012, 20, 0.0014, 0.001246},
        {200, 150, 0.8, 250, 0.9, 0.8500000000000001},
        {18, 15, 3.5, 20, 5.9, 4.94},
        // Products before quotients: y1 + (x - x1) / (x2 - x1) * (y2 - y1) gives
        // 0.0011439999999999998 and 0.0014990000000000001 here.
        {7.2, 0, 0.001, 10, 0.0012, 0.001144},
        {29.9, 20, 0.0014, 30, 0.0015, 0.001499},
        // Outside the two points it goes on along the line.
        {30, 10, 1, 20, 2, 3},
        {0, 10, 1, 20, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(interpolateLinear(c.x, c.x1, c.y1, c.x2, c.y2), c.y);
    }
    static_assert(interpolateLinear(5, 0, 0, 10, 1) == 0.5);
}

} // namespace
} // namespace interpolation_test
