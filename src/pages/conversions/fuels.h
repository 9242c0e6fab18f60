#pragma once

// Fuel vocabulary and the standard-coal relation that every page converting
// fuels to standard coal or to carbon dioxide shares.

#include <QStringView>

#include <array>

namespace vellacor {

// 1 kgce = 7000 kcal = 29307.6 kJ, and 1 tce = 1000 kgce = 7000000 kcal =
// 29.3076 GJ. The per-tce figures stand as written: 29307.6 / 1000 is not the
// double 29.3076, and the carbon factors are computed with the latter.
struct StandardCoalEquivalent {
    static constexpr double kcalPerKgce = 7000.0;
    static constexpr double kJPerKgce = 29307.6;
    static constexpr double kgcePerTce = 1000.0;
    static constexpr double kcalPerTce = 7000000.0;
    static constexpr double gJPerTce = 29.3076;
};

// The fuels the national energy statistics name, in their order. A page that
// offers a choice of fuels keeps these in this relative order and inserts its
// own names between or around them; units and figures stay with each page.
inline constexpr std::array<QStringView, 22> FuelNameList = {
    u"无烟煤",
    u"炼焦烟煤",
    u"一般烟煤",
    u"褐煤",
    u"洗精煤（用于炼焦）",
    u"其他洗煤",
    u"煤制品",
    u"焦炭",
    u"其他焦化产品",
    u"焦炉煤气",
    u"高炉煤气",
    u"转炉煤气",
    u"其他煤气",
    u"天然气",
    u"液化天然气",
    u"原油",
    u"汽油",
    u"煤油",
    u"柴油",
    u"燃料油",
    u"液化石油气",
    u"炼厂干气",
};

} // namespace vellacor
