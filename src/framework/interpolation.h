#pragma once

namespace vellacor {

// The value at x on the straight line through (x1, y1) and (x2, y2), in the
// order the standards' tables are read by hand: the two differences, their
// product, the quotient by x2 - x1, then y1 added. The order shows in the
// last digits (a tabulated value minus its neighbour is the double
// difference, 0.001 - 0.0008 = 0.00019999999999999998), so it stays as it is.
// Nothing is guarded: the callers pass x1 != x2.
constexpr double interpolateLinear(double x, double x1, double y1, double x2, double y2)
{
    return ((x - x1) * (y2 - y1)) / (x2 - x1) + y1;
}

} // namespace vellacor
