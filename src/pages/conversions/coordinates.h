#pragma once

// Geographic coordinates between degrees, minutes and seconds and decimal
// degrees, as the lines of the latitude and longitude page show them.

#include "numbers.h"

#include <QString>
#include <QStringView>

namespace vellacor {

// One axis: how far its degrees go and how its decimal degrees are written.
struct CoordinateAxis {
    double degreeLimit;
    FixedPattern decimalPattern;
};

inline constexpr CoordinateAxis longitudeAxis{180.0, "0.0000000"};
inline constexpr CoordinateAxis latitudeAxis{90.0, "0.00000000"};

// What a converter makes of its boxes: nothing while a box is empty or holds
// no number, a bounds failure, or the line of its list.
enum class ConversionOutcome { Silent, OutOfBounds, Converted };

struct CoordinateConversion {
    ConversionOutcome outcome = ConversionOutcome::Silent;
    QString line;
};

// Degrees, minutes and seconds to decimal degrees, written with the axis's
// pattern and "°". The degrees lie strictly between 0 and the axis's limit,
// minutes and seconds from 0 up to, not including, 60; fractions are
// accepted in all three.
CoordinateConversion decimalFromDms(QStringView degrees, QStringView minutes, QStringView seconds,
                                    const CoordinateAxis& axis);

// Decimal degrees from 0 to the limit, both included, to whole degrees, whole
// minutes and seconds with six decimals: "1°9′0.000000″".
CoordinateConversion dmsFromDecimal(QStringView decimal, double degreeLimit);

// The pair the zoning platform reads: the decimal longitude and latitude
// without their degree signs, joined by "," without a blank.
QString coordinatePair(QStringView longitudeLine, QStringView latitudeLine);

} // namespace vellacor
