#include "gasboiler.h"

#include "boilermatch.h"

namespace vellacor {

namespace {
// Nm3 of industrial flue gas per 10^4 m3 of natural gas burnt, at every level.
constexpr double gasBoilerFlueGasFactor = 107753;
} // namespace

ResultRows gasBoilerRows(const GasBoilerInput& input)
{
    ResultRows rows;
    if (!input.level)
        return rows;
    const auto passed = passedBoilerParameters(naturalGasMatchCheck, input.ratedOutputText, input.gasAmountText,
                                               input.operatingHoursText, rows);
    if (!passed)
        return rows;
    const double g = passed->amount;
    const double f = input.level->factor;
    // G is in 10^4 m3: the flue gas in Nm3 over 10^4, the NOx in kg over 10^3,
    // the concentration in mg (kg × 10^6) per Nm3 of flue gas.
    writeBoilerEmissions(rows, g * gasBoilerFlueGasFactor / 10000, f * g / 1000,
                         (f * g * 1e6) / (g * gasBoilerFlueGasFactor), {input.level->levelLine.toString()});
    return rows;
}

} // namespace vellacor
