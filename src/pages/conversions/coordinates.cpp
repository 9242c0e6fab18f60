/*
 * Converts coordinate texts between degrees-minutes-seconds and decimal degrees. Both converters
 * first pass their texts through allFilledAndNumeric, whose failure gives the Silent outcome;
 * values out of bounds give OutOfBounds with no line; otherwise the line is written with its
 * signs. coordinatePair joins two decimal lines once their last character is dropped.
 */
#include "coordinates.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace vellacor {

namespace {

const QString degreeSign = QStringLiteral("°");
const QString minuteSign = QStringLiteral("′");
const QString secondSign = QStringLiteral("″");

bool allFilledAndNumeric(std::initializer_list<QStringView> texts)
{
    for (const QStringView text : texts) {
        if (text.isEmpty() || !isNumericText(text))
            return false;
    }
    return true;
}

} // namespace

CoordinateConversion decimalFromDms(QStringView degrees, QStringView minutes, QStringView seconds,
                                    const CoordinateAxis& axis)
{
    if (!allFilledAndNumeric({degrees, minutes, seconds}))
        return {};
    const double d = parseValue(degrees);
    const double m = parseValue(minutes);
    const double s = parseValue(seconds);
    // Degrees must be strictly inside the limit: latitude 90 or 0 fails, while 89.5 passes.
    const bool inBounds = d > 0 && m >= 0 && s >= 0 && d < axis.degreeLimit && m < 60 && s < 60;
    if (!inBounds)
        return {ConversionOutcome::OutOfBounds, {}};
    // Added in this order: the minutes' share first, then the seconds' (60 squared to the degree).
    const double decimal = (d + m / 60) + s / 3600;
    return {ConversionOutcome::Converted, formatFixed(decimal, axis.decimalPattern) + degreeSign};
}

CoordinateConversion dmsFromDecimal(QStringView decimal, double degreeLimit)
{
    if (!allFilledAndNumeric({decimal}))
        return {};
    const double x = parseValue(decimal);
    if (!(x >= 0 && x <= degreeLimit))
        return {ConversionOutcome::OutOfBounds, {}};
    double d = std::floor(x);
    const double m = 60 * (x - d);
    // With 1.15, x − d falls just below 0.15 in doubles, so m is just under 9, mi floors to 8 and
    // s comes out near 59.9999999, which formats as 60.000000 and is carried below into 9 minutes.
    double mi = std::floor(m);
    const double s = 60 * (m - mi);
    QString secondsText = formatFixed(s, "0.000000");
    // Seconds that round up to a full minute carry into the minutes, and a
    // full hour of minutes into the degrees, so that neither ever shows 60.
    if (parseValue(secondsText) >= 60) {
        secondsText = formatFixed(0.0, "0.000000");
        mi += 1;
        // A carry into 59 minutes makes 60, which turns into 0 minutes and one more degree.
        if (mi >= 60) {
            mi = 0;
            d += 1;
        }
    }
    return {ConversionOutcome::Converted,
            formatGeneral(d) + degreeSign + formatGeneral(mi) + minuteSign + secondsText + secondSign};
}

QString coordinatePair(QStringView longitudeLine, QStringView latitudeLine)
{
    // Drops the line's last character, its degree sign; an empty line stays empty rather than
    // giving a negative length.
    const auto withoutSign = [](QStringView line) { return line.first(std::max<qsizetype>(line.size() - 1, 0)); };
    return withoutSign(longitudeLine).toString() + u',' + withoutSign(latitudeLine).toString();
}

} // namespace vellacor
