#pragma once

#include <QString>
#include <QStringView>

namespace vellacor {

// The result lines of the boiler flue-gas page, for either method: the
// kind's entry text, the volume with three decimals and its unit
// ("Nm3/kg" or "Nm3/m3").
QString theoreticalAirVolumeLine(QStringView kind, double volume, QStringView unit);
QString referenceFlueGasVolumeLine(QStringView kind, double volume, QStringView unit);

} // namespace vellacor
