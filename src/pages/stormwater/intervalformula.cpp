/*
 * Evaluates the region storm-intensity formulas by return-period interval. Table rows cover ranges
 * of region-list positions, and compile-time checks prove that the tables cover the list and that
 * every logarithm argument stays positive. intervalParameters picks a region's short (1 ≤ P < 10)
 * or long (10 ≤ P ≤ 100) formulas to get A, b and n. intervalFormulaRows checks the period and the
 * duration against the region's limit, then computes q = 167A / (T + b)^n.
 */
#include "intervalformula.h"

#include "numbers.h"
#include "tabletexts.h"

#include <cmath>

namespace vellacor {

namespace intervalformula {

// Whether the rows of a table take the list positions one after another,
// from 0 to the last entry of the region list, each exactly once.
template <class Table>
constexpr bool coversRegionList(const Table& table)
{
    // Each row must start right where the previous one ended and must not end before it starts;
    // for example, rows 0–3 and 4–9 pass, but rows 0–3 and 5–9 fail.
    int next = 0;
    for (const auto& row : table) {
        if (row.firstPosition != next || row.lastPosition < row.firstPosition)
            return false;
        next = row.lastPosition + 1;
    }
    // The last row must end at the last region index, so that no position is left without a row.
    return next == static_cast<int>(intervalStormRegions.size());
}

// Every logarithm's argument P - shift is positive from the lower end of its interval on.
constexpr bool takesPositiveLogs(const IntervalFormulas& formulas, double lowestPeriod)
{
    for (const IntervalCoefficient& c : {formulas.a, formulas.b, formulas.n}) {
        // Checking only the lowest period is enough, because P - shift grows with P.
        if (!(lowestPeriod - c.shift > 0))
            return false;
    }
    return true;
}

constexpr bool everyLogPositive()
{
    for (const IntervalFormulaGroup& group : intervalFormulaGroups) {
        // Short-period formulas start at P = 1 and long ones start at P = 10, the same lower ends
        // that intervalParameters selects.
        if (!takesPositiveLogs(group.shortPeriods, 1) || !takesPositiveLogs(group.longPeriods, 10))
            return false;
    }
    return true;
}

static_assert(coversRegionList(intervalFormulaGroups));
static_assert(coversRegionList(intervalFormulaSources));
static_assert(everyLogPositive());
// Duration rules are searched by their last position alone, so only the final rule needs to reach
// the end of the list.
static_assert(intervalDurationRules.back().lastPosition + 1 == static_cast<int>(intervalStormRegions.size()));

// Returns the first row whose position range holds the position, or nullptr if there is none.
template <class Table>
auto rowOfPosition(const Table& table, int position) -> decltype(std::data(table))
{
    for (const auto& row : table) {
        if (position >= row.firstPosition && position <= row.lastPosition)
            return &row;
    }
    return nullptr;
}

const QString durationMessage200 = QStringLiteral("降雨历时（T）分钟数应为 1～200 整数，请重新输入。");
const QString durationMessage180 = QStringLiteral("降雨历时（T）分钟数应为 1～180 整数，请重新输入。");
const QString periodMessage = QStringLiteral("暴雨重现期（P）应 ≥1 年，且 ≤100 年，请重新输入。");

} // namespace intervalformula

const IntervalFormulaGroup* intervalFormulaGroup(int position)
{
    return intervalformula::rowOfPosition(intervalFormulaGroups, position);
}

const IntervalFormulaSource* intervalFormulaSource(int position)
{
    return intervalformula::rowOfPosition(intervalFormulaSources, position);
}

std::optional<int> intervalDurationLimit(int position)
{
    // A position outside the region list gets no limit, and intervalFormulaRows then shows
    // nothing.
    if (!tableRow(intervalStormRegions, position))
        return std::nullopt;
    // The first rule whose last position is not below the position wins; for example, with rules
    // ending at 5 and 20, position 7 takes the second rule.
    for (const IntervalDurationRule& rule : intervalDurationRules) {
        if (position <= rule.lastPosition)
            return rule.longest;
    }
    return std::nullopt;
}

QString intervalFormulaNotes(int position)
{
    const IntervalFormulaSource* source = intervalFormulaSource(position);
    if (!source)
        return QString();
    return source->note.toString() + QStringLiteral("\r\n\r\n2、计算结果保留 3 位小数。");
}

double intervalCoefficientValue(const IntervalCoefficient& coefficient, double period)
{
    const double x = period - coefficient.shift;
    // The common logarithm as the reports evaluate it: slope x ln, then the division by ln 10.
    const double term = coefficient.log == IntervalLog::Lg ? commonLog(x, coefficient.slope)
                                                           : coefficient.slope * std::log(x);
    // Example: base 2, slope 3, natural log, shift 0 and period 10 give 2 + 3 ln 10 ≈ 8.908.
    return coefficient.base + term;
}

std::optional<IntervalParameters> intervalParameters(int position, double period)
{
    const IntervalFormulaGroup* group = intervalFormulaGroup(position);
    if (!group)
        return std::nullopt;
    const IntervalFormulas* formulas = nullptr;
    // A period below 1, above 100 or NaN fails both tests and yields no parameters.
    if (period >= 1 && period < 10)
        formulas = &group->shortPeriods;
    else if (period >= 10 && period <= 100)
        formulas = &group->longPeriods;
    else
        return std::nullopt;
    return IntervalParameters{intervalCoefficientValue(formulas->a, period),
                              intervalCoefficientValue(formulas->b, period),
                              intervalCoefficientValue(formulas->n, period)};
}

ResultRows intervalFormulaRows(const IntervalFormulaInput& input)
{
    using namespace intervalformula;
    ResultRows rows;
    // A duration box showing its hint is silent, like an empty one.
    if (!isNumericText(input.period) || !isNumericText(input.duration))
        return rows;
    const std::optional<int> longest = intervalDurationLimit(input.region);
    if (!longest)
        return rows;

    const double t = parseValue(input.duration);
    const double p = parseValue(input.period);
    // Example: with a limit of 180, T = 200 fails and the 1～180 message is chosen; T = 12.5 fails
    // because it is not a whole number.
    const bool durationFails = t < 1 || t > *longest || !isWholeNumber(t);
    const bool periodFails = p < 1 || p > 100;
    const QStringList messages = cascadeWarnings(
        {{durationFails, *longest == 200 ? durationMessage200 : durationMessage180}, {periodFails, periodMessage}});
    if (!messages.isEmpty()) {
        rows.warning(messages);
        return rows;
    }

    // The boxes are empty only while the period fails, which has warned above.
    if (!isNumericText(input.a) || !isNumericText(input.b) || !isNumericText(input.n))
        return rows;
    const double a = parseValue(input.a);
    const double b = parseValue(input.b);
    const double n = parseValue(input.n);
    // T + b must be positive, because a negative base with a fractional n has no real power.
    if (!(t + b > 0))
        return rows;
    // Example: A = 10, b = 5, n = 0.5 and T = 20 give 1670 / √25 = 334.000 L/s·ha.
    const double q = (167 * a) / std::pow(t + b, n);

    rows.section(QStringLiteral("基本参数"));
    rows.choice(input.regionCaption, input.regionEntry);
    rows.labeledValue(QStringLiteral("暴雨重现期（P）："), input.period, u"年", End::BareSemicolon);
    rows.labeledValue(QStringLiteral("降雨历时（T）："), input.duration, u"分钟", End::BareSemicolon);
    rows.labeledValue(QStringLiteral("参数 A = "), input.a, u"", End::Semicolon);
    rows.labeledValue(QStringLiteral("参数 b = "), input.b, u"", End::Semicolon);
    rows.labeledValue(QStringLiteral("参数 n = "), input.n, u"", End::FullStop);
    rows.section(heading::results);
    rows.row(QStringLiteral("设计暴雨强度：") + formatFixed(q, "0.000") + QStringLiteral(" L/s·ha 。"));
    return rows;
}

} // namespace vellacor
