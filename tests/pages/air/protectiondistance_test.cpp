/*
 * Tests the health protection distance page and its search: which coefficient row a wind class and
 * source type choose, the fourteen rows shown for worked examples, the warning alone beyond 25 km,
 * no rows for bad figures or no choice, the grading of a millimetre distance to its final metres,
 * and the search itself. pageInput builds the page's input from list positions and typed texts,
 * the way the page would. literalSearch works the tables by hand (the 25 km test, the band tests,
 * the block tree, three halvings and a millimetre scan). expectSameOutcome then demands that
 * searchProtectionDistance hand over the same band, coefficients and millimetre.
 */
#include "air/protectiondistance.h"
#include "numbers.h"
#include "protectiondistancerows.h"
#include "qtprinters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace vellacor;
using namespace Qt::StringLiterals;
using vellacor::test::protectionDistanceResultRows;
using vellacor::test::protectionDistanceWarningRows;

// Named after the file, so that its local names stay apart in a unity batch.
namespace protectiondistance_test {
namespace {

// Fills every caption, text and unit the result rows echo; the figures stay as typed, so parsing
// is left to the code under test.
ProtectionDistanceInput pageInput(int wind, int type, const QString& qc, const QString& cm, const QString& r)
{
    ProtectionDistanceInput input;
    input.windEntry = wind;
    input.typeEntry = type;
    input.windCaption = QStringLiteral("区域近 5 年平均风速：");
    // The list is indexed only for positions 0 to 2; any other position, such as the -1 of no
    // choice, gives an empty text instead of reading outside the list.
    input.windText = wind >= 0 && wind < 3 ? windClassEntries[wind].toString() : QString();
    input.typeCaption = QStringLiteral("大气污染源构成类型：");
    input.typeText = type >= 0 && type < 3 ? sourceTypeEntries[type].toString() : QString();
    input.rateCaption = QStringLiteral("污染物无组织排放量：");
    input.rateText = qc;
    input.rateUnit = QStringLiteral("kg/h");
    input.concentrationCaption = QStringLiteral("有害污染物容许浓度：");
    input.concentrationText = cm;
    input.concentrationUnit = QStringLiteral("mg/m3");
    input.radiusCaption = QStringLiteral("无组织排放源等效半径：");
    input.radiusText = r;
    input.radiusUnit = QStringLiteral("m");
    return input;
}

// ------------------------------------------------------- the literal search
//
// The search as the guideline's tables are worked through by hand: the 25 km
// test, the band tests, the tests at 125 m cell boundaries (the block tree in
// band 3) and the scan of the cell found, millimetre by millimetre. The
// search under test must hand over the same millimetre for every input.

// A next step of the block tree: another test, or the block (lower, lower + 1000].
struct BlockStep {
    // The next distance to test, or the lower end of the block found when block is true.
    int metres;
    bool block;
};
// at is the distance tested; pass is taken when the distance is still too short there, noPass when
// it is reached.
struct BlockTest {
    int at;
    BlockStep pass;
    BlockStep noPass;
};
// test and block keep the table below readable: test(22000) goes on testing, block(22000) ends
// with (22000, 23000].
constexpr BlockStep test(int metres) { return {metres, false}; }
constexpr BlockStep block(int lower) { return {lower, true}; }

// Each at value occurs once, and the walk starts at 18000. Example: too short at 18000 and at
// 22000 but reached at 23000 gives block(22000). Reached at 3000 gives block(2000). The leaves
// cover (2000, 25000] in 1000 m blocks.
const BlockTest blockTree[] = {
    {18000, test(22000), test(10000)},  {22000, test(23000), test(20000)},  {23000, test(24000), block(22000)},
    {24000, block(24000), block(23000)}, {20000, test(21000), test(19000)}, {21000, block(21000), block(20000)},
    {19000, block(19000), block(18000)}, {10000, test(14000), test(6000)},  {14000, test(16000), test(12000)},
    {16000, test(17000), test(15000)},  {17000, block(17000), block(16000)}, {15000, block(15000), block(14000)},
    {12000, test(13000), test(11000)},  {13000, block(13000), block(12000)}, {11000, block(11000), block(10000)},
    {6000, test(8000), test(4000)},     {8000, test(9000), test(7000)},     {9000, block(9000), block(8000)},
    {7000, block(7000), block(6000)},   {4000, test(5000), test(3000)},     {5000, block(5000), block(4000)},
    {3000, block(3000), block(2000)},
};

// Returns nullopt when band 3's set is still too short at 25 km. Otherwise band 1 is chosen if
// reached at 1000 m with its own set, band 2 if reached at 2000 m with its set, and band 3 failing
// both.
std::optional<ProtectionDistance> literalSearch(const CoefficientRow& row, double qc, double cm, double r)
{
    // Every test compares the ratio qc / cm with the relation at the given metres, the band's set
    // k and the radius r.
    const auto tooShortAt = [&](const DistanceCoefficients& k, double metres) {
        return distanceTooShort(qc / cm, distanceRelation(k, metres, r));
    };
    // Too short even at 25 km is what the page turns into the warning rows.
    if (tooShortAt(row.band(DistanceBand::Three), 25000))
        return std::nullopt;
    DistanceBand band = DistanceBand::Three;
    if (!tooShortAt(row.band(DistanceBand::One), 1000))
        band = DistanceBand::One;
    else if (!tooShortAt(row.band(DistanceBand::Two), 2000))
        band = DistanceBand::Two;
    const DistanceCoefficients& k = row.band(band);

    // The start of the band's first 1000 m range: 0 for band 1 and 1000 for band 2. Band 3 takes
    // the lower end of the block the tree ends in.
    int base = band == DistanceBand::One ? 0 : 1000;
    if (band == DistanceBand::Three) {
        BlockStep step = test(18000);
        while (!step.block) {
            const BlockTest* t = nullptr;
            for (const BlockTest& candidate : blockTree) {
                if (candidate.at == step.metres)
                    t = &candidate;
            }
            // A step naming a distance absent from the tree fails the test and returns, instead of
            // looping forever.
            EXPECT_NE(t, nullptr) << step.metres;
            if (!t)
                return std::nullopt;
            // Too short here means the answer lies further out, so the pass branch tests a larger
            // distance.
            step = tooShortAt(k, t->at) ? t->pass : t->noPass;
        }
        base = step.metres;
    }
    // Three halvings of the 1000 m range: 500, then 250 or 750, then the eighths.
    double lo = base;
    // Example: base 1000, too short at 1500, reached at 1750, too short at 1625 gives the cell
    // (1625, 1750].
    if (tooShortAt(k, lo + 500))
        lo += 500;
    if (tooShortAt(k, lo + 250))
        lo += 250;
    if (tooShortAt(k, lo + 125))
        lo += 125;
    const double hi = lo + 125;
    // The cell's lower end is excluded because it was found too short or is the band's start.
    // Whole millimetres are exact in a double, so mm / 1000 gives the metres tested. The first
    // millimetre reached is the result.
    for (double mm = lo * 1000 + 1; mm <= hi * 1000; mm += 1) {
        if (!distanceTooShort(qc / cm, distanceRelation(k, mm / 1000, r)))
            return ProtectionDistance{band, k, static_cast<int>(mm)};
    }
    // Reaching the cell's top without a hit means the scan disagrees with the halving tests above.
    ADD_FAILURE() << "the scan of (" << lo << ", " << hi << "] ran out";
    return std::nullopt;
}

// The presence check is an ASSERT, so the fields below are never read from an empty optional.
// Band, millimetre and all four coefficients must match exactly.
void expectSameOutcome(const std::optional<ProtectionDistance>& got, const std::optional<ProtectionDistance>& want)
{
    ASSERT_EQ(got.has_value(), want.has_value());
    if (!want)
        return;
    EXPECT_EQ(got->band, want->band);
    EXPECT_EQ(got->distanceMm, want->distanceMm);
    EXPECT_EQ(got->coefficients.A, want->coefficients.A);
    EXPECT_EQ(got->coefficients.B, want->coefficients.B);
    EXPECT_EQ(got->coefficients.C, want->coefficients.C);
    EXPECT_EQ(got->coefficients.D, want->coefficients.D);
}

// ------------------------------------------------------------------ tests

TEST(DistanceCoefficientRows, ChooseOneRowByWindClassAndSourceType)
{
    // Below 2 m/s one row serves every source type. Positions outside 0 to 2 in either list give
    // no row.
    for (int type = 0; type < 3; ++type)
        EXPECT_EQ(distanceRowFor(0, type), DistanceRow::WindBelow2);
    EXPECT_EQ(distanceRowFor(1, 0), DistanceRow::Wind2to4TypeI);
    EXPECT_EQ(distanceRowFor(1, 1), DistanceRow::Wind2to4TypeII);
    EXPECT_EQ(distanceRowFor(1, 2), DistanceRow::Wind2to4TypeIII);
    EXPECT_EQ(distanceRowFor(2, 0), DistanceRow::WindAbove4TypeI);
    EXPECT_EQ(distanceRowFor(2, 1), DistanceRow::WindAbove4TypeII);
    EXPECT_EQ(distanceRowFor(2, 2), DistanceRow::WindAbove4TypeIII);
    for (const auto& [wind, type] : {std::pair{-1, 0}, {0, -1}, {3, 0}, {1, 3}, {-1, -1}})
        EXPECT_EQ(distanceRowFor(wind, type), std::nullopt) << wind << ' ' << type;
    // Two wind classes share one table.
    const CoefficientRow& a = coefficientRow(DistanceRow::Wind2to4TypeIII);
    // Wind2to4TypeIII and WindAbove4TypeII carry the same A and D in every band; only these two
    // coefficients are compared.
    const CoefficientRow& b = coefficientRow(DistanceRow::WindAbove4TypeII);
    for (const DistanceBand band : {DistanceBand::One, DistanceBand::Two, DistanceBand::Three}) {
        EXPECT_EQ(a.band(band).A, b.band(band).A);
        EXPECT_EQ(a.band(band).D, b.band(band).D);
    }
}

TEST(ProtectionDistanceRows, ReproduceTheWorkedExamples)
{
    struct Example {
        int wind;
        int type;
        const char16_t* qc;
        const char16_t* cm;
        const char16_t* r;
        DistanceBand band;
        const char16_t* coefficients; // A, B, C, D as their rows show them
        const char16_t* initial;
        const char16_t* final;
    };
    using enum DistanceBand;
    // Each example gives the band the search must pick, A to D as the rows print them, and the
    // initial and final distances. The 1.07 case lands at 2000.001 m, one millimetre into band 3,
    // and grades to 2200. The last example must echo 5.0 and 0.10 exactly as typed.
    const Example examples[] = {
        // Below 2 m/s: every source type alike.
        {0, 0, u"1", u"1", u"10", One, u"400 0.01 1.85 0.78", u"118.295", u"200"},
        {0, 1, u"1", u"1", u"10", One, u"400 0.01 1.85 0.78", u"118.295", u"200"},
        {0, 2, u"1", u"1", u"10", One, u"400 0.01 1.85 0.78", u"118.295", u"200"},
        {0, 0, u"10", u"0.05", u"50", Three, u"80 0.015 1.79 0.57", u"3081.253", u"3200"},
        {0, 0, u"37.5", u"0.01", u"50", Three, u"80 0.015 1.79 0.57", u"22963.989", u"23000"},
        {0, 0, u"40.5", u"0.01", u"50", Three, u"80 0.015 1.79 0.57", u"24203.091", u"24400"},
        {0, 0, u"42.3", u"0.01", u"50", Three, u"80 0.015 1.79 0.57", u"24932.533", u"25000"},
        // Band 3 starts above where band 2 ends.
        {0, 0, u"1.07", u"0.01", u"50", Three, u"80 0.015 1.79 0.57", u"2000.001", u"2200"},
        // 2～4 m/s
        {1, 0, u"5", u"0.1", u"40", Two, u"700 0.036 1.77 0.84", u"1114.748", u"1200"},
        {1, 0, u"0.1", u"1", u"5", One, u"700 0.021 1.85 0.84", u"29.125", u"50"},
        {1, 0, u"2", u"0.2", u"30", One, u"700 0.021 1.85 0.84", u"434.055", u"500"},
        {1, 0, u"20", u"0.1", u"50", Three, u"380 0.036 1.77 0.76", u"2533.529", u"2600"},
        {1, 1, u"0.5", u"0.3", u"20", One, u"470 0.021 1.85 0.84", u"110.480", u"200"},
        {1, 1, u"30", u"0.2", u"100", Two, u"470 0.036 1.77 0.84", u"1629.874", u"1800"},
        {1, 1, u"10", u"0.01", u"50", Three, u"250 0.036 1.77 0.76", u"5243.728", u"5400"},
        {1, 1, u"123", u"0.01", u"50", Three, u"250 0.036 1.77 0.76", u"24140.851", u"24200"},
        {1, 1, u"0.1", u"0.05", u"10", One, u"470 0.021 1.85 0.84", u"139.623", u"200"},
        {1, 2, u"0.1", u"0.05", u"10", One, u"350 0.021 1.85 0.84", u"116.691", u"200"},
        {1, 2, u"2", u"0.02", u"40", Two, u"350 0.036 1.77 0.84", u"1114.748", u"1200"},
        {1, 2, u"30", u"0.01", u"60", Three, u"190 0.036 1.77 0.76", u"8659.090", u"8800"},
        // Above 4 m/s
        {2, 0, u"0.8", u"0.1", u"30", One, u"530 0.021 1.85 0.84", u"318.355", u"400"},
        {2, 0, u"12", u"0.1", u"60", Two, u"530 0.036 1.77 0.84", u"1571.575", u"1600"},
        {2, 0, u"60", u"0.02", u"80", Three, u"290 0.036 1.77 0.76", u"11196.052", u"11200"},
        {2, 1, u"0.1", u"0.05", u"10", One, u"350 0.021 1.85 0.84", u"116.691", u"200"},
        {2, 1, u"2", u"0.02", u"40", Two, u"350 0.036 1.77 0.84", u"1114.748", u"1200"},
        {2, 1, u"30", u"0.01", u"60", Three, u"190 0.036 1.77 0.76", u"8659.090", u"8800"},
        {2, 2, u"0.2", u"0.2", u"15", One, u"260 0.021 1.85 0.84", u"52.223", u"100"},
        {2, 2, u"0.03", u"0.2", u"8", One, u"260 0.021 1.85 0.84", u"13.725", u"50"},
        {2, 2, u"25", u"0.1", u"100", Two, u"260 0.036 1.77 0.84", u"1549.670", u"1600"},
        {2, 2, u"50", u"0.01", u"100", Three, u"110 0.036 1.77 0.76", u"8460.088", u"8600"},
        // Echoed as typed.
        {1, 0, u"5.0", u"0.10", u"40", Two, u"700 0.036 1.77 0.84", u"1114.748", u"1200"},
    };
    for (const Example& e : examples) {
        const QString qc = QString::fromUtf16(e.qc), cm = QString::fromUtf16(e.cm), r = QString::fromUtf16(e.r);
        SCOPED_TRACE((QString::number(e.wind) + u' ' + QString::number(e.type) + u' ' + qc + u' ' + cm + u' ' + r)
                         .toStdString());
        // The whole list of rows is compared, captions, units and punctuation included.
        const QStringList expected = protectionDistanceResultRows(
            windClassEntries[e.wind].toString(), sourceTypeEntries[e.type].toString(), qc, cm, r,
            QString::fromUtf16(e.coefficients), QString::fromUtf16(e.initial), QString::fromUtf16(e.final));
        EXPECT_EQ(protectionDistanceRows(pageInput(e.wind, e.type, qc, cm, r)).rows(), expected);
        // Every example has valid positions, so distanceRowFor always yields a row to dereference
        // here.
        const auto found = searchProtectionDistance(coefficientRow(*distanceRowFor(e.wind, e.type)), parseValue(qc),
                                                    parseValue(cm), parseValue(r));
        ASSERT_TRUE(found);
        EXPECT_EQ(found->band, e.band);
    }
}

TEST(ProtectionDistanceRows, BeyondTwentyFiveKilometresAreTheWarningAlone)
{
    // With the same set that gives 24932.533 m for Qc 42.3, Qc 45 lies beyond 25 km.
    EXPECT_EQ(protectionDistanceRows(pageInput(0, 0, u"45"_s, u"0.01"_s, u"50"_s)).rows(), protectionDistanceWarningRows);
    for (int wind = 0; wind < 3; ++wind) {
        for (int type = 0; type < 3; ++type) {
            EXPECT_EQ(protectionDistanceRows(pageInput(wind, type, u"500"_s, u"0.01"_s, u"100"_s)).rows(), protectionDistanceWarningRows)
                << wind << ' ' << type;
        }
    }
    // A ratio too large for a double is beyond 25 km as well.
    EXPECT_EQ(protectionDistanceRows(pageInput(1, 0, u"1e300"_s, u"1e-300"_s, u"5"_s)).rows(), protectionDistanceWarningRows);
}

TEST(ProtectionDistanceRows, StaySilentOnAnEmptyOrBadFigureOrNoChoice)
{
    struct Case {
        const char16_t* qc;
        const char16_t* cm;
        const char16_t* r;
    };
    // Each case spoils one of the three figures: empty, blank, zero, negative, not a number,
    // beyond a double's range, or too small for one. Every case must yield no rows at all.
    const Case cases[] = {
        {u"", u"0.1", u"40"},  {u"5", u"", u"40"},     {u"5", u"0.1", u""},      {u"0", u"0.1", u"40"},
        {u"5", u"0", u"40"},   {u"5", u"0.1", u"0"},   {u"-5", u"0.1", u"40"},   {u"5", u"-0.1", u"40"},
        {u"5", u"0.1", u"-4"}, {u"abc", u"0.1", u"40"}, {u"5", u"0.1x", u"40"}, {u"5", u"0.1", u"4 0"},
        {u"   ", u"0.1", u"40"}, {u"1e999", u"0.1", u"40"}, {u"5", u"0.1", u"0.00"}, {u"5", u"1e-400", u"40"},
    };
    for (const Case& c : cases) {
        const QString qc = QString::fromUtf16(c.qc), cm = QString::fromUtf16(c.cm), r = QString::fromUtf16(c.r);
        EXPECT_TRUE(protectionDistanceRows(pageInput(1, 0, qc, cm, r)).isEmpty())
            << qc.toStdString() << '|' << cm.toStdString() << '|' << r.toStdString();
    }
    // A wind class or source type of -1 stands for no choice made, and pageInput gives an empty
    // text for it.
    EXPECT_TRUE(protectionDistanceRows(pageInput(-1, 0, u"5"_s, u"0.1"_s, u"40"_s)).isEmpty());
    EXPECT_TRUE(protectionDistanceRows(pageInput(1, -1, u"5"_s, u"0.1"_s, u"40"_s)).isEmpty());
    // Digit groups read as the number they show.
    EXPECT_EQ(protectionDistanceRows(pageInput(1, 0, u"5"_s, u"0.1"_s, u"4,0"_s)).rows().value(12),
              protectionDistanceRows(pageInput(1, 0, u"5"_s, u"0.1"_s, u"40"_s)).rows().value(12));
}

TEST(GradeProtectionDistance, StepsAtTheBoundariesOnWholeMillimetres)
{
    // Below 100 m the steps are 50 m, and a whole 50 m already rises (50 m gives 100). Up to 1000
    // m the steps are 100 m, and a whole step rises too (100 m gives 200, 500 m gives 600).
    // Exactly 1000 m gives 1200. Above that the steps are 200 m, and a whole step is kept (1200,
    // 1400, 25000).
    const std::pair<int, const char*> cases[] = {
        {1, "50"},           {49'999, "50"},       {50'000, "100"},      {99'999, "100"},
        {100'000, "200"},    {100'001, "200"},     {500'000, "600"},     {999'999, "1000"},
        {1'000'000, "1200"}, {1'000'001, "1200"},  {1'100'000, "1200"},  {1'199'999, "1200"},
        {1'200'000, "1200"}, {1'200'001, "1400"},  {1'300'000, "1400"},  {1'400'000, "1400"},
        {24'203'091, "24400"}, {24'999'999, "25000"}, {25'000'000, "25000"},
    };
    for (const auto& [mm, metres] : cases) {
        EXPECT_EQ(gradeProtectionDistance(mm),
                  QStringLiteral("卫生防护距离终值：") + QString::fromLatin1(metres) + QStringLiteral(" m 。"))
            << mm;
    }
}

TEST(SearchProtectionDistance, CountsEqualityAsReached)
{
    const CoefficientRow& row = coefficientRow(DistanceRow::WindBelow2);
    const double r = 50;
    const double up = std::numeric_limits<double>::infinity();
    struct Case {
        DistanceBand band;
        int mm;
    };
    // Qc / 1 is Qc exactly: a ratio equal to f at the millimetre.
    for (const Case c : {Case{DistanceBand::Three, 25'000'000}, Case{DistanceBand::Two, 2'000'000},
                         Case{DistanceBand::One, 1'000'000}, Case{DistanceBand::One, 125'000},
                         Case{DistanceBand::One, 1}}) {
        SCOPED_TRACE(c.mm);
        // With cm 1 the ratio is f unchanged, so the search must count the millimetre where the
        // relation equals the ratio as reached. One ulp more must go further out, or beyond 25 km
        // at the last millimetre.
        const double f = distanceRelation(row.band(c.band), metresOfMm(c.mm), r);
        const auto equal = searchProtectionDistance(row, f, 1, r);
        ASSERT_TRUE(equal);
        EXPECT_EQ(equal->band, c.band);
        EXPECT_EQ(equal->distanceMm, c.mm);
        const auto above = searchProtectionDistance(row, std::nextafter(f, up), 1, r);
        if (c.mm == 25'000'000) {
            EXPECT_FALSE(above);
        } else {
            ASSERT_TRUE(above);
            EXPECT_GT(above->distanceMm, c.mm);
        }
    }
    // At or below f(0.001 m) the first millimetre is reached.
    const auto least = searchProtectionDistance(row, 1e-300, 1, r);
    // A ratio of 1e-300 is reached at the very first millimetre, which prints as 0.001 m.
    ASSERT_TRUE(least);
    EXPECT_EQ(least->distanceMm, 1);
    EXPECT_EQ(formatFixed(metresOfMm(least->distanceMm), "0.000"), u"0.001");
}

TEST(SearchProtectionDistance, HandsOverTheMillimetreOfTheCellScan)
{
    // Ratios at and just above f at band ends, cell boundaries and millimetres
    // between them, for every row and a small and a large source. Each ratio
    // at f makes the reference scan a whole cell.
    const int boundariesMm[] = {1,         125'000,   500'000,    875'000,    1'000'000,  1'000'001,
                                1'125'000, 1'875'000, 2'000'000,  2'000'001,  2'125'000,  2'999'999,
                                9'875'000, 18'000'000, 18'000'001, 24'875'000, 25'000'000, 3'456'789};
    // The count must come to 7 * 2 * 18 * 2, or 504. That holds only if distanceCoefficientRows
    // has seven rows and every loop ran through to its end.
    int cases = 0;
    for (const CoefficientRow& row : distanceCoefficientRows) {
        for (const double r : {2.5, 120.0}) {
            for (const int mm : boundariesMm) {
                // f at the millimetre with the set of the band it lies in.
                const DistanceBand band = mm <= band1TopMm   ? DistanceBand::One
                                          : mm <= band2TopMm ? DistanceBand::Two
                                                             : DistanceBand::Three;
                const double f = distanceRelation(row.band(band), metresOfMm(mm), r);
                // The second ratio is one ulp above f. It must push both searches past the
                // millimetre, so the step from one cell to the next is tested as well.
                for (const double ratio : {f, std::nextafter(f, 1e300)}) {
                    SCOPED_TRACE(testing::Message() << static_cast<int>(row.row) << " r " << r << " mm " << mm
                                                    << " ratio " << ratio);
                    // cm is 1 here, so the ratio passed as qc reaches both searches unchanged.
                    expectSameOutcome(searchProtectionDistance(row, ratio, 1, r), literalSearch(row, ratio, 1, r));
                    ++cases;
                }
            }
        }
    }
    // And the worked examples' own ratios.
    expectSameOutcome(searchProtectionDistance(coefficientRow(DistanceRow::WindBelow2), 1.07, 0.01, 50),
                      literalSearch(coefficientRow(DistanceRow::WindBelow2), 1.07, 0.01, 50));
    EXPECT_EQ(cases, 7 * 2 * 18 * 2);
}

} // namespace
} // namespace protectiondistance_test
