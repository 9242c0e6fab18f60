#include "outletdiameter.h"

#include "numbers.h"

#include <cmath>

namespace vellacor {

namespace outletdiameter {
// GB 50019-2015 7.5.1: an outlet velocity of 15 m/s to 20 m/s.
constexpr double lowestVelocity = 15;
constexpr double highestVelocity = 20;
constexpr double secondsPerHour = 3600;
constexpr double gridSteps = 10000; // the advised diameters step by 0.0001 m

// The diameter at which the flow leaves at the velocity, in the order of the design formula.
double diameterAt(double flow, double velocity)
{
    const double radius = std::pow(((flow / secondsPerHour) / velocity) / piValue, 0.5);
    return radius + radius;
}
} // namespace outletdiameter

DiameterRange advisedDiameterRange(double flow)
{
    using namespace outletdiameter;
    // The next grid step strictly above the diameter at 20 m/s, the last one not above the diameter at 15 m/s.
    const double lower = (std::floor(diameterAt(flow, highestVelocity) * gridSteps) + 1) / gridSteps;
    const double upper = std::floor(diameterAt(flow, lowestVelocity) * gridSteps) / gridSteps;
    if (upper > lower)
        return {lower, upper};
    return {upper, lower};
}

ResultRows outletDiameterRows(const OutletDiameterInput& input)
{
    using namespace outletdiameter;
    ResultRows rows;
    if (input.diameterText.isEmpty() || input.flowText.isEmpty())
        return rows;
    const auto diameter = readPositiveNumber(input.diameterText);
    const auto flow = readPositiveNumber(input.flowText);
    if (!diameter || !flow) {
        rows.warning({message::verifyAndRetypeTerse});
        return rows;
    }
    const double area = std::pow(*diameter / 2, 2) * piValue;
    const double velocity = (*flow / secondsPerHour) / area;
    // A diameter too small for its square, or too large, leaves no velocity to judge.
    if (!(area > 0) || !std::isfinite(area) || !std::isfinite(velocity)) {
        rows.warning({message::verifyAndRetypeTerse});
        return rows;
    }

    rows.section(heading::basicInfo);
    rows.labeledValue(input.diameterCaption, input.diameterText, {}, End::Semicolon);
    rows.labeledValue(input.flowCaption, input.flowText, {}, End::Semicolon);
    rows.labeledValue(QStringLiteral("圆周率取值："), formatGeneral(piValue), {}, End::FullStop);
    rows.section(heading::results);
    rows.row(QStringLiteral("排气筒出口截面积：") + formatFixed(area, "0.000") + QStringLiteral(" m2 ；"));
    rows.row(QStringLiteral("排气筒出口流速：") + formatFixed(velocity, "0.000") + QStringLiteral(" m/s 。"));

    // Judged on the velocity as shown: 15.000 and 20.000 pass.
    const double shown = displayedValue(velocity, "0.000");
    if (shown >= lowestVelocity && shown <= highestVelocity) {
        rows.section(heading::congratulations);
        rows.row(QStringLiteral("排气筒出口直径符合 GB 50019 要求。"));
        return rows;
    }
    const DiameterRange range = advisedDiameterRange(*flow);
    rows.warning({shown < lowestVelocity ? QStringLiteral("排气筒出口流速小于 15 m/s ，请核实出口管径设计；")
                                         : QStringLiteral("排气筒出口流速大于 20 m/s ，请核实出口管径设计；"),
                  QStringLiteral("在工业废气量为 ") + input.flowText + QStringLiteral(" m3/h 的条件下："),
                  QStringLiteral("排气筒出口直径宜取值 ") + formatFixed(range.lower, "0.000") + QStringLiteral(" m ~ ") +
                      formatFixed(range.upper, "0.000") + QStringLiteral(" m 。")});
    return rows;
}

} // namespace vellacor
