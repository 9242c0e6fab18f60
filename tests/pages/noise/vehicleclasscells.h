#pragma once

// The vehicle class a cell of a road-noise table names, by its enumerator
// (`Small`) or by its label (小型车), for the table tests of the road-noise
// pages.

#include "noise/trafficmix.h"

#include <QString>

#include <iterator>
#include <optional>

namespace vellacor::test {

inline constexpr const char16_t* vehicleClassEnumerators[] = {u"`Small`", u"`Medium`", u"`Large`", u"`TruckTrailer`"};

inline std::optional<VehicleClass> vehicleClassOfEnumerator(const QString& cell)
{
    for (std::size_t i = 0; i < std::size(vehicleClassEnumerators); ++i) {
        if (cell == QStringView(vehicleClassEnumerators[i]))
            return static_cast<VehicleClass>(i);
    }
    return std::nullopt;
}

// The class whose row caption is the label with "：" after it.
inline std::optional<VehicleClass> vehicleClassOfLabel(const QString& label)
{
    for (const VehicleClassRow& row : vehicleClasses) {
        if (row.caption == label + u'：')
            return row.vehicleClass;
    }
    return std::nullopt;
}

// The row a class has in a table of rows that each name their vehicleClass;
// nullptr where it has none.
template <class Table>
auto classRow(const Table& table, VehicleClass c) -> decltype(std::data(table))
{
    for (const auto& row : table) {
        if (row.vehicleClass == c)
            return &row;
    }
    return nullptr;
}

} // namespace vellacor::test
