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

ResultRows levelSumRows(const QStringList& lines)
{
    ResultRows rows;
    double energy = 0;
    for (const QString& line : lines)
        energy += std::pow(10.0, parseValue(line) / 10);
    const double level = commonLog(energy, 10);
    if (lines.isEmpty() || !std::isfinite(level))
        return rows;
    rows.section(heading::results);
    rows.row(QString::number(lines.size()) + QStringLiteral(" 个噪声值叠加结果：") + formatFixed(level, "0.0") +
             QStringLiteral(" dB 。"));
    return rows;
}

ResultRows levelAverageRows(const QStringList& lines)
{
    ResultRows rows;
    // The mean of the sound pressures, 10^(L ÷ 20), not of the energies.
    double pressure = 0;
    for (const QString& line : lines)
        pressure += std::pow(10.0, parseValue(line) / 20);
    const double level = commonLog(pressure / static_cast<double>(lines.size()), 20);
    if (lines.isEmpty() || !std::isfinite(level))
        return rows;
    rows.section(heading::results);
    rows.row(QStringLiteral(" 平均声压级：") + formatFixed(level, "0.0") + QStringLiteral(" dB 。"));
    return rows;
}

} // namespace vellacor
