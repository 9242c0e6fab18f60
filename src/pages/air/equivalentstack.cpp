/*
 * Merges two stacks of one pollutant into an equivalent stack when they stand closer than their
 * heights add up to. The rate is the sum of the two rates, the height is the root mean square of
 * the two heights, and the position on the joining line is weighted by stack 2's rate.
 * equivalentStackRows stays silent while any box is empty and warns on any box that fails to read.
 * It then echoes the five boxes and writes either the merged stack or the no-merge sentence.
 */
#include "equivalentstack.h"

#include "numbers.h"

#include <cmath>
#include <iterator>
#include <optional>

namespace vellacor {

EquivalentStack equivalentStack(double height1, double rate1, double height2, double rate2, double distance)
{
    EquivalentStack stack{};
    stack.rate = rate1 + rate2;
    // Heights 15 and 25 give √((225 + 625) / 2) ≈ 20.6.
    stack.height = std::pow((std::pow(height1, 2) + std::pow(height2, 2)) / 2, 0.5);
    // The stack lies nearer the stronger source. With q1 = 1, q2 = 3 and d = 20, it sits 15 from
    // stack 1.
    stack.distance = (rate2 * distance) / (rate2 + rate1);
    return stack;
}

ResultRows equivalentStackRows(const EquivalentStackInput& input, EditedBox edited)
{
    ResultRows rows;
    // This order fixes both the binding of h1, q1, h2, q2, d below and the order of the echo rows.
    const CaptionedText* boxes[] = {&input.height1, &input.rate1, &input.height2, &input.rate2, &input.distance};
    for (const CaptionedText* box : boxes) {
        if (box->text.isEmpty())
            return rows;
    }
    double values[std::size(boxes)];
    for (std::size_t i = 0; i < std::size(boxes); ++i) {
        // Every box is non-empty here, so any box that readPositiveNumber rejects warns.
        const std::optional<double> value = readPositiveNumber(boxes[i]->text);
        if (!value) {
            rows.warning({message::verifyAndRetype});
            return rows;
        }
        values[i] = *value;
    }
    const auto [h1, q1, h2, q2, d] = values;

    // The stacks merge only when they stand closer than their heights add up to.
    const bool merge = h1 + h2 > d;
    const EquivalentStack stack = merge ? equivalentStack(h1, q1, h2, q2, d) : EquivalentStack{};
    // Very large inputs can overflow the sum or the squares to infinity, so such a result warns.
    if (merge && (!std::isfinite(stack.rate) || !std::isfinite(stack.height) || !std::isfinite(stack.distance))) {
        rows.warning({message::verifyAndRetype});
        return rows;
    }

    rows.section(heading::basicInfo);
    for (const CaptionedText* box : boxes)
        rows.row(box->caption + u' ' + box->text + endText(End::Semicolon));
    rows.section(heading::results);
    if (!merge) {
        rows.row(QStringLiteral("排气筒 1 、排气筒 2 无需按等效排气筒管理。"));
        return rows;
    }
    rows.row(QStringLiteral("等效排气筒污染物排放速率：") + formatGeneral(stack.rate) + QStringLiteral(" kg/h ；"));
    rows.row(QStringLiteral("等效排气筒高度：") + formatFixed(stack.height, "0.0") + QStringLiteral(" m ；"));
    rows.row(edited == EditedBox::Distance ? QStringLiteral("等效排气筒位于排气筒 1 与排气筒 2 的连线上；")
                                           : QStringLiteral("等效排气筒位于排气筒 1 与排气筒 2 连线上；"));
    rows.row(QStringLiteral("等效排气筒的位置距离排气筒 1 ：") + formatFixed(stack.distance, "0.0") +
             QStringLiteral(" m 。"));
    return rows;
}

} // namespace vellacor
