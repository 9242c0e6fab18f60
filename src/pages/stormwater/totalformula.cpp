#include "totalformula.h"

#include "numbers.h"

#include <cmath>

namespace vellacor {

std::optional<double> stormIntensity(double a1, double c, double p, double t, double b, double n, LogBase base)
{
    // C x ln P first, then the division by ln 10, as the published formulas are evaluated.
    const double w = base == LogBase::Lg ? 1 + commonLog(p, c) : 1 + std::log(p) * c;
    if (!(w > 0))
        return std::nullopt;
    const double q = a1 * w / std::pow(t + b, n);
    // An intensity that shows as 0.000 is no design intensity either: 1 + C lg P
    // that is 0 in exact arithmetic can come out a rounding error above it.
    if (!std::isfinite(q) || !(displayedValue(q, "0.000") > 0))
        return std::nullopt;
    return q;
}

ResultRows totalFormulaRows(const TotalFormulaInput& input)
{
    ResultRows rows;
    const bool afterLogBase = input.trigger == TotalFormulaTrigger::LogBase;
    if (input.p.isEmpty() || input.t.isEmpty())
        return rows;
    // After a box's Change a P or t that is no number stays silent; after a
    // click in the log-base list it is warned about like the other boxes.
    if (!afterLogBase && (!isNumericText(input.p) || !isNumericText(input.t)))
        return rows;

    const double p = parseValue(input.p);
    const double t = parseValue(input.t);
    const double b = parseValue(input.b);
    bool valid = p > 0 && t > 0 && t + b > 0;
    for (const QString* text : {&input.a1, &input.c, &input.p, &input.t, &input.b, &input.n})
        valid = valid && isNumericText(*text);
    const std::optional<double> q =
        valid ? stormIntensity(parseValue(input.a1), parseValue(input.c), p, t, b, parseValue(input.n), input.logBase)
              : std::nullopt;
    if (!q) {
        rows.warning({message::verifyAndRetype});
        return rows;
    }

    const bool known = input.region > customRegion && input.region < static_cast<int>(stormRegions.size());
    const TotalFormulaPreset& preset = stormRegions[known ? static_cast<std::size_t>(input.region) : 0];
    rows.section(QStringLiteral("基础资料"));
    if (!known) {
        rows.choice(input.regionCaption, u"不详");
    } else {
        rows.choice(input.regionCaption, preset.region);
        if (!afterLogBase && preset.period != DataPeriod::None)
            rows.row(dataPeriodLines.at(static_cast<std::size_t>(preset.period)).toString());
    }
    rows.labeledValue(QStringLiteral("暴雨重现期："), input.p, u"年", End::BareSemicolon);
    rows.labeledValue(QStringLiteral("降雨历时："), input.t, u"分钟", afterLogBase ? End::BareSemicolon : End::BareFullStop);
    rows.section(heading::results);
    rows.row(QStringLiteral("设计暴雨强度：") + formatFixed(*q, "0.000") + QStringLiteral(" L/s·ha 。"));
    if (preset.advice != RegionAdvice::None) {
        QStringList advice;
        for (QStringView line : regionAdviceLines.at(static_cast<std::size_t>(preset.advice)))
            advice.append(line.toString());
        rows.advice(advice);
    }
    return rows;
}

} // namespace vellacor
