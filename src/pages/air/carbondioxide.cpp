/*
 * Derives a fuel's as-received carbon content from its low heat value and its carbon per unit
 * heat, and computes the carbon dioxide that burning the fuel emits. deriveCarbonContent validates
 * the heat-value group, converts through carbonContentPerUnit by the fuel's formula and returns
 * the text for the content box. co2Rows validates the amount, the carbon content and the oxidation
 * rate, then writes the echo and the emission. A compile-time check ties FuelCarbonTable to the
 * shared fuel-name list.
 */
#include "carbondioxide.h"

#include "conversions/fuels.h"
#include "numbers.h"
#include "tabletexts.h"

#include <cmath>
#include <limits>

namespace vellacor {

namespace carbondioxide {

// The list keeps the shared fuel names in their order, with raw coal first,
// producer gas after converter gas and coal-bed gas after liquefied natural gas.
constexpr bool keepsFuelNameListOrder()
{
    for (std::size_t i = 0; i < FuelNameList.size(); ++i) {
        // The table has three rows the list lacks (0, 13 and 17), so the list index steps past
        // them: i = 12 maps to row 14, other gas, and i = 15 maps to row 18, crude oil. Any
        // reordering of either list fails the static_assert and stops the build.
        const std::size_t row = i < 12 ? i + 1 : i < 15 ? i + 2 : i + 3;
        if (!sameText(FuelCarbonTable[row].name, FuelNameList[i]))
            return false;
    }
    return sameText(FuelCarbonTable[0].name, u"原煤") && sameText(FuelCarbonTable[13].name, u"发生炉煤气") &&
           sameText(FuelCarbonTable[17].name, u"煤层气（煤矿瓦斯气）");
}
static_assert(keepsFuelNameListOrder());

// 1 kcal is 29.3076 / 7000000 GJ; per 万Nm3 against per t, ten times that.
constexpr double gJPerTce = StandardCoalEquivalent::gJPerTce;
constexpr double kcalPerTce = StandardCoalEquivalent::kcalPerTce;
constexpr double kcalPerTceByVolume = kcalPerTce / 10;

} // namespace carbondioxide

double carbonContentPerUnit(CarbonContentFormula formula, double heatValue, double carbonPerHeat)
{
    using namespace carbondioxide;
    const double h = heatValue;
    const double c = carbonPerHeat;
    // 1 tC/TJ × 1 kJ is 10^-9 tC; 1000 kg to the t, 10000 Nm3 to the 万Nm3.
    switch (formula) {
    case CarbonContentFormula::KcalPerKg:
        return (c * h) * gJPerTce / kcalPerTce;
    case CarbonContentFormula::KcalPerNm3:
        return (c * h) * gJPerTce / kcalPerTceByVolume;
    case CarbonContentFormula::KJPerKg:
        // Coking coal: 28200 kJ/kg × 26.10 tC/TJ / 1000000 = 0.73602 tC/t, written as 0.736.
        return (c * h) / 1000000;
    case CarbonContentFormula::KJPerNm3:
        // Producer gas: 5227 kJ/Nm3 × 10000 × 12.20 / 1000000000 = 0.637694 tC/万Nm3.
        return (h * 10000) * c / 1000000000;
    }
    // Not reached: every formula returns above.
    return std::numeric_limits<double>::quiet_NaN();
}

DerivedCarbonContent deriveCarbonContent(const HeatValueInput& input)
{
    DerivedCarbonContent derived;
    const QString& changed =
        input.changed == HeatValueBox::HeatValue ? input.heatValueText : input.carbonPerHeatText;
    // Clearing the changed box writes nothing, not even a warning, whatever the other box holds.
    if (changed.isEmpty())
        return derived;
    const auto heatValue = readPositiveNumber(input.heatValueText);
    const auto carbonPerHeat = readPositiveNumber(input.carbonPerHeatText);
    // Each box that is not a number above zero adds its own message, so invalid boxes warn even
    // before a fuel, and with it a formula, has been chosen.
    if (!heatValue || !carbonPerHeat) {
        derived.warning.warning(cascadeWarnings({{!heatValue, QStringLiteral("核实收到基低位发热量后重新输入。")},
                                                 {!carbonPerHeat, QStringLiteral("核实单位热值含碳量后重新输入。")}}));
        return derived;
    }
    if (!input.formula)
        return derived;
    const double content = carbonContentPerUnit(*input.formula, *heatValue, *carbonPerHeat);
    // Very large inputs can overflow the product, and the general warning then replaces a text of
    // inf.
    if (!std::isfinite(content)) {
        derived.warning.warning({message::verifyAndRetype});
        return derived;
    }
    derived.carbonContentText = formatFixed(content, "0.000");
    return derived;
}

ResultRows co2Rows(const Co2Input& input)
{
    ResultRows rows;
    // Any empty box yields no rows at all, so a half-filled page stays blank instead of warning.
    if (input.amountText.isEmpty() || input.carbonContentText.isEmpty() || input.oxidationRateText.isEmpty())
        return rows;
    const auto amount = readPositiveNumber(input.amountText);
    const auto carbonContent = readPositiveNumber(input.carbonContentText);
    auto ratePasses = [&] {
        if (!isNumericText(input.oxidationRateText))
            return false;
        const double rate = parseValue(input.oxidationRateText);
        // Both bounds are strict, so a rate of 100 % is rejected, as is 0.
        return rate > 0 && rate < 100;
    };
    const QString amountMessage = QStringLiteral("核实能源消耗量后重新输入。");
    const QString carbonMessage = QStringLiteral("核实收到基元素碳含量后重新输入。");
    const QString rateMessage = QStringLiteral("核实碳氧化率后重新输入。");
    // Nested tests: the rate is tested only when the carbon content fails
    // after the amount, or when both pass.
    QStringList messages;
    // A bad amount with a good content gives only the amount message. When both are bad, the rate
    // message is added if the rate also fails. A bad content alone gives only its message, and
    // when both are good only the rate is tested.
    if (!amount) {
        messages = {amountMessage};
        if (!carbonContent) {
            messages.append(carbonMessage);
            if (!ratePasses())
                messages.append(rateMessage);
        }
    } else if (!carbonContent) {
        messages = {carbonMessage};
    } else if (!ratePasses()) {
        messages = {rateMessage};
    }
    if (!messages.isEmpty()) {
        rows.warning(messages);
        return rows;
    }
    const double a = *amount;
    const double c = *carbonContent;
    const double r = parseValue(input.oxidationRateText);
    // A × C × R/100 × 44/12 tonnes of CO2, multiplied out in this order.
    const double emission = ((c * a) * r * 44) / 1200;
    if (!std::isfinite(emission)) {
        rows.warning({message::verifyAndRetype});
        return rows;
    }
    rows.section(heading::baseInfo);
    rows.labeledValue(input.fuelCaption, input.fuelName, {}, End::Semicolon);
    rows.labeledValue(input.amountCaption, input.amountText, input.amountUnit, End::Semicolon);
    rows.labeledValue(input.carbonContentCaption, input.carbonContentText, input.carbonContentUnit, End::Semicolon);
    rows.labeledValue(input.oxidationRateCaption, input.oxidationRateText, input.oxidationRateUnit, End::FullStop,
                      UnitGap::None);
    rows.section(heading::results);
    // The result row repeats the amount as typed, not the parsed number.
    rows.row(input.amountText + u' ' + input.amountUnit + u' ' + input.fuelName + QStringLiteral("燃烧排放 ") +
             formatFixed(emission, "0.000") + QStringLiteral(" tCO2 。"));
    return rows;
}

} // namespace vellacor
