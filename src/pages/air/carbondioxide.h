#pragma once

#include "resultrows.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace vellacor {

// How the carbon content follows from the low heat value, by the heat
// value's unit: per kg gives tC/t, per Nm3 tC/万Nm3.
enum class CarbonContentFormula { KcalPerKg, KcalPerNm3, KJPerKg, KJPerNm3 };

// One fuel of the carbon dioxide page, every figure the text its box shows;
// the formula goes with the heat value's unit, so that no shown text chooses it.
struct FuelCarbonRow {
    QStringView name;
    QStringView amountUnit;
    QStringView heatValue;
    QStringView heatValueUnit;
    CarbonContentFormula carbonContentFormula;
    QStringView carbonPerHeat; // tC/TJ
    QStringView oxidationRate; // %
    QStringView carbonContentUnit;
};

// The reference factors of the national emission-source statistics, with the
// Guangdong reporting guide's figures where those lack one; liquefied natural
// gas and coal-bed gas take natural gas's carbon per unit heat.
inline constexpr std::array<FuelCarbonRow, 25> FuelCarbonTable = {{
    {u"原煤", u"t", u"4994", u"kcal/kg", CarbonContentFormula::KcalPerKg, u"26.37", u"98", u"tC/t"},
    {u"无烟煤", u"t", u"6377", u"kcal/kg", CarbonContentFormula::KcalPerKg, u"27.49", u"98", u"tC/t"},
    {u"炼焦烟煤", u"t", u"28200", u"kJ/kg", CarbonContentFormula::KJPerKg, u"26.10", u"98", u"tC/t"},
    {u"一般烟煤", u"t", u"4674", u"kcal/kg", CarbonContentFormula::KcalPerKg, u"26.18", u"98", u"tC/t"},
    {u"褐煤", u"t", u"2842", u"kcal/kg", CarbonContentFormula::KcalPerKg, u"27.97", u"98", u"tC/t"},
    {u"洗精煤（用于炼焦）", u"t", u"6292", u"kcal/kg", CarbonContentFormula::KcalPerKg, u"25.41", u"98", u"tC/t"},
    {u"其他洗煤", u"t", u"2996", u"kcal/kg", CarbonContentFormula::KcalPerKg, u"25.41", u"98", u"tC/t"},
    {u"煤制品", u"t", u"4170", u"kcal/kg", CarbonContentFormula::KcalPerKg, u"33.56", u"98", u"tC/t"},
    {u"焦炭", u"t", u"6792", u"kcal/kg", CarbonContentFormula::KcalPerKg, u"29.42", u"98", u"tC/t"},
    {u"其他焦化产品", u"t", u"43961", u"kJ/kg", CarbonContentFormula::KJPerKg, u"29.50", u"98", u"tC/t"},
    {u"焦炉煤气", u"万Nm3", u"4145", u"kcal/Nm3", CarbonContentFormula::KcalPerNm3, u"12.1", u"99", u"tC/万Nm3"},
    {u"高炉煤气", u"万Nm3", u"788", u"kcal/Nm3", CarbonContentFormula::KcalPerNm3, u"70.8", u"99", u"tC/万Nm3"},
    {u"转炉煤气", u"万Nm3", u"2006", u"kcal/Nm3", CarbonContentFormula::KcalPerNm3, u"49.6", u"99", u"tC/万Nm3"},
    {u"发生炉煤气", u"万Nm3", u"5227", u"kJ/Nm3", CarbonContentFormula::KJPerNm3, u"12.20", u"99", u"tC/万Nm3"},
    {u"其他煤气", u"万Nm3", u"1248", u"kcal/Nm3", CarbonContentFormula::KcalPerNm3, u"12.2", u"99", u"tC/万Nm3"},
    {u"天然气", u"万Nm3", u"9299", u"kcal/Nm3", CarbonContentFormula::KcalPerNm3, u"15.32", u"99", u"tC/万Nm3"},
    {u"液化天然气", u"t", u"51498", u"kJ/kg", CarbonContentFormula::KJPerKg, u"15.32", u"99", u"tC/t"},
    {u"煤层气（煤矿瓦斯气）", u"万Nm3", u"16726", u"kJ/Nm3", CarbonContentFormula::KJPerNm3, u"15.32", u"99", u"tC/万Nm3"},
    {u"原油", u"t", u"9988", u"kcal/kg", CarbonContentFormula::KcalPerKg, u"20.08", u"98", u"tC/t"},
    {u"汽油", u"t", u"10439", u"kcal/kg", CarbonContentFormula::KcalPerKg, u"18.9", u"98", u"tC/t"},
    {u"煤油", u"t", u"10439", u"kcal/kg", CarbonContentFormula::KcalPerKg, u"19.6", u"98", u"tC/t"},
    {u"柴油", u"t", u"10187", u"kcal/kg", CarbonContentFormula::KcalPerKg, u"20.2", u"98", u"tC/t"},
    {u"燃料油", u"t", u"9988", u"kcal/kg", CarbonContentFormula::KcalPerKg, u"21.1", u"98", u"tC/t"},
    {u"液化石油气", u"t", u"11985", u"kcal/kg", CarbonContentFormula::KcalPerKg, u"17.2", u"98", u"tC/t"},
    {u"炼厂干气", u"t", u"10986", u"kcal/kg", CarbonContentFormula::KcalPerKg, u"18.2", u"98", u"tC/t"},
}};

// The as-received carbon content from the low heat value H and the carbon per
// unit heat c (tC/TJ), by the formula of the heat value's unit.
double carbonContentPerUnit(CarbonContentFormula formula, double heatValue, double carbonPerHeat);

// The box whose change derives the carbon content.
enum class HeatValueBox { HeatValue, CarbonPerHeat };

// What the heat-value group shows when one of its boxes changes.
struct HeatValueInput {
    HeatValueBox changed;
    QString heatValueText;
    QString carbonPerHeatText;
    // That of the fuel chosen last; none before the first choice.
    std::optional<CarbonContentFormula> formula;
};

// What the change writes: the warning rows, and the carbon content for its
// box ("0.000") when there is one to write.
struct DerivedCarbonContent {
    ResultRows warning;
    std::optional<QString> carbonContentText;
};

// Nothing while the changed box is empty or there is no formula.
DerivedCarbonContent deriveCarbonContent(const HeatValueInput& input);

// What the fuel list, the boxes and their labels show.
struct Co2Input {
    QString fuelCaption;
    QString fuelName;
    QString amountCaption;
    QString amountText;
    QString amountUnit;
    QString carbonContentCaption;
    QString carbonContentText;
    QString carbonContentUnit;
    QString oxidationRateCaption;
    QString oxidationRateText;
    QString oxidationRateUnit;
};

// The rows of the results list: the echo and the carbon dioxide emitted, or
// the warning on the amount, the carbon content and the oxidation rate. None
// while a box is empty.
ResultRows co2Rows(const Co2Input& input);

} // namespace vellacor
