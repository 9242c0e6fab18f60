#pragma once

#include "fuels.h"
#include "resultrows.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace vellacor {

// How an amount and a low heat value give tonnes of standard coal, by the
// units of the two: the heat value's, and for kJ/kg also the amount's.
enum class StandardCoalFormula {
    KcalPerKg,                 // t at kcal/kg
    KcalPerUnitInTenThousands, // 万m3 at kcal/m3, 万kW·h at kcal/kW·h
    HydrogenKJPerKg,           // 万m3 of hydrogen at kJ/kg
    KJPerKg,                   // t at kJ/kg
    KcalPerKgce,               // kcal at kcal/kgce
    KcalPerGJ,                 // GJ at kcal/GJ
};

// One energy carrier of the standard-coal page: the unit its amount is typed
// in, the unit of its low heat value and the formula those units take, the
// heat value proposed for it (empty: none is proposed) and whether the user
// may change that value. The formula stands beside the units so that no
// shown text chooses it.
struct FuelHeatValueRow {
    QStringView name;
    QStringView amountUnit;
    QStringView heatValueUnit;
    StandardCoalFormula formula;
    QStringView defaultHeatValue;
    bool heatValueEditable;
};

// Default low heat values of the national energy statistics survey (2022).
// "·" is the middle dot U+00B7.
inline constexpr std::array<FuelHeatValueRow, 37> FuelHeatValue = {{
    {u"无烟煤", u"t", u"kcal/kg", StandardCoalFormula::KcalPerKg, u"6000", true},
    {u"炼焦烟煤", u"t", u"kcal/kg", StandardCoalFormula::KcalPerKg, u"6000", true},
    {u"一般烟煤", u"t", u"kcal/kg", StandardCoalFormula::KcalPerKg, u"5500", true},
    {u"褐煤", u"t", u"kcal/kg", StandardCoalFormula::KcalPerKg, u"3500", true},
    {u"洗精煤（用于炼焦）", u"t", u"kcal/kg", StandardCoalFormula::KcalPerKg, u"6000", true},
    {u"其他洗煤", u"t", u"kcal/kg", StandardCoalFormula::KcalPerKg, u"6000", true},
    {u"煤制品", u"t", u"kcal/kg", StandardCoalFormula::KcalPerKg, u"5000", true},
    {u"焦炭", u"t", u"kcal/kg", StandardCoalFormula::KcalPerKg, u"6800", true},
    {u"其他焦化产品", u"t", u"kcal/kg", StandardCoalFormula::KcalPerKg, u"10500", true},
    {u"焦炉煤气", u"万m3", u"kcal/m3", StandardCoalFormula::KcalPerUnitInTenThousands, u"4300", true},
    {u"高炉煤气", u"万m3", u"kcal/m3", StandardCoalFormula::KcalPerUnitInTenThousands, u"900", true},
    {u"转炉煤气", u"万m3", u"kcal/m3", StandardCoalFormula::KcalPerUnitInTenThousands, u"1900", true},
    {u"其他煤气", u"万m3", u"kcal/m3", StandardCoalFormula::KcalPerUnitInTenThousands, u"1250", true},
    {u"天然气", u"万m3", u"kcal/m3", StandardCoalFormula::KcalPerUnitInTenThousands, u"9300", true},
    {u"液化天然气", u"t", u"kcal/kg", StandardCoalFormula::KcalPerKg, u"12300", true},
    {u"氢气", u"万m3", u"kJ/kg", StandardCoalFormula::HydrogenKJPerKg, u"142000", true},
    {u"原油", u"t", u"kcal/kg", StandardCoalFormula::KcalPerKg, u"10000", true},
    {u"汽油", u"t", u"kcal/kg", StandardCoalFormula::KcalPerKg, u"10300", true},
    {u"煤油", u"t", u"kcal/kg", StandardCoalFormula::KcalPerKg, u"10300", true},
    {u"柴油", u"t", u"kcal/kg", StandardCoalFormula::KcalPerKg, u"10200", true},
    {u"燃料油", u"t", u"kcal/kg", StandardCoalFormula::KcalPerKg, u"10000", true},
    {u"液化石油气", u"t", u"kcal/kg", StandardCoalFormula::KcalPerKg, u"12000", true},
    {u"炼厂干气", u"t", u"kcal/kg", StandardCoalFormula::KcalPerKg, u"11000", true},
    {u"石脑油", u"t", u"kcal/kg", StandardCoalFormula::KcalPerKg, u"10500", true},
    {u"润滑油", u"t", u"kcal/kg", StandardCoalFormula::KcalPerKg, u"9900", true},
    {u"石蜡", u"t", u"kcal/kg", StandardCoalFormula::KcalPerKg, u"9550", true},
    {u"溶剂油", u"t", u"kcal/kg", StandardCoalFormula::KcalPerKg, u"10270", true},
    {u"石油焦", u"t", u"kcal/kg", StandardCoalFormula::KcalPerKg, u"7640", true},
    {u"石油沥青", u"t", u"kcal/kg", StandardCoalFormula::KcalPerKg, u"9310", true},
    {u"其他石油制品", u"t", u"kcal/kg", StandardCoalFormula::KcalPerKg, u"9800", true},
    {u"电力", u"万kW·h", u"kcal/kW·h", StandardCoalFormula::KcalPerUnitInTenThousands, u"860", true},
    {u"煤矸石（用于燃料）", u"t", u"kcal/kg", StandardCoalFormula::KcalPerKg, u"2000", true},
    {u"城市生活垃圾（用于燃料）", u"t", u"kcal/kg", StandardCoalFormula::KcalPerKg, u"1900", true},
    {u"生物质能（用于燃料）", u"t", u"kJ/kg", StandardCoalFormula::KJPerKg, u"", true},
    {u"余热余压", u"GJ", u"kcal/GJ", StandardCoalFormula::KcalPerGJ, u"238700", true},
    {u"工业废料（用于燃料）", u"t", u"kcal/kg", StandardCoalFormula::KcalPerKg, u"3000", true},
    {u"其他燃料", u"kcal", u"kcal/kgce", StandardCoalFormula::KcalPerKgce, u"7000", false},
}};

// Tonnes of standard coal from an amount and a low heat value.
double standardCoalTce(StandardCoalFormula formula, double amount, double heatValue);

// What the page's list, boxes and labels show.
struct StandardCoalInput {
    QString fuelName;
    QString amountCaption;
    QString amountText;
    QString amountUnit;
    QString heatValueCaption;
    QString heatValueText;
    QString heatValueUnit;
    // That of the carrier chosen last; none before the first choice.
    std::optional<StandardCoalFormula> formula;
};

// The rows of the results list; none while a box is empty or there is no formula.
ResultRows standardCoalRows(const StandardCoalInput& input);

} // namespace vellacor
