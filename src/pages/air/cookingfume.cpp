/*
 * Converts a cooking-fume page's heat power or hood area into a count of standard stove heads. It
 * also turns the measured fume concentration, the exhaust volume and the head count into the
 * reference emission concentration, with its compliance verdict and catering class.
 * standardHeadsText gives the heads text from the other inputs, and cookingFumeRows validates the
 * three main boxes, computes the reference value and writes the echo, results and advice.
 */
#include "cookingfume.h"

#include "numbers.h"

#include <cmath>

namespace vellacor {

// Pins the per-head heat power at 167000, so changing the shared constant stops the build.
static_assert(heatPowerPerHead == 167000);

std::optional<QString> standardHeadsText(int mode, HeatInputBox box, QStringView text)
{
    if (text.isEmpty())
        return std::nullopt;
    const double v = parseValue(text);
    const bool numeric = isNumericText(text);
    if (!(v > 0 && numeric))
        return std::nullopt;
    double heads = 0;
    // The second box is divided directly by the per-head power, and only in heat-power mode, where
    // 334000 gives 2.000; in any other mode it gives nothing.
    if (box == HeatInputBox::Second) {
        if (mode != static_cast<int>(HeadsMode::HeatPower))
            return std::nullopt;
        heads = v / heatPowerPerHead;
    } else if (mode == static_cast<int>(HeadsMode::HeatPower)) {
        // The power in kJ/h first, then the quotient.
        heads = (v * kilojoulesPerHourPerKilowatt) / heatPowerPerHead;
    } else if (mode == static_cast<int>(HeadsMode::HoodArea)) {
        heads = v / hoodAreaPerHead;
    } else {
        // The typed-heads mode, and any mode not converted here, yields nothing.
        return std::nullopt;
    }
    // A power near the top of the double range has no count: nothing is written.
    if (!std::isfinite(heads))
        return std::nullopt;
    // Three decimals and no rounding to one: 3.3 m2 gives 3.000 from a quotient just below 3.
    return formatFixed(heads, "0.000");
}

namespace cookingfume {

void writeFumeWarning(ResultRows& rows)
{
    rows.warning({QStringLiteral("请核实参数后重新输入；"), QStringLiteral("尤其需注意标准灶头个数不应少于 1 个。")});
}

const CateringScale& cateringScaleOf(double heads)
{
    // Keeps the last scale whose threshold the count reaches, so cateringScales must be in
    // ascending order. A count below every threshold falls back to the first scale.
    const CateringScale* scale = &cateringScales[0];
    for (const CateringScale& s : cateringScales) {
        if (heads >= s.fromHeads)
            scale = &s;
    }
    return *scale;
}

} // namespace cookingfume

ResultRows cookingFumeRows(const CookingFumeInput& input)
{
    using namespace cookingfume;
    ResultRows rows;
    if (input.concentrationText.isEmpty() || input.exhaustText.isEmpty() || input.headsText.isEmpty())
        return rows;
    const double concentration = parseValue(input.concentrationText);
    const double exhaust = parseValue(input.exhaustText);
    const double heads = parseValue(input.headsText);
    const bool numeric = isNumericText(input.concentrationText) && isNumericText(input.exhaustText) &&
                         isNumericText(input.headsText);
    // Fewer than one head fails just as a non-positive concentration or exhaust does, and the
    // warning stresses that minimum.
    if (!(concentration > 0 && exhaust > 0 && heads >= 1 && numeric)) {
        writeFumeWarning(rows);
        return rows;
    }
    const double divisorHeads =
        input.basis == HeadsBasis::Rounded ? parseValue(formatFixed(input.headsText, "0.000")) : heads;
    const double reference = (concentration * exhaust) / (divisorHeads * referenceExhaustPerHead);
    // No input has an upper bound: a product beyond the double range takes the warning.
    if (!std::isfinite(reference)) {
        writeFumeWarning(rows);
        return rows;
    }

    rows.section(heading::basicInfo);
    rows.labeledValue(input.concentrationCaption, input.concentrationText, input.concentrationUnit, End::Semicolon);
    rows.labeledValue(input.exhaustCaption, input.exhaustText, input.exhaustUnit, End::Semicolon);
    const QString headsUnit = QStringLiteral("个");
    // A typed count is echoed to three decimals; a derived count is echoed as its box holds it,
    // after the source value it came from.
    if (input.mode == static_cast<int>(HeadsMode::Typed)) {
        rows.labeledValue(input.headsCaption, formatFixed(input.headsText, "0.000"), headsUnit, End::BareFullStop);
    } else {
        if (input.mode == static_cast<int>(HeadsMode::HoodArea))
            rows.labeledValue(u"排气罩灶面总投影面积：", input.firstInputText, input.firstInputUnit, End::Semicolon);
        else if (input.secondOptionChosen)
            rows.labeledValue(QStringLiteral("灶头") + input.secondOptionCaption, input.secondInputText,
                              input.secondInputUnit, End::Semicolon);
        else
            rows.labeledValue(u"灶头总发热功率", input.firstInputText, input.firstInputUnit, End::Semicolon);
        rows.labeledValue(u"标准灶头个数折算值：", input.headsText, headsUnit, End::BareFullStop);
    }

    rows.section(heading::results);
    rows.labeledValue(u"油烟基准排放浓度：", formatFixed(reference, "0.000"), u"mg/m3", End::BareSemicolon);
    // The verdict reads the unrounded value: exactly 2 complies.
    rows.row(reference > fumeEmissionLimit ? QStringLiteral("油烟排放浓度超标（排放限值 ≤ 2.0 mg/m3）。")
                                           : QStringLiteral("油烟排放浓度达标（排放限值 ≤ 2.0 mg/m3）。"));
    // The class reads the heads as typed, never rounded.
    const CateringScale& scale = cateringScaleOf(heads);
    rows.advice({scale.classLine.toString(), scale.adviceLine.toString()});
    return rows;
}

} // namespace vellacor
