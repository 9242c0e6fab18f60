#pragma once

#include "resultrows.h"

#include <QString>

namespace vellacor {

// The diameters (m) between which a stack carrying the flow Q (m3/h) leaves
// at 20 and at 15 m/s, on a grid of 0.0001 m: the smaller first.
struct DiameterRange {
    double lower;
    double upper;
};
DiameterRange advisedDiameterRange(double flow);

// What the page's two boxes and their caption labels show.
struct OutletDiameterInput {
    QString diameterCaption;
    QString diameterText;
    QString flowCaption;
    QString flowText;
};

// The outlet area and velocity, judged against 15～20 m/s (GB 50019-2015)
// with the advised diameters when outside it; none while a box is empty.
ResultRows outletDiameterRows(const OutletDiameterInput& input);

} // namespace vellacor
