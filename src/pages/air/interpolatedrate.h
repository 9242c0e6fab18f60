#pragma once

#include "resultrows.h"

#include <QString>

namespace vellacor {

// What the interpolation page's five boxes show: the two tabulated stacks
// (h1, a1) and (h2, a2) and the target height h′.
struct InterpolatedRateInput {
    QString lowerHeightText;
    QString lowerRateText;
    QString upperHeightText;
    QString upperRateText;
    QString targetHeightText;
};

// The allowable rate a′ of a stack between two tabulated heights, read off the
// line through the two tabulated stacks; none while a box is empty.
ResultRows interpolatedRateRows(const InterpolatedRateInput& input);

} // namespace vellacor
