#pragma once

#include "resultrows.h"

#include <QString>
#include <QStringView>

namespace vellacor {

// Whether the target stack is lower than the lowest tabulated height or
// higher than the highest one.
enum class ExtrapolationMode { Below, Above };

// A rate as the page shows it, and half of it.
struct ShownRate {
    QString rate;
    QString halfRate;
};

// A rate r below 1 with two significant digits, r being the reading of its
// eight-decimal rate text: the first non-zero decimal of that text, at place
// k, fixes the scale m = 10^k; r × m is rounded to one decimal, v, and the
// rate is v / m and the half rate (0.5 × v) / m, half of the shown rate
// unrounded (0.35 shows 0.35 and 0.175). A text without a non-zero decimal
// shows 0 for both.
ShownRate twoSignificantDigits(double rate, QStringView rateText);

// What the extrapolation page's mode and three boxes hold.
struct ExtrapolatedRateInput {
    ExtrapolationMode mode;
    QString heightText;       // the tabulated height h
    QString rateText;         // its tabulated rate a
    QString targetHeightText; // h′
};

// The allowable rate a′ = (h′ / h)² × a of a stack outside the tabulated
// heights, halved below 15 m. None while a box is empty, and none for
// figures outside the mode's range; a text that is no number warns.
ResultRows extrapolatedRateRows(const ExtrapolatedRateInput& input);

} // namespace vellacor
