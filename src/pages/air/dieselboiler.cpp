/*
 * Turns a diesel boiler's rated output, diesel amount and hours into result rows.
 * passedBoilerParameters checks the three boxes and either leaves its own rows or hands back the
 * amount. The chosen option of each NOx stage is then looked up in dieselNoxControls, and flue
 * gas, NOx and concentration follow from the amount through the per-tonne factors. The
 * compile-time check below guarantees that the lookup always has a row to return.
 */
#include "dieselboiler.h"

#include "boilermatch.h"

namespace vellacor {

namespace {
// Per tonne of diesel burnt: kg of NOx produced and Nm3 of flue gas.
constexpr double dieselNoxFactor = 3.03;
constexpr double dieselFlueGasFactor = 17804;

// Exactly one row with chosen below 0 per stage is required, because dieselNoxControl dereferences
// that row with no null check.
constexpr bool everyStageHasOneRowOfNeither()
{
    for (const NoxStage stage : {NoxStage::SourceReduction, NoxStage::EndTreatment}) {
        int count = 0;
        for (const DieselNoxControl& row : dieselNoxControls)
            count += row.stage == stage && row.chosen < 0;
        if (count != 1)
            return false;
    }
    return true;
}
static_assert(everyStageHasOneRowOfNeither());
} // namespace

// An exact match wins. Any other position, such as 5 or -2, falls back to the stage's row of
// neither.
const DieselNoxControl& dieselNoxControl(NoxStage stage, int chosen)
{
    const DieselNoxControl* neither = nullptr;
    for (const DieselNoxControl& row : dieselNoxControls) {
        if (row.stage != stage)
            continue;
        if (row.chosen == chosen)
            return row;
        if (row.chosen < 0)
            neither = &row;
    }
    return *neither;
}

ResultRows dieselBoilerRows(const DieselBoilerInput& input)
{
    ResultRows rows;
    const auto passed = passedBoilerParameters(dieselMatchCheck, input.ratedOutputText, input.dieselAmountText,
                                               input.operatingHoursText, rows);
    // On a failing input the rows already hold whatever the check wrote.
    if (!passed)
        return rows;
    const double d = passed->amount;
    const DieselNoxControl& source = dieselNoxControl(NoxStage::SourceReduction, input.sourceReduction);
    const DieselNoxControl& end = dieselNoxControl(NoxStage::EndTreatment, input.endTreatment);
    const double sr = source.rate;
    // The amount cancels out of the concentration. With sr 0.2 and er 0.8 it is 3.03 × 0.16 × 10^6
    // / 17804 ≈ 27.2 for any d.
    const double er = end.rate;
    // The stages take their shares off the NOx produced one after the other.
    writeBoilerEmissions(rows, d * dieselFlueGasFactor / 10000, d * dieselNoxFactor * (1 - sr) * (1 - er) / 1000,
                         d * dieselNoxFactor * (1 - sr) * (1 - er) * 1e6 / (d * dieselFlueGasFactor),
                         {source.resultsText.toString(), end.resultsText.toString()});
    return rows;
}

} // namespace vellacor
