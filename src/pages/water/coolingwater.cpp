/*
 * Works out the water balance of circulating cooling water. evaporationLossCoefficient reads the
 * loss coefficient for an air temperature from a table, either exactly or by linear interpolation
 * between neighbouring rows. openCoolingWater turns that coefficient into make-up, evaporation,
 * drift and blow-down flows. openCoolingWaterRows checks the page's boxes, runs both functions and
 * writes the result rows. closedCoolingWaterRows needs only the flow and takes the make-up as a
 * thousandth of it.
 */
#include "coolingwater.h"

#include "interpolation.h"
#include "numbers.h"
#include "tabletexts.h"

#include <cmath>
#include <iterator>
#include <limits>

namespace vellacor {

namespace coolingwater {
// Used by the open system's flow check, by its overflow warning and by the closed system's check.
const QString flowMessage = QStringLiteral("核实循环冷却水量后重新输入。");
const QString differenceMessage = QStringLiteral("核实进出塔水温差后重新输入。");
} // namespace coolingwater

double evaporationLossCoefficient(double temperature)
{
    const auto& table = EvaporationCoefficientTable;
    for (const EvaporationPoint& point : table) {
        // Exact matches are tried first because the interpolation loop below uses strict bounds,
        // so a tabulated temperature would never fall inside any pair.
        if (temperature == point.temperature)
            return point.coefficient;
    }
    for (std::size_t i = 0; i + 1 < std::size(table); ++i) {
        const EvaporationPoint& low = table[i];
        const EvaporationPoint& high = table[i + 1];
        // A temperature strictly between adjacent rows low and high is interpolated linearly
        // between their coefficients.
        if (temperature > low.temperature && temperature < high.temperature)
            return interpolateLinear(temperature, low.temperature, low.coefficient, high.temperature,
                                     high.coefficient);
    }
    // A temperature outside every adjacent pair gives NaN. NaN makes all four flows non-finite,
    // and openCoolingWaterRows catches that with its finiteness check.
    return std::numeric_limits<double>::quiet_NaN();
}

// Example with coefficient 0.0015, temperature difference 5, flow 1000, ratio 4 and drift 0.1 %:
// evaporation is 7.5, make-up is 7.5 × 4 / 3 = 10, drift is 1 and blow-down is 7.5 / 3 − 1 = 1.5.
// Make-up always equals evaporation plus drift plus blow-down. The caller ensures ratio ≥ 3, so
// ratio − 1 is never 0.
OpenCoolingWater openCoolingWater(double coefficient, double temperatureDifference, double flow, double ratio,
                                  double driftPercent)
{
    // Each flow is written out in the order of the design formulas, so that
    // the last digits agree with a hand calculation.
    OpenCoolingWater w{};
    w.makeUp = ((coefficient * temperatureDifference) * flow) * ratio / (ratio - 1);
    w.evaporation = (coefficient * temperatureDifference) * flow;
    w.drift = (flow * driftPercent) / 100;
    // Blow-down turns zero or negative when drift reaches evaporation / (ratio − 1). The caller
    // still writes the rows in that case and then adds a warning.
    w.blowDown = ((coefficient * temperatureDifference) * flow) / (ratio - 1) - w.drift;
    return w;
}

ResultRows openCoolingWaterRows(const OpenCoolingWaterInput& input)
{
    using namespace coolingwater;
    ResultRows rows;
    // An empty box gives no rows and no warning. Text that is present but not a number is warned
    // about below.
    if (input.temperatureText.isEmpty() || input.differenceText.isEmpty() || input.flowText.isEmpty() ||
        input.ratioText.isEmpty())
        return rows;
    const OpenSystemKind* kind = tableRow(openSystemKinds, input.kind);
    const Ventilation* ventilation = tableRow(ventilationKinds, input.ventilation);
    // tableRow gives null for a choice outside its list, and such a choice also gives no rows.
    if (!kind || !ventilation)
        return rows;

    const double t = parseValue(input.temperatureText);
    const double dt = parseValue(input.differenceText);
    const double q = parseValue(input.flowText);
    const double n = parseValue(input.ratioText);
    // Each check tests isNumericText together with the range, so non-numeric text fails even when
    // its parsed value would fall in range. For example, a temperature of 45 fails the first
    // check, as does a ratio of 2.5 the last.
    const QStringList failures = cascadeWarnings({
        {!(isNumericText(input.temperatureText) && t >= -10 && t <= 40),
         QStringLiteral("进塔大气温度取值应 ≥-10 ℃，且 ≤40 ℃，核实后重新输入。")},
        {!(isNumericText(input.differenceText) && dt > 0), differenceMessage},
        {!(isNumericText(input.flowText) && q > 0), flowMessage},
        {!(isNumericText(input.ratioText) && n >= 3), QStringLiteral("开式系统的浓缩系数不应 ＜3，核实后重新输入。")},
    });
    if (!failures.isEmpty()) {
        rows.warning(failures);
        return rows;
    }

    // The temperature has passed the −10 to 40 check by this point, but whether the table covers
    // it is decided only by the lookup.
    const double k = evaporationLossCoefficient(t);
    const OpenCoolingWater w = openCoolingWater(k, dt, q, n, ventilation->driftPercent);
    // Only the temperature difference and the flow are unbounded: a flow out
    // of range names them, as their own checks do.
    if (!std::isfinite(w.makeUp) || !std::isfinite(w.evaporation) || !std::isfinite(w.drift) ||
        !std::isfinite(w.blowDown)) {
        rows.warning({differenceMessage, flowMessage});
        return rows;
    }

    rows.row(QStringLiteral("〔开式系统〕循环冷却水与大气直接接触散热。"));
    rows.section(QStringLiteral("参数取值情况"));
    rows.labeledValue(u"进塔大气温度：", formatGeneral(t), u"℃", End::Semicolon);
    rows.labeledValue(u"蒸发损失系数：", formatGeneral(k), u"（1/℃）", End::BareSemicolon, UnitGap::None);
    rows.labeledValue(u"进出塔水温差：", formatGeneral(dt), u"℃", End::Semicolon);
    rows.labeledValue(u"循环冷却水量：", formatGeneral(q), u"m3/h", End::Semicolon);
    rows.labeledValue(kind->name.toString() + u'：', input.ratioText, {}, End::Semicolon);
    rows.choice(QStringLiteral("冷却塔通风方式："), ventilation->name);
    rows.row(ventilation->driftRow.toString());

    rows.section(heading::results);
    rows.labeledValue(u"补充水量：", formatFixed(w.makeUp, "0.000"), u"m3/h", End::Semicolon);
    rows.labeledValue(u"蒸发水量：", formatFixed(w.evaporation, "0.000"), u"m3/h", End::Semicolon);
    rows.labeledValue(u"风吹损失水量：", formatFixed(w.drift, "0.000"), u"m3/h", End::Semicolon);
    rows.labeledValue(u"排污水量：", formatFixed(w.blowDown, "0.000"), u"m3/h", End::FullStop);
    // This warning comes after the result rows, so the non-positive blow-down figure is still
    // shown.
    if (w.blowDown <= 0)
        rows.warning({QStringLiteral("排污水量小于等于 0 m3/h；"), QStringLiteral("请核实冷却塔设计参数。")});
    return rows;
}

ResultRows closedCoolingWaterRows(QStringView flowText)
{
    ResultRows rows;
    const double q = parseValue(flowText);
    // The parse happens before the check, but its value is used only once the text has proved
    // numeric and above 0.
    if (!isNumericText(flowText) || !(q > 0)) {
        rows.warning({coolingwater::flowMessage});
        return rows;
    }
    rows.row(QStringLiteral("〔闭式系统〕循环冷却水不与大气直接接触散热。"));
    rows.section(QStringLiteral("参数取值情况"));
    rows.labeledValue(u"循环冷却水量：", formatGeneral(q), u"m3/h", End::FullStop);
    rows.section(heading::results);
    // For example, a flow of 2500 m3/h gives a make-up of 2.500 m3/h.
    rows.labeledValue(u"补充水量：", formatFixed(q / 1000, "0.000"), u"m3/h", End::FullStop);
    return rows;
}

} // namespace vellacor
