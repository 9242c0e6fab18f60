/*
 * Composes the two result rows of the flue-gas page from kind, volume and unit. The air-volume row
 * takes the semicolon ending and the flue-gas row the full stop, which closes its section.
 */
#include "boilerfluegas.h"

#include "numbers.h"

namespace vellacor {

QString theoreticalAirVolumeLine(QStringView kind, double volume, QStringView unit)
{
    return u'该' + kind.toString() + QStringLiteral("的理论空气量为：") + formatFixed(volume, "0.000") + u' ' +
           unit.toString() + QStringLiteral(" ；");
}

QString referenceFlueGasVolumeLine(QStringView kind, double volume, QStringView unit)
{
    return u'该' + kind.toString() + QStringLiteral("的基准烟气量为：") + formatFixed(volume, "0.000") + u' ' +
           unit.toString() + QStringLiteral(" 。");
}

} // namespace vellacor
