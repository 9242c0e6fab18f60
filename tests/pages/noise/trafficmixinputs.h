#pragma once

// The traffic mix of the 1996 page's worked example, as its boxes hold it
// after the load step and the typing: the tests change what they look at.

#include "noise/trafficmix.h"

namespace vellacor::test {

inline TrafficMix workedTrafficMix()
{
    TrafficMix mix;
    mix.relativeVolume = QStringLiteral("10000");
    mix.vehicles = {{{QStringLiteral("60"), QStringLiteral("1")},
                     {QStringLiteral("20"), QStringLiteral("1.5")},
                     {QStringLiteral("15"), QStringLiteral("2.5")},
                     {QStringLiteral("5"), QStringLiteral("4")}}};
    mix.designSpeed = QStringLiteral("80");
    mix.dayRatio = QStringLiteral("3");
    mix.nightRatio = QStringLiteral("1");
    mix.dayHours = QStringLiteral("16");
    mix.nightHours = QStringLiteral("8");
    return mix;
}

// The worked mix with the four shares given.
inline TrafficMix workedTrafficMix(const QString& small, const QString& medium, const QString& large,
                                   const QString& trailer)
{
    TrafficMix mix = workedTrafficMix();
    const QString shares[] = {small, medium, large, trailer};
    for (std::size_t i = 0; i < vehicleClassCount; ++i)
        mix.vehicles[i].share = shares[i];
    return mix;
}

} // namespace vellacor::test
