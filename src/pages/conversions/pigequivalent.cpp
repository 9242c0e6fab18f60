#include "pigequivalent.h"

#include "numbers.h"
#include "tabletexts.h"

#include <cmath>

namespace vellacor {

PigEquivalent pigEquivalent(const LivestockFactor& kind, double count)
{
    PigEquivalent e{};
    // One pig is one pig equivalent: dividing by 100 and multiplying back
    // would only add rounding.
    e.pigEquivalents = kind.headsFor100 == 100 ? count : count / kind.headsFor100 * 100;
    e.nitrogen = e.pigEquivalents * nitrogenPerPigEquivalent;
    e.nitrogenContent = e.nitrogen * kind.nitrogenContentShare;
    e.phosphorus = e.pigEquivalents * phosphorusPerPigEquivalent;
    e.phosphorusContent = e.phosphorus * kind.phosphorusContentShare;
    return e;
}

ResultRows pigEquivalentRows(const PigEquivalentInput& input)
{
    ResultRows rows;
    const LivestockFactor* chosen = tableRow(livestockFactors, input.kind);
    if (input.countText.isEmpty() || !chosen)
        return rows;
    const auto count = readPositiveNumber(input.countText);
    const LivestockFactor& kind = *chosen;
    const PigEquivalent e = count ? pigEquivalent(kind, *count) : PigEquivalent{};
    // A count too large for the nitrogen load to stay finite fails like a mistyped one.
    if (!count || !std::isfinite(e.nitrogen)) {
        rows.warning({message::verifyAndRetype});
        return rows;
    }
    rows.section(heading::baseInfo);
    rows.choice(input.kindCaption, kind.kind);
    // This line keeps a blank after its caption and none before its "。".
    rows.labeledValue(input.countCaption + u' ', input.countText, input.unitWord, End::BareFullStop);
    rows.section(heading::results);
    rows.row(QStringLiteral("折合猪当量：") + formatFixed(e.pigEquivalents, "0.000") + QStringLiteral(" 个猪当量；"));
    rows.row(QStringLiteral("氮排泄量：") + formatFixed(e.nitrogen, "0.000") + QStringLiteral(" kg ；"));
    rows.row(QStringLiteral("....其中氮素含量：") + formatFixed(e.nitrogenContent, "0.000") + QStringLiteral(" kg ；"));
    rows.row(QStringLiteral("磷排泄量：") + formatFixed(e.phosphorus, "0.000") + QStringLiteral(" kg ；"));
    rows.row(QStringLiteral("....其中磷素含量：") + formatFixed(e.phosphorusContent, "0.000") + QStringLiteral(" kg 。"));
    return rows;
}

} // namespace vellacor
