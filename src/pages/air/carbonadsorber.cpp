/*
 * Turns the adsorber page's boxes into the bed cross-section and carbon-volume texts the page
 * fills in, and into a checked run of gas velocity and residence time. bedAreaText and
 * carbonVolumeText only format products and return nothing rather than a non-finite text.
 * carbonAdsorber validates the boxes and normalizes the porosity. It then feeds the porosity as
 * printed to gasVelocity and residenceTime and writes the echo, results and advice rows into the
 * returned run.
 */
#include "carbonadsorber.h"

#include "numbers.h"

#include <cmath>

namespace vellacor {

namespace carbonadsorber {

constexpr double secondsPerHour = 3600;
constexpr double minimumThickness = 0.6;
constexpr double maximumVelocity = 1.2;
constexpr double minimumResidenceTime = 0.5;

// Keeps an infinite or NaN product out of a box: the caller gets nothing instead of a formatted
// text.
std::optional<QString> finiteGeneral(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    return formatGeneral(value);
}

} // namespace carbonadsorber

using namespace carbonadsorber;

std::optional<QString> bedAreaText(const BedDimensions& bed)
{
    const std::optional<double> length = readPositiveNumber(bed.length);
    const std::optional<double> width = readPositiveNumber(bed.width);
    if (!length || !width)
        return std::nullopt;
    if (!bed.parallel)
        return finiteGeneral(*length * *width);
    const std::optional<double> count = readPositiveNumber(bed.count);
    // Layers in parallel multiply by their count, which must be a whole number above zero, so 2.5
    // layers give nothing.
    if (!count || !isWholeNumber(*count))
        return std::nullopt;
    return finiteGeneral(*length * *width * *count);
}

std::optional<QString> carbonVolumeText(QStringView area, QStringView thickness)
{
    if (!isNumericText(area) || !isNumericText(thickness))
        return std::nullopt;
    return finiteGeneral(parseValue(area) * parseValue(thickness));
}

// A fraction above 0 and below 1 is read as hundredths, so 0.45 becomes 45; 1 and anything larger
// pass through unchanged.
double effectivePorosity(double typed) { return typed > 0 && typed < 1 ? typed * 100 : typed; }

double gasVelocity(double airVolume, double porosity, double area)
{
    // With Q = 3600 m3/h, P = 50 % and A = 2 m2: (3600 / 3600) / (0.5 × 2) = 1 m/s.
    return (airVolume / secondsPerHour) / ((porosity / 100) * area);
}

double residenceTime(double airVolume, double porosity, double carbonVolume)
{
    // With Q = 3600 m3/h, P = 50 % and V = 1.2 m3: (0.5 × 1.2) / 1 = 0.6 s.
    return ((porosity / 100) * carbonVolume) / (airVolume / secondsPerHour);
}

CarbonAdsorberRun carbonAdsorber(const CarbonAdsorberInput& input)
{
    CarbonAdsorberRun run;
    ResultRows& rows = run.rows;
    // An empty required box leaves the run with no rows and no porosity, not a warning.
    if (!input.airVolume.filled() || !input.carbonVolume.filled() || !input.porosity.filled())
        return run;
    const bool numeric = isNumericText(input.airVolume.text) && isNumericText(input.carbonVolume.text) &&
                         isNumericText(input.porosity.text);
    const double q = parseValue(input.airVolume.text);
    const double volume = parseValue(input.carbonVolume.text);
    const double typedPorosity = parseValue(input.porosity.text);
    // A cross-section and a thickness below zero would multiply into a
    // volume above it; each must be above zero by itself.
    const bool bedPositive = readPositiveNumber(input.area.text) && readPositiveNumber(input.thickness.text);
    // The negated comparisons also reject NaN; the porosity may be exactly 100 but not 0.
    if (!numeric || !(q > 0) || !(volume > 0) || !(typedPorosity > 0 && typedPorosity <= 100) || !bedPositive) {
        rows.warning({message::verifyAndRetype});
        return run;
    }
    const double porosity = effectivePorosity(typedPorosity);
    // Both formulas take the porosity as the echo prints it.
    const QString porosityShown = formatGeneral(porosity);
    const double printedPorosity = parseValue(porosityShown);
    const double area = parseValue(input.area.text);
    const double velocity = gasVelocity(q, printedPorosity, area);
    const double time = residenceTime(q, printedPorosity, volume);
    if (!std::isfinite(velocity) || !std::isfinite(time)) {
        rows.warning({message::verifyAndRetype});
        return run;
    }
    // Set only after every check has passed, so a caller can tell a computed run from a warned or
    // empty one.
    run.effectivePorosity = porosity;

    rows.section(heading::basicInfo);
    rows.row(input.airVolume.line(End::Semicolon));
    rows.row(input.area.line(End::Semicolon));
    rows.row(input.thickness.line(End::Semicolon));
    rows.row(input.carbonVolume.line(End::Semicolon));
    // The porosity is at most 100 here, so the last branch means exactly 100: it ends with a
    // semicolon and adds the note that the results are for calculation only.
    if (typedPorosity < 1) {
        rows.row(input.porosity.caption + input.porosity.text + QStringLiteral(" ，强制修正为：") + porosityShown +
                 input.porosity.unit + endText(End::FullStop));
    } else if (typedPorosity < 100) {
        rows.row(input.porosity.line(End::FullStop));
    } else {
        rows.row(input.porosity.line(End::Semicolon));
        rows.row(QStringLiteral("活性炭孔隙率异常，以下结果仅为计算而计算。"));
    }
    rows.section(heading::results);
    rows.row(QStringLiteral("气体流速：") + formatFixed(velocity, "0.00") + QStringLiteral(" m/s ；"));
    rows.row(QStringLiteral("过滤停留时间：") + formatFixed(time, "0.00") + QStringLiteral(" s 。"));
    // The thickness is judged as typed, the velocity and the time as shown.
    rows.advice({parseValue(input.thickness.text) >= minimumThickness
                     ? QStringLiteral("炭层装填厚度未见异常；")
                     : QStringLiteral("炭层装填厚度异常，宜不低于 600 mm （供参考）；"),
                 displayedValue(velocity, "0.00") <= maximumVelocity
                     ? QStringLiteral("吸附塔气体流速未见异常；")
                     : QStringLiteral("吸附塔气体流速异常，宜不高于 1.20 m/s ；"),
                 displayedValue(time, "0.00") >= minimumResidenceTime
                     ? QStringLiteral("过滤停留时间未见异常。")
                     : QStringLiteral("过滤停留时间异常，宜不低于 0.5 s 。")});
    return run;
}

} // namespace vellacor
