/*
 * Works out how long a fill of activated carbon lasts and how much spent carbon each replacement
 * leaves, then lays the figures out as result rows. carbonReplacementRows checks the six typed
 * texts, parses them and passes the numbers to carbonReplacement. carbonReplacement returns
 * nothing for figures out of range or results that are not finite, and the rows then show only a
 * warning. adsorptionRegionNotes builds the notes text for a chosen region.
 */
#include "carbonreplacement.h"

#include "numbers.h"

#include <cmath>

namespace vellacor {

QString adsorptionRegionNotes(const RegionAdsorptionDefault& region)
{
    const QString definition = QStringLiteral(
        "1、动态吸附量：指在设定温度、压力、浓度和流速下，当吸附柱出口的污染物浓度达到设定值时，污染物吸附量与吸附剂质量的比值，单位为 mg/g ，本模块需要换算为百分数。");
    // A region with no citation gets the definition alone, without the blank-line separator.
    if (region.note.isEmpty())
        return definition;
    return definition + QStringLiteral("\r\n\r\n") + region.note.toString();
}

std::optional<CarbonReplacement> carbonReplacement(double inlet, double outlet, double flow, double carbonMass,
                                                   double adsorption, double hoursPerDay)
{
    // The test is one negated conjunction, so a NaN in any figure fails its comparison and is
    // rejected too. The outlet may be 0 but must stay below the inlet.
    if (!(inlet > outlet && outlet >= 0 && flow > 0 && carbonMass > 0 && adsorption > 0 && hoursPerDay > 0 &&
          hoursPerDay <= 24))
        return std::nullopt;
    // Example: inlet 100, outlet 20, flow 10000, carbon 500, adsorption 15, 8 h a day gives a
    // reduction of 80, hours 75 / 0.8 = 93.75, days 11.71875 and spent carbon 575.
    const double reduction = inlet - outlet;
    // The VOCs mass the carbon holds (kg) over the mass removed per hour
    // (kg/h), each evaluated left to right as the formula is written.
    const double hours = (adsorption / 100 * carbonMass) / (reduction / 1000000 * flow);
    // The days come from the unrounded hours.
    const double days = hours / hoursPerDay;
    // The spent carbon is the fresh carbon plus the share it holds at its dynamic adsorption, so
    // 500 kg at 15% gives 575 kg.
    const double spentCarbon = (adsorption / 100 + 1) * carbonMass;
    if (!std::isfinite(hours) || !std::isfinite(days) || !std::isfinite(spentCarbon))
        return std::nullopt;
    // Only the hours and days are floored, so 93.75 h shows as 93 h and 11.72 d as 11 d.
    return CarbonReplacement{reduction, std::floor(hours), std::floor(days), spentCarbon};
}

ResultRows carbonReplacementRows(const CarbonReplacementInput& input)
{
    ResultRows rows;
    const QString* texts[] = {&input.inlet,      &input.outlet,     &input.flow,
                              &input.carbonMass, &input.adsorption, &input.hoursPerDay};
    bool allNumeric = true;
    for (const QString* text : texts) {
        if (text->isEmpty())
            return rows;
        // The loop goes on after a non-numeric text, so an empty box later in the list still gives
        // no rows rather than the warning.
        allNumeric = allNumeric && isNumericText(*text);
    }
    std::optional<CarbonReplacement> result;
    if (allNumeric)
        result = carbonReplacement(parseValue(input.inlet), parseValue(input.outlet), parseValue(input.flow),
                                   parseValue(input.carbonMass), parseValue(input.adsorption),
                                   parseValue(input.hoursPerDay));
    if (!result) {
        rows.warning({message::verifyAndRetypeTerse});
        return rows;
    }
    rows.section(QStringLiteral("参数信息"));
    // The inputs are shown as typed; only the reduction is formatted from the computed number.
    rows.labeledValue(QStringLiteral("活性炭的填充量："), input.carbonMass, u"kg", End::Semicolon);
    rows.labeledValue(QStringLiteral("活性炭的动态吸附量："), input.adsorption, u"%", End::Semicolon);
    rows.labeledValue(QStringLiteral("活性炭削减的 VOCs 浓度："), formatGeneral(result->reduction), u"mg/m3",
                      End::Semicolon);
    rows.labeledValue(QStringLiteral("废气排放量："), input.flow, u"m3/h", End::FullStop);
    rows.section(heading::results);
    rows.row(QStringLiteral("活性炭更换周期：") + formatGeneral(result->hours) + QStringLiteral(" h ，折算为：") +
             formatGeneral(result->days) + QStringLiteral(" d ；"));
    rows.labeledValue(QStringLiteral("每次更换产生的废活性炭："), formatGeneral(result->spentCarbon), u"kg",
                      End::FullStop);
    // GB 50019 asks the carbon to last three months at least.
    if (result->days < 90)
        rows.advice({QStringLiteral("根据 GB 50019，活性炭持续工作时间不应少于 3 个月；"),
                     QStringLiteral("需核实活性炭吸附装置设计的合理性。")});
    return rows;
}

} // namespace vellacor
