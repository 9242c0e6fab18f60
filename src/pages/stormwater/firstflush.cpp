/*
 * Builds the first-flush result rows. The chosen industry's rule supplies the captions, the
 * accepted depth range and the warning texts. The area and depth texts are checked against that
 * rule, and the volume in m3 is the depth in mm times the area in m2, divided by 1000.
 */
#include "firstflush.h"

#include "numbers.h"
#include "tabletexts.h"

#include <cmath>

namespace vellacor {

QString firstFlushNotes(const FirstFlushRule& rule)
{
    return rule.note1.toString() + QStringLiteral("\r\n\r\n") + rule.note2.toString() +
           QStringLiteral("\r\n\r\n3、计算结果保留 3 位小数。");
}

ResultRows firstFlushRows(const FirstFlushInput& input)
{
    ResultRows rows;
    if (input.area.isEmpty() || input.depth.isEmpty())
        return rows;
    // An index outside the rule table falls back to the first rule, so captions, bounds and
    // messages always exist.
    const FirstFlushRule* chosen = tableRow(firstFlushRules, input.rule);
    const FirstFlushRule& rule = chosen ? *chosen : firstFlushRules[0];

    const std::optional<double> area = readPositiveNumber(input.area);
    const double depth = parseValue(input.depth);
    const bool depthValid = isNumericText(input.depth) && depth >= rule.lowestDepth &&
                            (!rule.highestDepth || depth <= *rule.highestDepth);
    // A bad area warns first, and the rule's after-area depth message is added only when the depth
    // fails too.
    if (!area) {
        QStringList messages{rule.areaMessage.toString()};
        if (!depthValid)
            messages.append(rule.depthMessageAfterArea.toString());
        rows.warning(messages);
        return rows;
    }
    if (!depthValid) {
        rows.warning({rule.depthMessage.toString()});
        return rows;
    }
    // Example: an area of 2000 m2 and a depth of 30 mm give 30 × 2000 / 1000 = 60.000 m3.
    const double volume = depth * *area / 1000;
    // Only an area (or, without an upper depth, a depth) beyond any real
    // catchment overflows; it is the area that the rule asks to check.
    if (!std::isfinite(volume)) {
        rows.warning({rule.areaMessage.toString()});
        return rows;
    }

    rows.section(heading::baseInfo);
    rows.choice(input.industryCaption, rule.industry);
    rows.labeledValue(rule.areaCaption, input.area, u"", End::Semicolon);
    rows.labeledValue(rule.depthCaption, input.depth, u"", End::FullStop);
    rows.section(heading::results);
    rows.row(QStringLiteral("一次初期雨水总量为：") + formatFixed(volume, "0.000") + QStringLiteral(" m3 。"));
    return rows;
}

} // namespace vellacor
