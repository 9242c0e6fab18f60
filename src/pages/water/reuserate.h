#pragma once

#include "resultrows.h"

#include <QString>

namespace vellacor {

// The share of the treated wastewater that is not discharged.
enum class ReuseCase { Full, None, Partial, Invalid };

struct ReuseRate {
    ReuseCase kind = ReuseCase::Invalid;
    double percent = 0.0;
};

ReuseRate reuseRate(bool bothNumeric, double treated, double discharged);

// What the page's boxes and their labels show.
struct ReuseRateInput {
    QString treatedCaption;
    QString treatedText;
    QString treatedUnit;
    QString dischargedCaption;
    QString dischargedText;
    QString dischargedUnit;
};

// The rows of the results list; none while a box is empty.
ResultRows reuseRateRows(const ReuseRateInput& input);

} // namespace vellacor
