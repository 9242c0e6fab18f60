#pragma once

#include "labeledbox.h"
#include "resultrows.h"

#include <QString>

namespace vellacor {

// The level on the centre axis of a rectangular area source with the long
// side b and the short side a, at the distance r from its centre: the source
// level up to a/π, a line-source fall of 10·lg up to b/π, a point-source fall
// of 20·lg beyond. Each range includes its upper end.
double areaSourceLevel(double longSide, double shortSide, double distance, double level);

// The four boxes: long side b, short side a, distance r and level L.
struct AreaSourceInput {
    LabeledBox longSide;
    LabeledBox shortSide;
    LabeledBox distance;
    LabeledBox level;
};

// The rows of the results list: none while a box is empty or not a number;
// a warning for sides that do not satisfy b > a > 0, a distance that is not
// above 0, or a level that leaves the range of a double.
ResultRows areaSourceRows(const AreaSourceInput& input);

} // namespace vellacor
