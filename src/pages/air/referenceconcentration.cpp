/*
 * Looks up the reference oxygen row for a chosen industry and equipment in ReferenceOxygenTable,
 * and turns the page's texts into result rows. referenceConcentrationRows reads the concentration,
 * the measured value and, on the exhaust basis, the output. It converts them with the oxygen or
 * the exhaust formula, then either warns or echoes the inputs followed by the result to three
 * decimals.
 */
#include "referenceconcentration.h"

#include "numbers.h"

#include <cmath>
#include <optional>

namespace vellacor {

QStringList combustionEquipment(int industry)
{
    QStringList equipment;
    // Rows of one industry are gathered in table order, so a list position here matches the
    // equipment argument of referenceOxygen.
    for (const ReferenceOxygen& row : ReferenceOxygenTable) {
        if (row.industry == industry)
            equipment.append(row.equipment.toString());
    }
    return equipment;
}

const ReferenceOxygen* referenceOxygen(int industry, int equipment)
{
    if (equipment < 0)
        return nullptr;
    int position = 0;
    for (const ReferenceOxygen& row : ReferenceOxygenTable) {
        // position advances only on rows of the industry, so equipment counts within it: industry
        // 1, equipment 1 is 燃油锅炉 at 3.5 %.
        if (row.industry == industry && position++ == equipment)
            return &row;
    }
    return nullptr;
}

ReferenceBasis referenceBasis(int industry, int equipment)
{
    const ReferenceOxygen* row = referenceOxygen(industry, equipment);
    // A selection that is off the table falls back to the oxygen basis.
    return row ? row->basis : ReferenceBasis::Oxygen;
}

QString referenceConcentrationNotes(const CombustionIndustry& industry)
{
    return industry.note.toString() + QStringLiteral("\r\n\r\n2、计算结果保留 3 位小数。");
}

double oxygenReferenceConcentration(double concentration, double oxygen, double referenceOxygen)
{
    // Example: 100 mg/m3 measured at 9 % and converted to 6 % gives (15 × 100) / 12 = 125.
    return ((21 - referenceOxygen) * concentration) / (21 - oxygen);
}

double exhaustReferenceConcentration(double concentration, double exhaust, double output, double referenceExhaust)
{
    // Example: 150000 m3/h at 200 mg/m3 for 10 t/h against 3000 m3/t gives 3e7 / 30000 = 1000.
    return (exhaust * concentration) / (output * referenceExhaust);
}

ResultRows referenceConcentrationRows(const ReferenceConcentrationInput& input)
{
    ResultRows rows;
    const bool onExhaust = input.basis == ReferenceBasis::ExhaustVolume;
    if (input.concentrationText.isEmpty() || input.measuredText.isEmpty() ||
        (onExhaust && input.outputText.isEmpty()))
        return rows;

    const auto concentration = readPositiveNumber(input.concentrationText);
    const auto measured = readPositiveNumber(input.measuredText);
    // On the oxygen basis output is fixed at 1, so the validity test below needs no separate
    // branch; the oxygen formula never reads it.
    const auto output = onExhaust ? readPositiveNumber(input.outputText) : std::optional<double>(1);
    // An oxygen content of 21 % or more leaves no air to convert with.
    const bool valid = concentration && measured && output && (onExhaust || *measured < 21);
    const double result =
        !valid ? 0
        : onExhaust
            ? exhaustReferenceConcentration(*concentration, *measured, *output, input.referenceValue)
            : oxygenReferenceConcentration(*concentration, *measured, input.referenceValue);
    // A zero reference exhaust volume with valid inputs divides by zero and lands here as a
    // non-finite result, which shows the warning only.
    if (!valid || !std::isfinite(result)) {
        rows.warning({message::verifyAndRetypeTerse});
        return rows;
    }

    rows.section(heading::basicSituation);
    rows.choice(input.industryCaption, input.industry, End::Semicolon);
    rows.choice(input.equipmentCaption, input.equipment, End::Semicolon);
    // The product and output rows are echoed only on the exhaust basis, which is the only basis
    // that reads the output box.
    if (onExhaust) {
        rows.choice(input.productCaption, input.product, End::Semicolon);
        rows.labeledValue(input.outputCaption, input.outputText, input.outputUnit, End::Semicolon);
    }
    rows.labeledValue(input.concentrationCaption, input.concentrationText, input.concentrationUnit, End::Semicolon);
    rows.labeledValue(input.measuredCaption, input.measuredText, input.measuredUnit, End::Semicolon);
    if (onExhaust)
        rows.row(QStringLiteral("基准排气量：") + formatGeneral(input.referenceValue) + QStringLiteral(" m3/t-玻璃液 。"));
    else
        rows.row(QStringLiteral("基准氧含量：") + formatGeneral(input.referenceValue) + QStringLiteral(" % 。"));
    rows.section(heading::results);
    rows.row(QStringLiteral("大气污染物基准排放浓度：") + formatFixed(result, "0.000") + QStringLiteral(" mg/m3 。"));
    return rows;
}

} // namespace vellacor
