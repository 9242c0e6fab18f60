#pragma once

#include "resultrows.h"

#include <QString>
#include <QStringView>

#include <array>

namespace vellacor {

// A boiler kind of the empirical method: its heat value's unit and the unit
// of its flue-gas volume.
struct EmpiricalBoilerKind {
    QStringView name;
    QStringView heatValueUnit;
    QStringView volumeUnit;
};

inline constexpr std::array<EmpiricalBoilerKind, 7> empiricalBoilerKinds = {{
    {u"燃煤锅炉", u"MJ/kg", u"Nm3/kg"},
    {u"燃生物质锅炉", u"MJ/kg", u"Nm3/kg"},
    {u"燃油锅炉", u"MJ/kg", u"Nm3/kg"},
    {u"燃天然气锅炉", u"MJ/m3", u"Nm3/m3"},
    {u"燃高炉煤气锅炉", u"MJ/m3", u"Nm3/m3"},
    {u"燃转炉煤气锅炉", u"MJ/m3", u"Nm3/m3"},
    {u"燃焦炉煤气锅炉", u"MJ/m3", u"Nm3/m3"},
}};

// Coal and biomass split at these: a heat value below 12.54 MJ/kg takes its
// own line, one at or above it is split again by the volatile matter at 15 %.
inline constexpr double heatValueSplit = 12.54;
inline constexpr double volatileMatterSplit = 15;

// Where a line of the table applies.
enum class EmpiricalRange {
    Always,
    LowHeatValue,  // heat value below the split
    LowVolatile,   // heat value at or above the split, volatile matter below its split
    HighVolatile,  // both at or above their splits
};

// V = a × Qnet + b for a kind (its position in empiricalBoilerKinds) in a range.
struct EmpiricalFlueGasCoefficient {
    int kind;
    EmpiricalRange range;
    double a;
    double b;
};

// HJ 953-2018.
inline constexpr std::array<EmpiricalFlueGasCoefficient, 11> EmpiricalFlueGasCoefficients = {{
    {0, EmpiricalRange::LowHeatValue, 0.402, 0.822},
    {0, EmpiricalRange::LowVolatile, 0.406, 1.157},
    {0, EmpiricalRange::HighVolatile, 0.411, 0.918},
    {1, EmpiricalRange::LowHeatValue, 0.385, 0.788},
    {1, EmpiricalRange::LowVolatile, 0.385, 1.095},
    {1, EmpiricalRange::HighVolatile, 0.393, 0.876},
    {2, EmpiricalRange::Always, 0.29, 0.379},
    {3, EmpiricalRange::Always, 0.285, 0.343},
    {4, EmpiricalRange::Always, 0.194, 0.946},
    {5, EmpiricalRange::Always, 0.19, 0.926},
    {6, EmpiricalRange::Always, 0.265, 0.114},
}};

// Whether a kind reads the volatile matter at all (coal and biomass).
bool readsVolatileMatter(int kind);
// Whether the volatile matter box is open for a heat value as typed: a
// number of at least the split.
bool needsVolatileMatter(QStringView heatValueText);

// The line of the table for a kind in a range, or nullptr.
const EmpiricalFlueGasCoefficient* empiricalCoefficient(int kind, EmpiricalRange range);

// What the page's list, boxes and labels show under the empirical method.
struct EmpiricalFlueGasInput {
    int kind = -1; // position in empiricalBoilerKinds
    QString kindCaption;
    QString kindName;
    QString heatValueCaption;
    QString heatValueText;
    QString heatValueUnit;
    QString volatileCaption;
    QString volatileText;
    QString volatileUnit;
};

// The rows of the estimate; none for any input that fails.
ResultRows empiricalFlueGasRows(const EmpiricalFlueGasInput& input);

} // namespace vellacor
