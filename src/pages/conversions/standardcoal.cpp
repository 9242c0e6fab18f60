#include "standardcoal.h"

#include "numbers.h"
#include "tabletexts.h"

#include <cmath>
#include <limits>

namespace vellacor {

namespace {

// The list keeps the shared fuel names in their order, with hydrogen after
// liquefied natural gas and the page's own carriers after refinery gas.
constexpr bool keepsFuelNameListOrder()
{
    for (std::size_t i = 0; i < FuelNameList.size(); ++i) {
        const std::size_t row = i < 15 ? i : i + 1;
        if (!sameText(FuelHeatValue[row].name, FuelNameList[i]))
            return false;
    }
    return sameText(FuelHeatValue[15].name, u"氢气");
}
static_assert(keepsFuelNameListOrder());

constexpr double kcal = StandardCoalEquivalent::kcalPerKgce;
constexpr double kJ = StandardCoalEquivalent::kJPerKgce;
constexpr double kgcePerTce = StandardCoalEquivalent::kgcePerTce;

// 10 000 units in one 万, over 1000 kgce in one tce.
constexpr double tenThousandPerTce = 10.0;
// Mass of one 万m3 of hydrogen, kg (0.0899 kg/m3).
constexpr double hydrogenKgPerTenThousandM3 = 899.0;

} // namespace

double standardCoalTce(StandardCoalFormula formula, double amount, double heatValue)
{
    const double q = amount;
    const double h = heatValue;
    // Each formula runs left to right as the statistics manual writes it.
    switch (formula) {
    case StandardCoalFormula::KcalPerKg:
        return h * q / kcal;
    case StandardCoalFormula::KcalPerUnitInTenThousands:
        return q * tenThousandPerTce * h / kcal;
    case StandardCoalFormula::HydrogenKJPerKg:
        return q * hydrogenKgPerTenThousandM3 * h / kgcePerTce / kJ;
    case StandardCoalFormula::KJPerKg:
        return h * q / kJ;
    case StandardCoalFormula::KcalPerKgce:
        return q / h / kgcePerTce;
    case StandardCoalFormula::KcalPerGJ:
        return h * q / kcal / kgcePerTce;
    }
    // Not reached: every formula returns above.
    return std::numeric_limits<double>::quiet_NaN();
}

ResultRows standardCoalRows(const StandardCoalInput& input)
{
    ResultRows rows;
    if (input.amountText.isEmpty() || input.heatValueText.isEmpty())
        return rows;
    const auto amount = readPositiveNumber(input.amountText);
    const auto heatValue = readPositiveNumber(input.heatValueText);
    const QString amountMessage = QStringLiteral("核实能源用量后重新输入。");
    const QString heatValueMessage = QStringLiteral("核实能源低位发热量后重新输入。");
    if (!amount || !heatValue) {
        rows.warning(cascadeWarnings({{!amount, amountMessage}, {!heatValue, heatValueMessage}}));
        return rows;
    }
    if (!input.formula)
        return rows;
    const double tce = standardCoalTce(*input.formula, *amount, *heatValue);
    if (!std::isfinite(tce)) {
        // Both figures are numbers but their product is not: either may be mistyped.
        rows.warning({amountMessage, heatValueMessage});
        return rows;
    }
    rows.section(heading::basicInfo);
    rows.choice(QStringLiteral("能源名称："), input.fuelName);
    rows.labeledValue(input.amountCaption, input.amountText, input.amountUnit, End::Semicolon);
    rows.labeledValue(input.heatValueCaption, input.heatValueText, input.heatValueUnit, End::FullStop);
    rows.section(heading::results);
    rows.row(QStringLiteral("折合标准煤：约 ") + formatFixed(tce, "0.000") + QStringLiteral(" tce 。"));
    return rows;
}

} // namespace vellacor
