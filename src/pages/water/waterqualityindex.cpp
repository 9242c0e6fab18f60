/*
 * Computes the standard index of pH or dissolved oxygen against a class's limits and turns it into
 * result rows. waterQualityIndexRows picks the builder from the entry and, for the combined entry,
 * from the chosen factor. pHRows and dissolvedOxygenRows give no rows while a needed box is empty.
 * They give a lone warning when a box does not read as a number or the index is not finite.
 * Otherwise they echo the choices and inputs, write the results and end with a verdict that rests
 * on indexExceeded.
 */
#include "waterqualityindex.h"

#include "numbers.h"

#include <cmath>

namespace vellacor {

double pHIndex(double pH, const WaterQualityLimits& limits)
{
    // At exactly 7 the lower branch runs and gives 0; with limits 6～9, pH 8.5 gives 1.5 / 2 =
    // 0.75.
    if (pH > 7)
        return (pH - 7) / (limits.pHUpperLimit - 7);
    return (7 - pH) / (7 - limits.pHLowerLimit);
}

double saturatedDissolvedOxygen(bool saline, double temperature, double salinity)
{
    // Salinity lowers saturation: at 20 °C and salinity 30, (491 - 79.5) / 53.5 ≈ 7.692 mg/L,
    // against 468 / 51.6 ≈ 9.070 for a river.
    if (saline)
        return (491 - 2.65 * salinity) / (33.5 + temperature);
    return 468 / (31.6 + temperature);
}

double dissolvedOxygenIndex(double measured, double saturated, double limit)
{
    // Below saturation a lower measurement gives a larger index: limit 5 and measured 4 give 1.25.
    if (measured <= saturated)
        return limit / measured;
    return std::abs(saturated - measured) / (saturated - limit);
}

// For example, 1.0004 shows as 1.000 and passes, while 1.0006 shows as 1.001 and exceeds.
bool indexExceeded(double index) { return displayedValue(index, "0.000") - 1 > 0; }

namespace waterqualityindex {

const QString limitCaption = QStringLiteral("评价标准限值：");
// An index line ends in a blank, then " 。".
const QString indexEnd = QStringLiteral("  。");

// The single row returned for bad input, in place of all others.
ResultRows warningRows()
{
    ResultRows rows;
    rows.warning({message::verifyAndRetype});
    return rows;
}

void echoChoices(ResultRows& rows, const WaterQualityIndexInput& in)
{
    rows.section(heading::basicSituation);
    rows.choice(in.factorCaption, in.factorEntry);
    rows.choice(in.locationCaption, in.locationEntry);
    rows.choice(in.classCaption, in.classEntry);
}

ResultRows pHRows(const WaterQualityIndexInput& in)
{
    if (in.measuredText.isEmpty())
        return {};
    // Any number is a pH here, zero and negatives included.
    if (!isNumericText(in.measuredText))
        return warningRows();
    const double pH = parseValue(in.measuredText);
    const double index = pHIndex(pH, in.limits);
    // A class limit equal to 7 on the pH's side leaves no finite index; that counts as bad input.
    if (!std::isfinite(index))
        return warningRows();
    ResultRows rows;
    echoChoices(rows, in);
    // The range is written lower～upper, e.g. 6～9.
    rows.row(limitCaption + u' ' + formatGeneral(in.limits.pHLowerLimit) + u'～' +
             formatGeneral(in.limits.pHUpperLimit) + endText(End::Semicolon));
    rows.labeledValue(in.measuredCaption, in.measuredText, {}, End::FullStop);
    rows.section(heading::results);
    rows.row(QStringLiteral("pH 值的指数：") + formatFixed(index, "0.000") + indexEnd);
    // Where the lower limit lies above 7 (the first two seawater classes), a
    // pH between 7 and that limit gives a small index but is still outside.
    const bool belowRaisedLimit = in.limits.pHLowerLimit > 7 && pH < in.limits.pHLowerLimit;
    // For example, in seawater class 1 a pH of 7.5 gives 0.5 / 1.5 ≈ 0.333, yet lies below 7.8 and
    // is reported as exceeding.
    rows.advice({indexExceeded(index) || belowRaisedLimit ? QStringLiteral("计算结果显示，pH 值存在超标现象。")
                                                           : QStringLiteral("计算结果显示，pH 值达标。")});
    return rows;
}

QString dissolvedOxygenVerdict(bool saturatedOrBelow, bool exceeded, bool saline, WaterQualityWording wording)
{
    // Only a saline location worded by the location list, with the measurement at or below
    // saturation, says 溶解氧值; above saturation an exceeded index asks to check the typed value
    // instead.
    if (!exceeded) {
        if (saturatedOrBelow && saline && wording == WaterQualityWording::LocationChoice)
            return QStringLiteral("计算结果显示，溶解氧值达标。");
        return QStringLiteral("计算结果显示，溶解氧达标。");
    }
    if (saturatedOrBelow)
        return QStringLiteral("计算结果显示，溶解氧存在超标现象。");
    return QStringLiteral("请核实溶解氧监测浓度值是否输入有误。");
}

ResultRows dissolvedOxygenRows(const WaterQualityIndexInput& in, bool saline, WaterQualityWording wording)
{
    // A river never looks at the salinity box.
    if (in.measuredText.isEmpty() || in.temperatureText.isEmpty() || (saline && in.salinityText.isEmpty()))
        return {};
    if (!isNumericText(in.measuredText) || !isNumericText(in.temperatureText) ||
        (saline && !isNumericText(in.salinityText)))
        return warningRows();
    const double measured = parseValue(in.measuredText);
    const double temperature = parseValue(in.temperatureText);
    const double salinity = saline ? parseValue(in.salinityText) : 0;
    // The negated comparisons also turn away NaN; the temperature may be zero, while the oxygen
    // and salinity must be positive.
    if (!(measured > 0) || !(temperature >= 0) || (saline && !(salinity > 0)))
        return warningRows();
    const double saturated = saturatedDissolvedOxygen(saline, temperature, salinity);
    // From a salinity of 491 / 2.65 on, the water would hold no oxygen at all.
    if (!(saturated > 0) || !std::isfinite(saturated))
        return warningRows();
    const double limit = in.limits.dissolvedOxygenLimit;
    const double index = dissolvedOxygenIndex(measured, saturated, limit);
    // A saturation equal to the class limit leaves nothing to divide by above it.
    if (!std::isfinite(index))
        return warningRows();

    // The factor list writes no blank before the semicolon; the other wordings keep one.
    const QString unitEnd = wording == WaterQualityWording::FactorChoice ? QStringLiteral(" mg/L；")
                                                                         : QStringLiteral(" mg/L ；");
    ResultRows rows;
    echoChoices(rows, in);
    rows.row(limitCaption + QStringLiteral("≥ ") + formatGeneral(limit) + unitEnd);
    // The blank before the unit stands even where no unit is shown (a
    // temperature the program writes while pH is chosen).
    rows.row(in.measuredCaption + in.measuredText + u' ' + in.measuredUnit + endText(End::Semicolon));
    rows.labeledValue(in.temperatureCaption, in.temperatureText, in.temperatureUnit,
                      saline ? End::Semicolon : End::FullStop);
    if (saline)
        rows.labeledValue(in.salinityCaption, in.salinityText, {}, End::FullStop);
    rows.section(heading::results);
    rows.row(QStringLiteral("饱和溶解氧浓度：") + formatFixed(saturated, "0.000") + unitEnd);
    rows.row(QStringLiteral("溶解氧的标准指数：") + formatFixed(index, "0.000") + indexEnd);
    rows.advice({dissolvedOxygenVerdict(measured <= saturated, indexExceeded(index), saline, wording)});
    return rows;
}

} // namespace waterqualityindex

ResultRows waterQualityIndexRows(const WaterQualityIndexInput& input, WaterQualityEntry entry,
                                 WaterQualityWording wording)
{
    using namespace waterqualityindex;
    // Every location but the river counts as saline.
    const bool saline = input.location != riverLocation;
    switch (entry) {
    case WaterQualityEntry::WaterQualityIndex:
        if (input.factor == pHFactor)
            return pHRows(input);
        if (input.factor == dissolvedOxygenFactor)
            return dissolvedOxygenRows(input, saline, wording);
        // Any other factor writes nothing.
        return {};
    case WaterQualityEntry::DissolvedOxygenIndex:
        return dissolvedOxygenRows(input, saline, wording);
    case WaterQualityEntry::SalineDissolvedOxygenIndex:
        // This entry is saline whatever the location chosen.
        return dissolvedOxygenRows(input, true, wording);
    }
    return {};
}

} // namespace vellacor
