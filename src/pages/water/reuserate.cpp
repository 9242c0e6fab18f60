/*
 * Computes the wastewater reuse rate and turns it into result rows. reuseRate sorts a pair of
 * volumes into full, none, partial or invalid reuse, with the percent where one applies.
 * reuseRateRows checks the two texts, calls reuseRate, and writes either a warning or the inputs
 * followed by the rate to two decimals.
 */
#include "reuserate.h"

#include "numbers.h"

#include <cmath>

namespace vellacor {

ReuseRate reuseRate(bool bothNumeric, double treated, double discharged)
{
    if (!bothNumeric)
        return {};
    // Treated 50 and discharged 0 give Full at 100.
    if (treated > discharged && discharged == 0)
        return {ReuseCase::Full, 100.0};
    // Equal positive volumes give None; two zeros fall through to Invalid.
    if (treated == discharged && discharged > 0)
        return {ReuseCase::None, 0.0};
    // Treated 200 and discharged 50 give 100 - 5000 / 200 = 75. A negative discharge, or one above
    // the treated volume, ends in Invalid.
    if (treated > discharged && discharged > 0) {
        // Product first, then the quotient, then the difference.
        const double percent = 100 - (discharged * 100) / treated;
        // A product or quotient that is not finite is reported as Invalid rather than shown.
        if (!std::isfinite(percent))
            return {};
        return {ReuseCase::Partial, percent};
    }
    return {};
}

ResultRows reuseRateRows(const ReuseRateInput& input)
{
    ResultRows rows;
    // An empty box shows nothing and gives no warning; only text that is filled but not numeric
    // warns.
    if (input.treatedText.isEmpty() || input.dischargedText.isEmpty())
        return rows;
    const bool bothNumeric = isNumericText(input.treatedText) && isNumericText(input.dischargedText);
    const ReuseRate rate = reuseRate(bothNumeric, parseValue(input.treatedText), parseValue(input.dischargedText));
    if (rate.kind == ReuseCase::Invalid) {
        rows.warning({message::verifyAndRetype});
        return rows;
    }
    rows.section(heading::basicInfo);
    rows.labeledValue(input.treatedCaption, input.treatedText, input.treatedUnit, End::Semicolon);
    rows.labeledValue(input.dischargedCaption, input.dischargedText, input.dischargedUnit, End::FullStop);
    rows.section(heading::results);
    const QString caption = QStringLiteral("废水回用率：");
    switch (rate.kind) {
    case ReuseCase::Full:
        // Full and None print fixed text rather than going through formatFixed.
        rows.row(caption + QStringLiteral("100.00 % 。"));
        break;
    case ReuseCase::None:
        rows.row(caption + QStringLiteral("0.00 % 。"));
        break;
    default:
        rows.row(caption + formatFixed(rate.percent, "0.00") + QStringLiteral(" % 。"));
        break;
    }
    return rows;
}

} // namespace vellacor
