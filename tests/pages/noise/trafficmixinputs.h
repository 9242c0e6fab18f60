#pragma once

// The traffic mix of the 1996 page's worked example, as its boxes hold it
// after the load step and the typing: the tests change what they look at;
// and the warnings of both road pages on the shares, each the whole list.

#include "noise/trafficmix.h"
#include "warningrows.h"

#include <QString>
#include <QStringList>

#include <cstddef>

namespace vellacor::test {

inline const QStringList shareWarning = warningRows({QStringLiteral("请核实各车型比例后重新输入。")});

// The shares summed to other than 100, the sum as the page writes it.
inline QStringList shareSumWarning(const char* sum)
{
    return warningRows({QStringLiteral("各车型比例之和：") + QString::fromLatin1(sum) + QStringLiteral(" % ；"),
                        QStringLiteral("请核实各车型比例后重新输入。")});
}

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
