/*
 * Reads the domestic sewage factor for a staff's daily water use. sewageFactorRows checks the
 * three boxes and turns a use in tonnes, a staff count and a day count into litres per person per
 * day. It then writes the echo and result rows. sewageFactorFromDailyUse supplies the final line:
 * a fixed factor at or beyond either bound, a value from the line between them otherwise.
 */
#include "sewagefactor.h"

#include "interpolation.h"
#include "numbers.h"

#include <cmath>

namespace vellacor {

namespace sewagefactor {
// 《生活污染源产排污核算系数手册》: the factor at and beyond the two bounds of the daily use.
constexpr double lowerUse = 150;
constexpr double upperUse = 250;
constexpr double lowerFactor = 0.8;
constexpr double upperFactor = 0.9;
// Use is typed in tonnes; times 1000 gives litres, so the daily use comes out in L/人·d.
constexpr double litresPerTonne = 1000;
constexpr double dayLimit = 366;
} // namespace sewagefactor

QString sewageFactorFromDailyUse(double dailyUse)
{
    using namespace sewagefactor;
    // The bounds are judged on the use as shown with one decimal: 249.96 shows as 250.0 and takes
    // 0.9.
    const double shown = displayedValue(dailyUse, "0.0");
    if (shown >= upperUse)
        return QStringLiteral("生活用水量折污系数取值：0.9 。");
    if (shown <= lowerUse)
        return QStringLiteral("生活用水量折污系数取值：0.8 。");
    // Between the bounds the unrounded use is taken: 200 gives 0.8 + 0.1 × 50 / 100 = 0.85.
    const double factor = interpolateLinear(dailyUse, lowerUse, lowerFactor, upperUse, upperFactor);
    return labeledValueLine(u"生活用水量折污系数取值：", formatFixed(factor, "0.00"), {}, End::FullStop);
}

ResultRows sewageFactorRows(const SewageFactorInput& input)
{
    using namespace sewagefactor;
    ResultRows rows;
    // An empty box gives no rows at all, not a warning.
    if (input.useText.isEmpty() || input.staffText.isEmpty() || input.daysText.isEmpty())
        return rows;
    const auto use = readPositiveNumber(input.useText);
    const auto staff = readPositiveNumber(input.staffText);
    const auto days = readPositiveNumber(input.daysText);
    // A box that does not read as a positive number gives the lone warning, as does a day count of
    // 366 or more or one with a fraction.
    if (!use || !staff || !days || !(*days < dayLimit) || !isWholeNumber(*days)) {
        rows.warning({message::verifyAndRetype});
        return rows;
    }
    // A huge use, or a huge staff number, leaves no finite daily use to judge.
    const double litres = *use * litresPerTonne;
    const double staffDays = *days * *staff;
    // For example, 36.5 t over 10 staff and 365 days gives 36500 / 3650 = 10.0 L/人·d.
    const double dailyUse = litres / staffDays;
    if (!std::isfinite(litres) || !std::isfinite(staffDays) || !std::isfinite(dailyUse)) {
        rows.warning({message::verifyAndRetype});
        return rows;
    }

    rows.section(heading::basicInfo);
    rows.labeledValue(input.useCaption, input.useText, {}, End::Semicolon);
    rows.labeledValue(input.staffCaption, input.staffText, {}, End::Semicolon);
    rows.labeledValue(input.daysCaption, input.daysText, {}, End::FullStop);
    rows.section(heading::results);
    rows.labeledValue(u"人均日生活用水量：", formatFixed(dailyUse, "0.0"), u"L/人·d", End::Semicolon);
    rows.row(sewageFactorFromDailyUse(dailyUse));
    return rows;
}

} // namespace vellacor
