/*
 * Interpolates the highest allowable emission rate of a stack at a target height lying between two
 * tabulated heights, then writes the echo rows and the result. The checks run in order. Any empty
 * box gives no rows, and any non-numeric box or failed range check gives one terse warning. Only
 * after both checks are rows written.
 */
#include "interpolatedrate.h"

#include "interpolation.h"
#include "numbers.h"

#include <cmath>

namespace vellacor {

ResultRows interpolatedRateRows(const InterpolatedRateInput& input)
{
    ResultRows rows;
    const QString* texts[] = {&input.lowerHeightText, &input.lowerRateText, &input.upperHeightText,
                              &input.upperRateText, &input.targetHeightText};
    // All five boxes are checked for emptiness before any is checked for numeric form, so a
    // half-filled page shows nothing rather than a warning.
    for (const QString* text : texts) {
        if (text->isEmpty())
            return rows;
    }
    for (const QString* text : texts) {
        if (!isNumericText(*text)) {
            rows.warning({message::verifyAndRetypeTerse});
            return rows;
        }
    }
    const double h1 = parseValue(input.lowerHeightText);
    const double target = parseValue(input.targetHeightText);
    const double h2 = parseValue(input.upperHeightText);
    const double a1 = parseValue(input.lowerRateText);
    const double a2 = parseValue(input.upperRateText);
    // The target strictly between the tabulated heights, the rate rising with height.
    const bool inRange = h1 > 0 && target > h1 && h2 > target && a1 > 0 && a2 > a1;
    const double rate = inRange ? interpolateLinear(target, h1, a1, h2, a2) : 0.0;
    // The 0 is only a placeholder for a failed range check. The finiteness test catches results
    // that overflow on very large inputs.
    if (!inRange || !std::isfinite(rate)) {
        rows.warning({message::verifyAndRetypeTerse});
        return rows;
    }

    rows.section(heading::parameters);
    rows.labeledValue(QStringLiteral("表列排气筒高度 h1："), input.lowerHeightText, u"m", End::Semicolon);
    rows.labeledValue(QStringLiteral("表列排气筒高度 h1 对应的最高允许排放速率："), input.lowerRateText, u"kg/h",
                      End::Semicolon);
    rows.labeledValue(QStringLiteral("表列排气筒高度 h2："), input.upperHeightText, u"m", End::Semicolon);
    rows.labeledValue(QStringLiteral("表列排气筒高度 h2 对应的最高允许排放速率："), input.upperRateText, u"kg/h",
                      End::Semicolon);
    rows.labeledValue(QStringLiteral("目标排气筒高度为："), input.targetHeightText, u"m", End::FullStop);
    rows.section(heading::results);
    // The target height is echoed exactly as typed, and the rate is shown to two decimals.
    rows.row(input.targetHeightText + QStringLiteral(" m 高排气筒最高允许排放速率为：") + formatFixed(rate, "0.00") +
             QStringLiteral(" kg/h 。"));
    return rows;
}

} // namespace vellacor
