#pragma once

// The tables and conversions of the units of measurement page: fuel densities,
// energy units and dimensionless concentrations. Every conversion takes the
// texts as typed and gives the line the page shows, or nothing for an input
// that is empty, not a number, not above 0, or whose result a double cannot hold.

#include "fueldensity.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace vellacor {

// A fuel whose volume turns into its mass: kg per unit of volume.
struct DensityPair {
    QStringView caption;
    QStringView volumeUnit; // the label between the two boxes
    double density;
};

// In the page's order: the six energy products, then natural gas to LNG and
// liquefied petroleum gas, each from its gas volume.
inline constexpr DensityPair densityPairs[] = {
    {u"氢   气：", u"m3 =", 0.0899},
    {u"汽   油：", u"L =", 0.73},
    {u"重柴油：", u"L =", 0.92},
    {u"轻柴油：", u"L =", lightDieselDensity},
    {u"煤   油：", u"L =", 0.82},
    {u"燃料油：", u"L =", 0.91},
    {u"气相/液相", u"m3 =", 0.7256},
    {u"气相/液相", u"m3 =", 2.033},
};

enum class DensitySide { Volume, Mass };

// Volume times density, or mass over density, with four decimals.
std::optional<QString> convertByDensity(QStringView source, double density, DensitySide side);

struct EnergyUnit {
    QStringView listText;
    QStringView label;
};

inline constexpr EnergyUnit energyUnits[] = {
    {u"太焦", u"TJ"},   {u"百万英热单位", u"MMBtu"}, {u"吉卡", u"Gcal"},
    {u"吉瓦时", u"GWh"}, {u"千吨油当量", u"ktoe"},    {u"千吨标准煤", u"ktce"},
};
inline constexpr int energyUnitCount = static_cast<int>(std::size(energyUnits));

// From the row's unit to the column's: value × factor. Each factor is the
// published one; a factor and its reverse are deliberately not reciprocals.
inline constexpr double energyFactors[energyUnitCount][energyUnitCount] = {
    {1, 947.8, 238.84, 0.2777, 0.02388, 0.03411},
    {0.0010551, 1, 0.252, 0.00029307, 0.0000252, 0.000036},
    {0.0041868, 3.968, 1, 0.001163, 0.0001, 0.0001429},
    {3.6, 3412, 860, 1, 0.086, 0.1229},
    {41.868, 39680, 10000, 11.63, 1, 1.429},
    {29.308, 27780, 7000, 8.14, 0.7, 1},
};

// The value in the unit `to`, with four decimals.
std::optional<QString> convertEnergyUnit(QStringView value, int from, int to);

enum class ConcentrationMedium { Water, Gas, Solid };

struct MediumEntry {
    QStringView item;
    QStringView massUnit;
    ConcentrationMedium medium;
};

// Water and solids take 1 ppm as 1 mg/L and 1 mg/kg; gases go through the molar volume.
inline constexpr MediumEntry concentrationMedia[] = {
    {u"水体", u"mg/L", ConcentrationMedium::Water},
    {u"气体", u"mg/m3", ConcentrationMedium::Gas},
    {u"固体", u"mg/kg", ConcentrationMedium::Solid},
};

struct GasReferenceState {
    QStringView item;
    double celsius; // all at the standard atmosphere
};

inline constexpr GasReferenceState gasReferenceStates[] = {
    {u"0 ℃，101.325 kPa", 0},
    {u"20 ℃，101.325 kPa", 20},
    {u"25 ℃，101.325 kPa", 25},
};

struct DimensionlessUnit {
    QStringView item;
    double scale; // units per ppm
};

inline constexpr DimensionlessUnit dimensionlessUnits[] = {{u"ppm", 1}, {u"ppb", 1000}, {u"ppt", 1000000}};

// The choices of the concentration frame, as list positions, and the molecular weight as typed.
struct ConcentrationSetting {
    int medium = 0;
    int unit = 0;
    int referenceState = -1;
    QString molecularWeight; // a copy: the text of a box comes as a temporary
};

// The mass concentration of a dimensionless value.
std::optional<QString> massFromDimensionless(QStringView dimensionless, const ConcentrationSetting& setting);

// The dimensionless value of a mass concentration.
std::optional<QString> dimensionlessFromMass(QStringView mass, const ConcentrationSetting& setting);

} // namespace vellacor
