#pragma once

#include "resultrows.h"

#include <QString>

namespace vellacor {

// What the page's boxes and their captions show.
struct FuelRateInput {
    QString powerCaption;
    QString powerText;
    QString dieselCaption;
    QString dieselText;
    QString hoursCaption;
    QString hoursText;
};

// The rows of the results list: the echo with the diesel volume, the fuel
// consumption rate and, when the rate as shown lies outside 190 to 220 g/kWh,
// the advice to check it. None while a box is empty.
ResultRows fuelRateRows(const FuelRateInput& input);

} // namespace vellacor
