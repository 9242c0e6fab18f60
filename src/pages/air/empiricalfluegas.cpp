/*
 * Estimates a boiler's reference flue-gas volume as a × Qnet + b, taking a and b from
 * EmpiricalFlueGasCoefficients by kind and range. Coal and biomass pick their range first by the
 * heat value and then by the volatile matter. Every other kind stays on its Always line. The rows
 * echo the inputs and then give the volume line.
 */
#include "empiricalfluegas.h"

#include "boilerfluegas.h"
#include "numbers.h"
#include "tabletexts.h"


namespace vellacor {

bool readsVolatileMatter(int kind) { return kind == 0 || kind == 1; }

// Text that is not a number gives false. Exactly 12.54 already opens the box.
bool needsVolatileMatter(QStringView heatValueText)
{
    return isNumericText(heatValueText) && parseValue(heatValueText) >= heatValueSplit;
}

// Linear scan returning the first match. A pair without a line, such as kind 2 with LowVolatile,
// gives nullptr.
const EmpiricalFlueGasCoefficient* empiricalCoefficient(int kind, EmpiricalRange range)
{
    for (const EmpiricalFlueGasCoefficient& row : EmpiricalFlueGasCoefficients) {
        if (row.kind == kind && row.range == range)
            return &row;
    }
    return nullptr;
}

ResultRows empiricalFlueGasRows(const EmpiricalFlueGasInput& input)
{
    ResultRows rows;
    const EmpiricalBoilerKind* kind = tableRow(empiricalBoilerKinds, input.kind);
    const auto heatValue = readPositiveNumber(input.heatValueText);
    // Without a known kind and a heat value that readPositiveNumber accepts, no rows are written.
    if (!kind || !heatValue)
        return rows;
    // Kinds other than coal and biomass keep Always.
    EmpiricalRange range = EmpiricalRange::Always;
    if (readsVolatileMatter(input.kind)) {
        if (*heatValue < heatValueSplit) {
            range = EmpiricalRange::LowHeatValue;
        } else {
            // The volatile matter is read only above the split, whatever the box holds below it.
            const auto volatileMatter = readPositiveNumber(input.volatileText);
            if (!volatileMatter)
                return rows;
            // Example for coal: Qnet 20 and volatile 30 give HighVolatile, so V = 0.411 × 20 +
            // 0.918 = 9.138.
            range = *volatileMatter < volatileMatterSplit ? EmpiricalRange::LowVolatile : EmpiricalRange::HighVolatile;
        }
    }
    const EmpiricalFlueGasCoefficient* line = empiricalCoefficient(input.kind, range);
    // Guards a kind and range pair with no line in the table.
    if (!line)
        return rows;
    // The slopes are below 1, so every finite heat value gives a finite volume.
    const double volume = *heatValue * line->a + line->b;

    // The heat value row ends with a semicolon only when a volatile row follows it.
    const bool withVolatile = range == EmpiricalRange::LowVolatile || range == EmpiricalRange::HighVolatile;
    rows.section(heading::basicInfo);
    rows.choice(input.kindCaption, input.kindName);
    rows.labeledValue(input.heatValueCaption, input.heatValueText, input.heatValueUnit,
                      withVolatile ? End::Semicolon : End::FullStop);
    if (withVolatile)
        rows.labeledValue(input.volatileCaption, input.volatileText, input.volatileUnit, End::FullStop);
    rows.section(heading::results);
    rows.row(QStringLiteral("本次核算采用经验公式估算法。"));
    rows.row(referenceFlueGasVolumeLine(input.kindName, volume, kind->volumeUnit));
    return rows;
}

} // namespace vellacor
