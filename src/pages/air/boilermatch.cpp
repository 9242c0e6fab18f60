/*
 * Checks that a boiler's rated output, fuel amount and running hours fit a fuel's ratio range,
 * then writes the rows for the outcome. runMatchCheck writes either a pass section, or a warning
 * with advice that gives each parameter's range with the other two held. passedBoilerParameters
 * parses the three texts and returns them only when the check passes. writeBoilerEmissions writes
 * the emission section, or replaces every row with a warning when a figure is not finite.
 */
#include "boilermatch.h"

#include "numbers.h"

#include <cmath>
#include <initializer_list>

namespace vellacor {

namespace boilermatch {

// Products and quotients of short decimals land a unit in the last place off
// the figure they stand for (54400 / 544 gives 100.00000000000001): a bound
// or a whole number of hours within this share of a value counts as met.
constexpr double relativeTolerance = 1e-9;

double snappedToWhole(double value)
{
    // Snaps a value to the nearest whole number when within the relative tolerance:
    // 100.00000000000001 becomes 100, while 100.4 stays.
    const double whole = std::round(value);
    return std::abs(value - whole) <= relativeTolerance * std::abs(value) ? whole : value;
}

// Snapping first stops ceil from turning 100.00000000000001 into 101.
double hoursCeiling(double quotient) { return std::ceil(snappedToWhole(quotient)); }

double hoursFloor(double quotient) { return std::floor(snappedToWhole(quotient)); }

bool allFinite(std::initializer_list<double> values)
{
    for (double value : values) {
        if (!std::isfinite(value))
            return false;
    }
    return true;
}

QString rangeLine(QStringView start, const QString& lower, const QString& upper, QStringView end)
{
    return start.toString() + u'[' + lower + QStringLiteral(" , ") + upper + end.toString();
}

void writeCheckParameters(ResultRows& rows) { rows.warning({message::verifyAndRetype}); }

} // namespace boilermatch

bool runMatchCheck(const BoilerMatchCheck& fuel, double ratedOutput, double amount, double hours, ResultRows& rows)
{
    using namespace boilermatch;
    const double t = ratedOutput;
    const double a = amount;
    const double h = hours;
    // A zero parameter stops the check with no rows written.
    if (t * a * h == 0)
        return false;
    // Two negative parameters can give a ratio inside the range, and one gives
    // negative ranges: neither describes a boiler.
    if (t < 0 || a < 0 || h < 0) {
        writeCheckParameters(rows);
        return false;
    }
    // For example, amount 544 with scale 100, 10 hours and output 2 gives 54400 / 20 = 2720.
    const double ratio = (a * fuel.amountScale) / (h * t);
    // Overflow to infinity, or NaN, from huge inputs is caught before the range test.
    if (!std::isfinite(ratio)) {
        writeCheckParameters(rows);
        return false;
    }
    // Both bounds widen by the tolerance, so a ratio one rounding step outside still passes.
    if (fuel.minRatio * (1 - relativeTolerance) <= ratio && ratio <= fuel.maxRatio * (1 + relativeTolerance)) {
        rows.section(heading::congratulations);
        rows.row(QStringLiteral("锅炉参数匹配性检验结果：通过。"));
        return true;
    }

    // Each range holds one parameter, the other two taken as right.
    const double outputLow = (a * fuel.amountScale) / (h * fuel.maxRatio);
    const double outputHigh = (a * fuel.amountScale) / (h * fuel.minRatio);
    const double amountLow = t * fuel.minRatio * h / fuel.amountScale;
    const double amountHigh = t * fuel.maxRatio * h / fuel.amountScale;
    const double fewestHours = (a * fuel.amountScale) / (t * fuel.maxRatio);
    const double mostHours = (a * fuel.amountScale) / (t * fuel.minRatio);
    // The whole hours stay doubles: a count beyond any integer type still prints.
    const double hoursLow = fuel.hoursLowerBound == HoursLowerBound::Ceiling ? hoursCeiling(fewestHours)
                                                                              : hoursFloor(fewestHours) + 1;
    // The most hours round down after snapping, so 40.0000000001 counts as 40.
    const double hoursHigh = hoursFloor(mostHours);
    // A zero minRatio makes the upper bounds infinite, which falls back to the check-parameters
    // warning.
    if (!allFinite({outputLow, outputHigh, amountLow, amountHigh, hoursLow, hoursHigh})) {
        writeCheckParameters(rows);
        return false;
    }
    rows.warning({QStringLiteral("锅炉参数匹配性检验结果：不通过。"), QStringLiteral("核实锅炉参数的匹配性后重新输入。")});
    // The advice section follows the warning section; its last row, the hours range, ends with the
    // full stop.
    rows.advice({
        fuel.firstAdviceItem.toString(),
        rangeLine(u"锅炉蒸吨数的合理区间为：", formatFixed(outputLow, "0.0"), formatFixed(outputHigh, "0.0"),
                  u"] t/h ；"),
        QStringLiteral("2、假定蒸吨数、运行时间无误："),
        rangeLine(fuel.amountRangeLabel, formatGeneral(amountLow), formatGeneral(amountHigh), fuel.amountRangeClose),
        fuel.thirdAdviceItem.toString(),
        rangeLine(u"锅炉运行时间的合理区间为：", formatGeneral(hoursLow), formatGeneral(hoursHigh), u"] h 。"),
    });
    return false;
}

std::optional<BoilerParameters> passedBoilerParameters(const BoilerMatchCheck& fuel, QStringView ratedOutputText,
                                                       QStringView amountText, QStringView hoursText,
                                                       ResultRows& rows)
{
    // A text that is not numeric returns nothing before the check runs, so no rows are written.
    if (!isNumericText(hoursText) || !isNumericText(amountText) || !isNumericText(ratedOutputText))
        return std::nullopt;
    const BoilerParameters read{parseValue(ratedOutputText), parseValue(amountText), parseValue(hoursText)};
    if (!runMatchCheck(fuel, read.ratedOutput, read.amount, read.hours, rows))
        return std::nullopt;
    // The values come back only after a passing check, with its congratulation rows already
    // written.
    return read;
}

void writeBoilerEmissions(ResultRows& rows, double flueGas, double nox, double concentration,
                          const QStringList& closingLines)
{
    using namespace boilermatch;
    if (!allFinite({flueGas, nox, concentration})) {
        // Rows written before this call are dropped, so the warning stands alone.
        rows = ResultRows();
        writeCheckParameters(rows);
        return;
    }
    rows.section(u"氮氧化物产排状况");
    rows.row(QStringLiteral("工业废气排放量：") + formatFixed(flueGas, "0.000") + QStringLiteral(" 万Nm3 ；"));
    rows.row(QStringLiteral("氮氧化物排放量：") + formatFixed(nox, "0.000") + QStringLiteral(" t ；"));
    rows.row(QStringLiteral("氮氧化物排放浓度：") + formatFixed(concentration, "0.0") + QStringLiteral(" mg/m3 。"));
    // An empty row separates the emission section from the closing lines, which are written as
    // given, with no heading of their own.
    rows.emptyRow();
    for (const QString& line : closingLines)
        rows.row(line);
}

} // namespace vellacor
