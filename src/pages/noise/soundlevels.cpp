#include "soundlevels.h"

#include "numbers.h"

#include <cmath>

namespace vellacor {

// The pair calculators take a tenth of each level as a product (0.1 × L), the
// entry lists divide it by ten (L ÷ 10); the two roundings differ in the last
// bit, which a displayed decimal can show, so each keeps its own.
double sumOfTwoLevels(double first, double second)
{
    return commonLog(std::pow(10.0, 0.1 * first) + std::pow(10.0, 0.1 * second), 10);
}

double levelWithoutBackground(double measured, double background)
{
    return commonLog(std::pow(10.0, 0.1 * measured) - std::pow(10.0, 0.1 * background), 10);
}

namespace {
QString soundLevelsDisplay(double level)
{
    return std::isfinite(level) ? formatFixed(level, "0.0") : verifyAndRetypeRequest;
}
} // namespace

QString pairSumLine(QStringView contribution, QStringView background)
{
    if (!isNumericText(contribution) || !isNumericText(background))
        return verifyAndRetypeRequest;
    return soundLevelsDisplay(sumOfTwoLevels(parseValue(contribution), parseValue(background)));
}

QString subtractionLine(QStringView measured, QStringView background)
{
    const double m = parseValue(measured);
    const double b = parseValue(background);
    if (!(m > b) || !isNumericText(measured) || !isNumericText(background))
        return verifyAndRetypeRequest;
    return soundLevelsDisplay(levelWithoutBackground(m, b));
}

std::optional<QString> levelEntryLine(const QString& text)
{
    if (!isNumericText(text))
        return std::nullopt;
    return text;
}

namespace {
// Σ 10^(L ÷ divisor) over the levels the lines hold: the energies (10) or the sound pressures (20).
double soundLevelsPowerSum(const QStringList& lines, double divisor)
{
    double sum = 0;
    for (const QString& line : lines)
        sum += std::pow(10.0, parseValue(line) / divisor);
    return sum;
}

// The results of an entry list, the level after the words that lead to it;
// none for an empty list or a level that is not finite.
ResultRows soundLevelsListRows(const QStringList& lines, double level, const QString& lead)
{
    ResultRows rows;
    if (lines.isEmpty() || !std::isfinite(level))
        return rows;
    rows.section(heading::results);
    rows.row(lead + formatFixed(level, "0.0") + QStringLiteral(" dB 。"));
    return rows;
}
} // namespace

ResultRows levelSumRows(const QStringList& lines)
{
    return soundLevelsListRows(lines, commonLog(soundLevelsPowerSum(lines, 10), 10),
                               QString::number(lines.size()) + QStringLiteral(" 个噪声值叠加结果："));
}

// The mean of the sound pressures, not of the energies.
ResultRows levelAverageRows(const QStringList& lines)
{
    const double mean = soundLevelsPowerSum(lines, 20) / static_cast<double>(lines.size());
    return soundLevelsListRows(lines, commonLog(mean, 20), QStringLiteral(" 平均声压级："));
}

} // namespace vellacor
