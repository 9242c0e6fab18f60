#include "containerweight.h"

#include "numbers.h"

#include <cmath>
#include <functional>

namespace vellacor {

QStringList containerKinds()
{
    QStringList kinds;
    for (const ContainerWeight& row : containerWeights) {
        if (row.size == 0)
            kinds.append(row.kindText.toString());
    }
    return kinds;
}

QStringList containerSizes(int kind)
{
    QStringList sizes;
    for (const ContainerWeight& row : containerWeights) {
        if (row.kind == kind)
            sizes.append(row.sizeText.toString());
    }
    return sizes;
}

const ContainerWeight* containerWeight(int kind, int size)
{
    for (const ContainerWeight& row : containerWeights) {
        if (row.kind == kind && row.size == size)
            return &row;
    }
    return nullptr;
}

namespace containerweight {

// The rows of a count of pieces of one weight: nothing while the count is
// empty, the warning for a count that is no number above 0 (it need not be
// whole) or a weight beyond the double range, else the mode's data rows and
// the weight in tonnes, the product formed first.
ResultRows countedWeightRows(const QString& countText, double weightPerPiece,
                             const std::function<void(ResultRows&)>& writeData)
{
    ResultRows rows;
    if (countText.isEmpty())
        return rows;
    const double count = parseValue(countText);
    const double weight = (weightPerPiece * count) / 1000;
    if (!(count > 0 && isNumericText(countText)) || !std::isfinite(weight)) {
        rows.warning({QStringLiteral("请核实固废数量后重新输入。")});
        return rows;
    }
    rows.section(QStringLiteral("基础数据"));
    writeData(rows);
    rows.section(heading::results);
    rows.labeledValue(QStringLiteral("固废折合重量："), formatFixed(weight, "0.000"), u"吨", End::BareFullStop);
    return rows;
}

} // namespace containerweight

ResultRows containerWeightRows(const ContainerCountInput& input)
{
    return containerweight::countedWeightRows(input.countText, input.weightPerPiece, [&input](ResultRows& rows) {
        rows.choice(QStringLiteral("包装容器名称："), input.kindText);
        rows.choice(QStringLiteral("包装容器规格："), input.sizeText);
        rows.labeledValue(QStringLiteral("包装容器数量："), input.countText, u"个", End::BareFullStop, UnitGap::None);
    });
}

ResultRows lampWeightRows(const QString& countText)
{
    return containerweight::countedWeightRows(countText, lampTubeWeight, [&countText](ResultRows& rows) {
        rows.labeledValue(QStringLiteral("灯管数量："), countText, u"支", End::BareFullStop);
    });
}

} // namespace vellacor
