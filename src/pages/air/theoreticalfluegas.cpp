#include "theoreticalfluegas.h"

#include "boilerfluegas.h"
#include "numbers.h"

#include <cmath>

namespace vellacor {

FlueGasVolumes solidFuelFlueGasVolumes(const SolidFuelAnalysis& fuel)
{
    const double carbonAndSulphur = fuel.carbon + 0.375 * fuel.sulphur;
    const double v0 = 0.0889 * carbonAndSulphur + 0.265 * fuel.hydrogen - 0.0333 * fuel.oxygen;
    const double v = 1.866 * carbonAndSulphur / 100 + 0.79 * v0 + 0.8 * fuel.nitrogen / 100 + (fuel.excessAir - 1) * v0;
    return {v0, v};
}

FlueGasVolumes gasFuelFlueGasVolumes(const GasFuelComposition& gas, const HydrocarbonSums& hydrocarbons)
{
    const double v0 = (0.5 * gas.hydrogen + 0.5 * gas.carbonMonoxide + 1.5 * gas.hydrogenSulphide +
                       hydrocarbons.oxygenDemand - gas.oxygen) *
                      0.0476;
    const double v = (gas.nitrogen + gas.carbonDioxide + gas.carbonMonoxide + gas.hydrogenSulphide + hydrocarbons.carbon) *
                         0.01 +
                     0.79 * v0 + (gas.excessAir - 1) * v0;
    return {v0, v};
}

std::optional<QString> hydrocarbonEntryLine(const QString& text)
{
    // Only the plain blank separates and is trimmed: a full-width one is part of a field.
    QStringView entry(text);
    while (entry.startsWith(u' '))
        entry = entry.sliced(1);
    while (entry.endsWith(u' '))
        entry.chop(1);
    const QList<QStringView> fields = entry.split(u' ');
    if (fields.size() != 3)
        return std::nullopt;
    for (const QStringView field : fields) {
        if (!isNumericText(field))
            return std::nullopt;
    }
    const double m = parseValue(fields[0]);
    const double n = parseValue(fields[1]);
    const double v = parseValue(fields[2]);
    if (!(m > 0) || !(n > 0) || !(v > 0 && v <= 100))
        return std::nullopt;
    return u'C' + fields[0].toString() + u'H' + fields[1].toString() + u'；' + fields[2].toString() +
           QStringLiteral(" %");
}

namespace theoreticalfluegas {

// The number between two separators of a line: after the one at `after`,
// before the one at `before` (or to the end when that one is missing); 0 when
// the first is missing or the second stands before it.
double numberBetween(QStringView line, qsizetype after, qsizetype before)
{
    if (after < 0)
        return 0;
    if (before < 0)
        before = line.size();
    if (before <= after)
        return 0;
    return parseValue(line.sliced(after + 1, before - after - 1));
}

// Every row a theoretical run shows: the boxes, the hydrocarbon lines before
// the last box (the excess-air coefficient), and the two volumes.
ResultRows theoreticalRows(const QString& kindCaption, const QString& kindName, const LabeledBox* boxes,
                           std::size_t boxCount, const QStringList& hydrocarbons, const FlueGasVolumes& volumes,
                           QStringView unit)
{
    ResultRows rows;
    rows.section(heading::basicInfo);
    rows.choice(kindCaption, kindName);
    for (std::size_t i = 0; i + 1 < boxCount; ++i)
        rows.labeledValue(boxes[i].caption, boxes[i].text, boxes[i].unit, End::Semicolon);
    for (const QString& line : hydrocarbons)
        rows.row(hydrocarbonEchoLine(line));
    const LabeledBox& excessAir = boxes[boxCount - 1];
    rows.labeledValue(excessAir.caption, excessAir.text, excessAir.unit, End::FullStop);
    rows.section(heading::results);
    rows.row(QStringLiteral("本次核算采用理论公式计算法。"));
    rows.row(theoreticalAirVolumeLine(kindName, volumes.theoreticalAir, unit));
    rows.row(referenceFlueGasVolumeLine(kindName, volumes.referenceFlueGas, unit));
    return rows;
}

// The numbers of the boxes: every one numeric, the contents at least 0 and
// the excess-air coefficient, the last box, above 1.
template <std::size_t N>
std::optional<std::array<double, N>> readTheoreticalBoxes(const std::array<LabeledBox, N>& boxes)
{
    std::array<double, N> values{};
    for (std::size_t i = 0; i < N; ++i) {
        if (!isNumericText(boxes[i].text))
            return std::nullopt;
        values[i] = parseValue(boxes[i].text);
        if (i + 1 < N ? !(values[i] >= 0) : !(values[i] > 1))
            return std::nullopt;
    }
    return values;
}

// A fuel that needs no air, or volumes beyond the double range, give nothing
// to show: the run fails like a mistyped figure. With V0 above 0 every term
// of V is at least 0, so V is above 0 too.
bool showableVolumes(const FlueGasVolumes& volumes)
{
    return volumes.theoreticalAir > 0 && std::isfinite(volumes.theoreticalAir) &&
           std::isfinite(volumes.referenceFlueGas);
}

} // namespace theoreticalfluegas

using namespace theoreticalfluegas;

HydrocarbonEntry readHydrocarbonEntry(QStringView line)
{
    const qsizetype c = line.indexOf(u'C');
    const qsizetype h = line.indexOf(u'H');
    const qsizetype semicolon = line.indexOf(u'；');
    const qsizetype blank = line.indexOf(u' ');
    return {h < 0 ? 0 : numberBetween(line, c, h), semicolon < 0 ? 0 : numberBetween(line, h, semicolon),
            numberBetween(line, semicolon, blank)};
}

HydrocarbonSums hydrocarbonSums(const QStringList& lines)
{
    HydrocarbonSums sums;
    for (const QString& line : lines) {
        const HydrocarbonEntry entry = readHydrocarbonEntry(line);
        sums.oxygenDemand += (entry.carbonAtoms + entry.hydrogenAtoms / 4) * entry.volumePercent;
        sums.carbon += entry.carbonAtoms * entry.volumePercent;
    }
    return sums;
}

QString hydrocarbonEchoLine(QStringView line)
{
    const qsizetype semicolon = line.lastIndexOf(u'；');
    const QStringView formula = semicolon < 0 ? line : line.first(semicolon);
    const QStringView value = semicolon < 0 ? QStringView() : line.sliced(semicolon + 1);
    return formula.toString() + QStringLiteral(" 体积百分数：") + value.toString() + QStringLiteral(" ；");
}

TheoreticalFlueGas solidFuelFlueGas(const SolidFuelFlueGasInput& input)
{
    const auto values = readTheoreticalBoxes(input.boxes);
    if (!values)
        return {};
    const auto [c, s, n, h, o, alpha] = *values;
    const FlueGasVolumes volumes = solidFuelFlueGasVolumes({c, s, n, h, o, alpha});
    if (!showableVolumes(volumes))
        return {};
    return {theoreticalRows(input.kindCaption, input.kindName, input.boxes.data(), input.boxes.size(), {}, volumes,
                            u"Nm3/kg"),
            volumes};
}

TheoreticalFlueGas gasFuelFlueGas(const GasFuelFlueGasInput& input)
{
    const auto values = readTheoreticalBoxes(input.boxes);
    if (!values || input.hydrocarbons.isEmpty())
        return {};
    const auto [co2, n2, co, h2, h2s, o2, alpha] = *values;
    const FlueGasVolumes volumes = gasFuelFlueGasVolumes({co2, n2, co, h2, h2s, o2, alpha}, hydrocarbonSums(input.hydrocarbons));
    if (!showableVolumes(volumes))
        return {};
    return {theoreticalRows(input.kindCaption, input.kindName, input.boxes.data(), input.boxes.size(),
                            input.hydrocarbons, volumes, u"Nm3/m3"),
            volumes};
}

} // namespace vellacor
