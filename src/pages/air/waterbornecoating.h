#pragma once

#include "labeledbox.h"
#include "resultrows.h"

#include <QString>

namespace vellacor {

// What the waterborne coating page shows: its mode (position 0 a single
// component, 1 two components by volume ratio) and its boxes with their labels.
struct WaterborneCoatingInput {
    int mode = 0;
    QString modeCaption;
    QString modeEntry;
    LabeledBox voc1, water1, density1;
    LabeledBox voc2, water2, density2;
    QString ratioCaption;
    QString part1;
    QString ratioSeparator;
    QString part2;
};

// The rows of the results list: none while a box the mode needs is empty (or,
// with one component, not numeric), the one-row warning for values that fail
// or whose water fills the coating's volume, else the echo and the VOC content
// with the water deducted.
ResultRows waterborneCoatingRows(const WaterborneCoatingInput& input);

} // namespace vellacor
