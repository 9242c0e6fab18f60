#include "protectiondistance.h"

#include "numbers.h"

#include <cmath>

namespace vellacor {

namespace protectiondistance {

constexpr bool rowsInOrder()
{
    for (int i = 0; i < static_cast<int>(std::size(distanceCoefficientRows)); ++i) {
        if (static_cast<int>(distanceCoefficientRows[i].row) != i)
            return false;
    }
    return true;
}
static_assert(rowsInOrder(), "coefficientRow looks a row up by its position");

constexpr int bandBottomMm(DistanceBand band)
{
    switch (band) {
    case DistanceBand::One:
        return 0;
    case DistanceBand::Two:
        return band1TopMm;
    case DistanceBand::Three:
        break;
    }
    return band2TopMm;
}

constexpr int bandTopMm(DistanceBand band)
{
    switch (band) {
    case DistanceBand::One:
        return band1TopMm;
    case DistanceBand::Two:
        return band2TopMm;
    case DistanceBand::Three:
        break;
    }
    return searchLimitMm;
}

} // namespace protectiondistance

std::optional<DistanceRow> distanceRowFor(int windEntry, int typeEntry)
{
    if (typeEntry < 0 || typeEntry > 2)
        return std::nullopt;
    switch (windEntry) {
    case 0:
        return DistanceRow::WindBelow2;
    case 1:
        return static_cast<DistanceRow>(static_cast<int>(DistanceRow::Wind2to4TypeI) + typeEntry);
    case 2:
        return static_cast<DistanceRow>(static_cast<int>(DistanceRow::WindAbove4TypeI) + typeEntry);
    default:
        return std::nullopt;
    }
}

// In the guideline's order of operations, every power (the square and the
// root included) by pow, so that the last bits match the tabulated results.
double distanceRelation(const DistanceCoefficients& k, double metres, double radius)
{
    const double t1 = std::pow(metres, k.C) * k.B;
    const double t2 = std::pow(radius, 2.0) * 0.25;
    const double s = std::pow(t1 + t2, 0.5);
    const double g = (1 / k.A) * s;
    return std::pow(metres, k.D) * g;
}

DistanceBand chooseDistanceBand(const CoefficientRow& row, double ratio, double radius)
{
    if (!distanceTooShort(ratio, distanceRelation(row.band(DistanceBand::One), metresOfMm(band1TopMm), radius)))
        return DistanceBand::One;
    if (!distanceTooShort(ratio, distanceRelation(row.band(DistanceBand::Two), metresOfMm(band2TopMm), radius)))
        return DistanceBand::Two;
    return DistanceBand::Three;
}

// Within a band f rises strictly from one millimetre to the next: L^D alone
// grows by at least 2·10⁻⁸ of itself per millimetre, some 10⁸ units in the
// last place, far beyond what rounding the root can take back. So the
// millimetres still too short all come before those reached, and halving the
// band finds the same first millimetre reached as testing the 125 m cell
// boundaries and scanning the cell found millimetre by millimetre, at some
// 25 evaluations in place of up to 125,000.
int firstReachedMm(const DistanceCoefficients& k, DistanceBand band, double ratio, double radius)
{
    int tooShort = protectiondistance::bandBottomMm(band); // excluded from the band
    int reached = protectiondistance::bandTopMm(band);     // reached: the band test found it so
    while (reached - tooShort > 1) {
        const int middle = tooShort + (reached - tooShort) / 2;
        if (distanceTooShort(ratio, distanceRelation(k, metresOfMm(middle), radius)))
            tooShort = middle;
        else
            reached = middle;
    }
    return reached;
}

std::optional<ProtectionDistance> searchProtectionDistance(const CoefficientRow& row, double qc, double cm,
                                                           double radius)
{
    const double ratio = qc / cm;
    // An infinite ratio is beyond 25 km too.
    if (distanceTooShort(ratio, distanceRelation(row.band(DistanceBand::Three), metresOfMm(searchLimitMm), radius)))
        return std::nullopt;
    const DistanceBand band = chooseDistanceBand(row, ratio, radius);
    const DistanceCoefficients& k = row.band(band);
    return ProtectionDistance{band, k, firstReachedMm(k, band, ratio, radius)};
}

// Below 100 m the final distance is 50 or 100 m; below 1000 m the next
// hundred strictly above L0; 1000 m exactly gives 1200 m; above it the
// smallest multiple of 200 m at or above L0. All on whole millimetres, so the
// thresholds and the equality are exact.
QString gradeProtectionDistance(int distanceMm)
{
    const int hundreds = distanceMm / 100'000;
    int metres = 0;
    if (distanceMm < 50'000)
        metres = 50;
    else if (distanceMm < 100'000)
        metres = 100;
    else if (distanceMm < 1'000'000)
        metres = hundreds * 100 + 100;
    else if (distanceMm == 1'000'000)
        metres = 1200;
    else if (hundreds % 2 == 1)
        metres = hundreds * 100 + 100;
    else if (distanceMm != hundreds * 100'000)
        metres = hundreds * 100 + 200;
    else
        metres = hundreds * 100;
    return QStringLiteral("卫生防护距离终值：") + formatGeneral(metres) + QStringLiteral(" m 。");
}

void writeProtectionDistanceResult(ResultRows& rows, const ProtectionDistanceInput& input,
                                   const ProtectionDistance& found)
{
    // The list entries end in " ；" too, blank included, on this page.
    rows.section(heading::basicSituation);
    rows.labeledValue(input.windCaption, input.windText, {}, End::Semicolon);
    rows.labeledValue(input.typeCaption, input.typeText, {}, End::Semicolon);
    rows.labeledValue(input.rateCaption, input.rateText, input.rateUnit, End::Semicolon);
    rows.labeledValue(input.concentrationCaption, input.concentrationText, input.concentrationUnit, End::Semicolon);
    rows.labeledValue(input.radiusCaption, input.radiusText, input.radiusUnit, End::Semicolon);
    const DistanceCoefficients& k = found.coefficients;
    rows.labeledValue(QStringLiteral("系数 A = "), formatGeneral(k.A), {}, End::Semicolon);
    rows.labeledValue(QStringLiteral("系数 B = "), formatGeneral(k.B), {}, End::Semicolon);
    rows.labeledValue(QStringLiteral("系数 C = "), formatGeneral(k.C), {}, End::Semicolon);
    rows.labeledValue(QStringLiteral("系数 D = "), formatGeneral(k.D), {}, End::FullStop);
    rows.section(heading::results);
    rows.row(QStringLiteral("卫生防护距离初值：") + formatFixed(metresOfMm(found.distanceMm), "0.000") +
             QStringLiteral(" m ；"));
    rows.row(gradeProtectionDistance(found.distanceMm));
}

ResultRows protectionDistanceRows(const ProtectionDistanceInput& input)
{
    ResultRows rows;
    if (input.rateText.isEmpty() || input.concentrationText.isEmpty() || input.radiusText.isEmpty())
        return rows;
    // A bad figure leaves the list empty: this page warns of nothing but 25 km.
    const std::optional<double> qc = readPositiveNumber(input.rateText);
    const std::optional<double> cm = readPositiveNumber(input.concentrationText);
    const std::optional<double> radius = readPositiveNumber(input.radiusText);
    if (!qc || !cm || !radius)
        return rows;
    const std::optional<DistanceRow> row = distanceRowFor(input.windEntry, input.typeEntry);
    if (!row)
        return rows;
    const std::optional<ProtectionDistance> found = searchProtectionDistance(coefficientRow(*row), *qc, *cm, *radius);
    if (!found) {
        rows.warning({QStringLiteral("卫生防护距离初值大于 25 km ；"),
                      QStringLiteral("计算结果已超出大气环评一级评价工作等级的评价范围；"), message::verifyAndRetype});
        return rows;
    }
    writeProtectionDistanceResult(rows, input, *found);
    return rows;
}

std::optional<QString> equivalentRadiusText(QStringView areaText)
{
    if (areaText.isEmpty())
        return std::nullopt;
    if (!(parseValue(areaText) > 0) || !isNumericText(areaText))
        return std::nullopt;
    const double area = readLocaleNumber(areaText);
    // S / π passes through its general text, which cuts it to 15 significant digits.
    const double quotient = parseValue(formatGeneral(area / piValue));
    return formatFixed(std::pow(quotient, 0.5), "0.00");
}

} // namespace vellacor
