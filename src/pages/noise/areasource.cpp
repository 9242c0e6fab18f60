/*
 * Computes the level on the centre axis of a rectangular area source and turns four text boxes
 * into result rows. areaSourceRows first insists on four numeric boxes, then checks that b > a > 0
 * and r > 0, and only then calls areaSourceLevel. It writes the inputs, the three distance ranges
 * and the predicted level, in that order.
 */
#include "areasource.h"

#include "numbers.h"

#include <cmath>

namespace vellacor {

// The quotients as the formulas write them: a ÷ π and b ÷ π first, then r
// divided by them, and (b ÷ π) ÷ (a ÷ π) rather than b ÷ a.
double areaSourceLevel(double longSide, double shortSide, double distance, double level)
{
    // a and b here are the range bounds a/π and b/π, not the sides themselves.
    const double a = shortSide / piValue;
    const double b = longSide / piValue;
    if (distance <= a)
        return level;
    // For example, with short side 3π and long side 30π the bounds are 3 and 30. At r = 15 the
    // level falls by 10·lg 5 ≈ 7.0 dB.
    if (distance <= b)
        return level - commonLog(distance / a, 10);
    // The full line-source fall up to b/π is taken first, so the level meets the point-source law
    // without a jump at r = b/π.
    return (level - commonLog(b / a, 10)) - commonLog(distance / b, 20);
}

ResultRows areaSourceRows(const AreaSourceInput& input)
{
    ResultRows rows;
    const LabeledBox* boxes[] = {&input.longSide, &input.shortSide, &input.distance, &input.level};
    for (const LabeledBox* box : boxes) {
        // An empty or non-numeric box leaves the list empty, with no warning.
        if (box->text.isEmpty() || !isNumericText(box->text))
            return rows;
    }
    const double b = parseValue(input.longSide.text);
    const double a = parseValue(input.shortSide.text);
    const double r = parseValue(input.distance.text);
    const double level = parseValue(input.level.text);

    const QString sidesMessage = QStringLiteral("请核实长方形面声源长边、短边的长度后重新输入。");
    const QString distanceMessage = QStringLiteral("请核实预测点与面声源中心的距离后重新输入。");
    // Equal sides fail the side test, since b must exceed a.
    const QStringList warnings = cascadeWarnings({{!(a > 0 && b > a), sidesMessage}, {!(r > 0), distanceMessage}});
    if (!warnings.isEmpty()) {
        rows.warning(warnings);
        return rows;
    }
    const double predicted = areaSourceLevel(b, a, r, level);
    // A finite level near the edge of the double range can still yield an infinite result. Both
    // messages are then shown.
    if (!std::isfinite(predicted)) {
        rows.warning({sidesMessage, distanceMessage});
        return rows;
    }

    rows.section(heading::basicInfo);
    // Only the last box, the level, ends with a full stop.
    for (const LabeledBox* box : boxes)
        rows.labeledValue(box->caption, box->text, box->unit, box == boxes[3] ? End::FullStop : End::Semicolon);

    // The shown bounds are computed from the raw sides the same way areaSourceLevel derives its
    // range limits, rounded to two decimals.
    const QString lower = formatFixed(a / piValue, "0.00");
    const QString upper = formatFixed(b / piValue, "0.00");
    rows.section(QStringLiteral("距离面声源不同距离范围的衰减规律"));
    rows.row(QStringLiteral("[ 0 m ,") + lower + QStringLiteral(" m ]：噪声衰减量为 0 dB ；"));
    rows.row(QStringLiteral("( ") + lower + QStringLiteral(" m ,") + upper +
             QStringLiteral(" m ]：服从无限长线声源几何发散衰减规律；"));
    rows.row(QStringLiteral("( ") + upper + QStringLiteral(" m , d ]：服从无指向性点声源几何发散衰减规律。"));

    rows.section(heading::results);
    rows.labeledValue(QStringLiteral("预测点声压级："), formatFixed(predicted, "0.0"), u"dB", End::FullStop);
    return rows;
}

} // namespace vellacor
