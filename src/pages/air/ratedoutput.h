#pragma once

// The rated output of a boiler given as a heat output, 万kcal/h or MW, in
// tonnes of steam an hour.

#include <QString>
#include <QStringView>

namespace vellacor {

// 1 t/h of steam is 60 万kcal/h and 0.7 MW.
inline constexpr double tenThousandKcalPerSteamTonne = 60;
inline constexpr double megawattsPerSteamTonne = 0.7;

// The steam tonnes a unit box's text gives, written with "0.00"; empty for a
// text that is no number, and for one too large to convert.
QString ratedOutputToSteamTonnes(QStringView text, double divisor);

} // namespace vellacor
