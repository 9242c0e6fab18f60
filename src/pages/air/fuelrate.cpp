#include "fuelrate.h"

#include "conversions/fueldensity.h"
#include "numbers.h"

#include <cmath>

namespace vellacor {

namespace {
// The usual specific fuel consumption of a diesel generator, g/kWh.
constexpr double leastUsualFuelRate = 190;
constexpr double mostUsualFuelRate = 220;
} // namespace

ResultRows fuelRateRows(const FuelRateInput& input)
{
    ResultRows rows;
    if (input.powerText.isEmpty() || input.dieselText.isEmpty() || input.hoursText.isEmpty())
        return rows;
    const auto p = readPositiveNumber(input.powerText);
    const auto d = readPositiveNumber(input.dieselText);
    const auto h = readPositiveNumber(input.hoursText);
    if (!p || !d || !h) {
        rows.warning({message::verifyAndRetype});
        return rows;
    }
    const double litres = *d * 1000 / lightDieselDensity;
    // Tonnes to kilograms to grams, per hour, per kW, in that order.
    const double rate = *d * 1000 * 1000 / *h / *p;
    if (!std::isfinite(litres) || !std::isfinite(rate)) {
        rows.warning({message::verifyAndRetype});
        return rows;
    }
    rows.section(heading::basicSituation);
    rows.labeledValue(input.powerCaption, input.powerText, {}, End::Semicolon);
    rows.row(input.dieselCaption + input.dieselText + QStringLiteral(" ，折合体积为：") + formatFixed(litres, "0") +
             QStringLiteral(" L ；"));
    rows.labeledValue(input.hoursCaption, input.hoursText, {}, End::FullStop);
    rows.section(heading::results);
    rows.row(QStringLiteral("燃油消耗率：") + formatFixed(rate, "0") + QStringLiteral(" g/kWh 。"));
    // The rate as the row shows it: 189.5 shows 190 and is usual.
    const double shown = displayedValue(rate, "0");
    if (shown < leastUsualFuelRate || shown > mostUsualFuelRate)
        rows.advice({QStringLiteral("燃油消耗率不在 [190 , 220] g/kWh 区间内；"),
                     QStringLiteral("需根据设备说明书进一步核实燃油消耗率。")});
    return rows;
}

} // namespace vellacor
