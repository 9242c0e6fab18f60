#pragma once

// The health protection distance of a fugitive emission source after
// GB/T 39499-2020: the smallest distance L, on a 1 mm grid, at which
// Qc / Cm ≤ f(L) = (1 / A) × (B × L^C + 0.25 × r²)^0.5 × L^D, with the
// coefficients of the wind class, the source type and the distance band.

#include "resultrows.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace vellacor {

// One coefficient set of the relation.
struct DistanceCoefficients {
    double A; // the relation is divided by it
    double B; // the factor of L^C under the root
    double C; // the exponent of L under the root
    double D; // the exponent of L outside the root
};

// Band 1: 0 < L ≤ 1000 m; band 2: 1000 < L ≤ 2000 m; band 3: 2000 < L ≤ 25000 m.
enum class DistanceBand { One = 1, Two = 2, Three = 3 };

// The seven coefficient rows of the guideline by wind class and source type.
// Below 2 m/s one row serves every source type.
enum class DistanceRow {
    WindBelow2,
    Wind2to4TypeI,
    Wind2to4TypeII,
    Wind2to4TypeIII,
    WindAbove4TypeI,
    WindAbove4TypeII,
    WindAbove4TypeIII,
};

// The three sets of one wind class and source type, in band order.
struct CoefficientRow {
    DistanceRow row;
    std::array<DistanceCoefficients, 3> bands;

    constexpr const DistanceCoefficients& band(DistanceBand b) const { return bands[static_cast<int>(b) - 1]; }
};

// Every value is the double nearest to the decimal of the guideline's table.
// Above 2 m/s B, C and D depend on the band alone; 2～4 m/s Ⅲ and >4 m/s Ⅱ are one table.
inline constexpr CoefficientRow distanceCoefficientRows[] = {
    {DistanceRow::WindBelow2, {{{400, 0.01, 1.85, 0.78}, {400, 0.015, 1.79, 0.78}, {80, 0.015, 1.79, 0.57}}}},
    {DistanceRow::Wind2to4TypeI, {{{700, 0.021, 1.85, 0.84}, {700, 0.036, 1.77, 0.84}, {380, 0.036, 1.77, 0.76}}}},
    {DistanceRow::Wind2to4TypeII, {{{470, 0.021, 1.85, 0.84}, {470, 0.036, 1.77, 0.84}, {250, 0.036, 1.77, 0.76}}}},
    {DistanceRow::Wind2to4TypeIII, {{{350, 0.021, 1.85, 0.84}, {350, 0.036, 1.77, 0.84}, {190, 0.036, 1.77, 0.76}}}},
    {DistanceRow::WindAbove4TypeI, {{{530, 0.021, 1.85, 0.84}, {530, 0.036, 1.77, 0.84}, {290, 0.036, 1.77, 0.76}}}},
    {DistanceRow::WindAbove4TypeII, {{{350, 0.021, 1.85, 0.84}, {350, 0.036, 1.77, 0.84}, {190, 0.036, 1.77, 0.76}}}},
    {DistanceRow::WindAbove4TypeIII, {{{260, 0.021, 1.85, 0.84}, {260, 0.036, 1.77, 0.84}, {110, 0.036, 1.77, 0.76}}}},
};

constexpr const CoefficientRow& coefficientRow(DistanceRow row)
{
    return distanceCoefficientRows[static_cast<int>(row)];
}

// The row of the wind-class and source-type entries chosen, by their
// positions; none when either list has no entry chosen.
std::optional<DistanceRow> distanceRowFor(int windEntry, int typeEntry);

// The entries of the two lists, by position.
inline constexpr QStringView windClassEntries[] = {u"<2 m/s", u"2～4 m/s", u">4 m/s"};
inline constexpr QStringView sourceTypeEntries[] = {u"Ⅰ 类", u"Ⅱ 类", u"Ⅲ 类"};

// f(L) with one set, L in m and r in m.
double distanceRelation(const DistanceCoefficients& k, double metres, double radius);

// Whether the distance is still too short: Qc / Cm strictly above f(L).
// Equality, and a comparison with NaN, count as reached.
inline bool distanceTooShort(double ratio, double relation) { return ratio > relation; }

// The millimetres at the ends of the bands, and the largest distance searched.
inline constexpr int band1TopMm = 1'000'000;
inline constexpr int band2TopMm = 2'000'000;
inline constexpr int searchLimitMm = 25'000'000;

// L in m of a whole number of millimetres, as a division (× 0.001 differs
// from it in the last bit for one millimetre in eight).
inline double metresOfMm(int mm) { return static_cast<double>(mm) / 1000; }

// What a search found: the band it ended in, that band's set and the
// initial distance L0 in whole millimetres.
struct ProtectionDistance {
    DistanceBand band;
    DistanceCoefficients coefficients;
    int distanceMm;
};

// The band the tests at 1000 m and 2000 m choose, each with the set of the
// band whose upper end it tests.
DistanceBand chooseDistanceBand(const CoefficientRow& row, double ratio, double radius);

// The smallest millimetre of the band, above its lower end, at which
// Qc / Cm ≤ f(L) with the band's set; the upper end when none below it is.
int firstReachedMm(const DistanceCoefficients& k, DistanceBand band, double ratio, double radius);

// The initial distance for Qc in kg/h, Cm in mg/m3 and r in m, all above 0;
// nothing when Qc / Cm is above f(25000) of band 3 (beyond 25 km).
std::optional<ProtectionDistance> searchProtectionDistance(const CoefficientRow& row, double qc, double cm,
                                                           double radius);

// The final-distance row graded from L0 in millimetres.
QString gradeProtectionDistance(int distanceMm);

// What the page shows: the captions, the chosen entries and the boxes as typed, with their units.
struct ProtectionDistanceInput {
    int windEntry = -1;
    int typeEntry = -1;
    QString windCaption;
    QString windText;
    QString typeCaption;
    QString typeText;
    QString rateCaption;
    QString rateText;
    QString rateUnit;
    QString concentrationCaption;
    QString concentrationText;
    QString concentrationUnit;
    QString radiusCaption;
    QString radiusText;
    QString radiusUnit;
};

// The echo, the set used, L0 and the final distance: 14 rows.
void writeProtectionDistanceResult(ResultRows& rows, const ProtectionDistanceInput& input,
                                   const ProtectionDistance& found);

// The rows of the results list: none while a box is empty or not a number
// above 0, or while a list has no entry chosen; the 25 km warning, or the
// result of the search.
ResultRows protectionDistanceRows(const ProtectionDistanceInput& input);

// The equivalent radius of a floor area typed in m2, as the two-decimal text
// the page writes; nothing for an empty, non-numeric, zero or negative area.
std::optional<QString> equivalentRadiusText(QStringView areaText);

} // namespace vellacor
