#pragma once

#include "resultrows.h"

#include <QString>

namespace vellacor {

// The line of the domestic sewage factor for a per-capita daily use q
// (L/人·d): 0.8 at or below 150 and 0.9 at or above 250, judged on q as
// shown with one decimal; between them read off the line at q itself.
QString sewageFactorFromDailyUse(double dailyUse);

// What the page's boxes and their caption labels show.
struct SewageFactorInput {
    QString useCaption;
    QString useText;
    QString staffCaption;
    QString staffText;
    QString daysCaption;
    QString daysText;
};

// The rows of the results list; none while a box is empty.
ResultRows sewageFactorRows(const SewageFactorInput& input);

} // namespace vellacor
