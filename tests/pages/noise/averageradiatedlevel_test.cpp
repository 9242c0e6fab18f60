/*
 * Checks the rows averageRadiatedLevelRows writes for a traffic mix typed into the page's boxes,
 * under each RadiatedLevelRecompute. Inputs holds the box texts with a valid default, mixOf turns
 * them into a TrafficMix, and rowsOf runs the computation. echoRows, volumeRows and resultRows
 * rebuild the expected rows from the inputs and a Shown set of displayed figures, so each case
 * states only its own numbers. The state table at the end fixes, for each recompute, whether a box
 * state yields no rows, a share or sum warning, results or the range warning.
 */
#include "noise/averageradiatedlevel.h"

#include "qtprinters.h"
#include "trafficmixinputs.h"
#include "warningrows.h"

#include <gtest/gtest.h>

using namespace vellacor;
using vellacor::test::shareSumWarning;
using vellacor::test::shareWarning;
using vellacor::test::warningRows;

// Named after the file, so that its local names stay apart in a unity batch.
namespace averageradiatedlevel_test {
namespace {

using enum RadiatedLevelRecompute;

// Box texts of the worked example. Every case starts from these and changes only the boxes it is
// about, so an empty QString means a cleared box. The four shares are 小型车, 中型车, 大型车 and 汽车列车, in
// the order echoRows writes them.
struct Inputs {
    QString relativeVolume = QStringLiteral("10000");
    QString shares[4] = {QStringLiteral("60"), QStringLiteral("20"), QStringLiteral("15"), QStringLiteral("5")};
    QString designSpeed = QStringLiteral("80");
    QString dayRatio = QStringLiteral("3");
    QString nightRatio = QStringLiteral("1");
    QString dayHours = QStringLiteral("16");
    QString nightHours = QStringLiteral("8");
};

// Takes the shares through the shared helper, then copies the other six boxes from in, so each
// test's texts reach the computation as typed.
TrafficMix mixOf(const Inputs& in)
{
    TrafficMix mix = vellacor::test::workedTrafficMix(in.shares[0], in.shares[1], in.shares[2], in.shares[3]);
    mix.relativeVolume = in.relativeVolume;
    mix.designSpeed = in.designSpeed;
    mix.dayRatio = in.dayRatio;
    mix.nightRatio = in.nightRatio;
    mix.dayHours = in.dayHours;
    mix.nightHours = in.nightHours;
    return mix;
}

// Only the row texts are kept; they are the single output every test here compares.
QStringList rowsOf(const Inputs& in, RadiatedLevelRecompute recompute)
{
    return averageRadiatedLevelRows(mixOf(in), recompute).rows();
}

// The rows of a run that gets through every test: the echo of the inputs
// (the 汽车列车 row when asked for), then the volumes, speeds and levels as shown.
struct Shown {
    // Figures exactly as displayed. n is the absolute volume per day, volumes holds the day hourly
    // volume of 小型车, 中型车 and 大型车, and speeds and levels hold a day text, then a night text, for
    // each of those three classes.
    const char* n;
    const char* volumes[3];
    const char* speeds[3][2];
    const char* levels[3][2];
};

// Builds the 基本信息 block. With trailerRow false the 汽车列车 row is left out, as for a run on three
// classes. Each share row pairs the share text with its conversion factor: 1, 1.5, 2.5 and 4.
QStringList echoRows(const Inputs& in, bool trailerRow)
{
    QStringList rows = {QStringLiteral("〔基本信息〕"), QStringLiteral("相对交通量：") + in.relativeVolume + QStringLiteral(" pcu/d ；")};
    const char16_t* heads[] = {u"小型车车型比例：", u"中型车车型比例：", u"大型车车型比例：", u"汽车列车车型比例："};
    const char16_t* factors[] = {u"1", u"1.5", u"2.5", u"4"};
    for (int i = 0; i < (trailerRow ? 4 : 3); ++i)
        rows << QString::fromUtf16(heads[i]) + in.shares[i] + QStringLiteral("% ，车辆折算系数 ") +
                    QString::fromUtf16(factors[i]) + QStringLiteral(" ；");
    rows << QStringLiteral("设计车速：") + in.designSpeed + QStringLiteral(" km/h ；")
         << QStringLiteral("昼夜车流比：") + in.dayRatio + QStringLiteral(" : ") + in.nightRatio + QStringLiteral(" ；")
         << QStringLiteral("昼夜小时数：") + in.dayHours + QStringLiteral(" : ") + in.nightHours + QStringLiteral(" 。");
    return rows;
}

// A blank row separates the echo from the 中间变量 block. The volumes are day figures for the three
// classes only; 汽车列车 has no volume row of its own.
QStringList volumeRows(const char* n, const char* const (&volumes)[3])
{
    return {QString(), QStringLiteral("〔中间变量〕"),
            QStringLiteral("绝对交通量：") + QString::fromLatin1(n) + QStringLiteral(" 车次/日；"),
            QStringLiteral("小型车车流量：") + QString::fromLatin1(volumes[0]) + QStringLiteral(" 车次/小时(昼)；"),
            QStringLiteral("中型车车流量：") + QString::fromLatin1(volumes[1]) + QStringLiteral(" 车次/小时(昼)；"),
            QStringLiteral("大型车车流量：") + QString::fromLatin1(volumes[2]) + QStringLiteral(" 车次/小时(昼)；")};
}

QStringList resultRows(const Inputs& in, bool trailerRow, const Shown& s)
{
    QStringList rows = echoRows(in, trailerRow) + volumeRows(s.n, s.volumes);
    const char16_t* classes[] = {u"小型车", u"中型车", u"大型车"};
    // Only the last row of each block ends with 。; the others end with ；.
    for (int i = 0; i < 3; ++i)
        rows << QString::fromUtf16(classes[i]) + QStringLiteral("平均车速：") + QString::fromLatin1(s.speeds[i][0]) +
                    QStringLiteral(" km/h(昼)，") + QString::fromLatin1(s.speeds[i][1]) +
                    (i == 2 ? QStringLiteral(" km/h(夜)。") : QStringLiteral(" km/h(夜)；"));
    rows << QString() << QStringLiteral("〔7.5 m 处参考点的平均辐射噪声级〕");
    for (int i = 0; i < 3; ++i)
        rows << QString::fromUtf16(classes[i]) + QStringLiteral("：") + QString::fromLatin1(s.levels[i][0]) +
                    QStringLiteral(" dB(昼)，") + QString::fromLatin1(s.levels[i][1]) +
                    (i == 2 ? QStringLiteral(" dB(夜)。") : QStringLiteral(" dB(夜)；"));
    return rows;
}

// A run whose volumes fail the admissible range keeps the echo and volume rows, then the warning
// block with both range rows, whichever class is short. Speeds and levels are not written.
QStringList rangeWarningRows(const Inputs& in, bool trailerRow, const char* n, const char* const (&volumes)[3])
{
    return echoRows(in, trailerRow) + volumeRows(n, volumes) +
           warningRows({QStringLiteral("请核实参数后重新输入："), QStringLiteral("小型车车流量需在 70～3000 车次/小时范围内。"),
                        QStringLiteral("中型车车流量需在 25～2000 车次/小时范围内。")});
}

// Traced from the default inputs. The factor-weighted share sum 0.6 + 0.2×1.5 + 0.15×2.5 + 0.05×4
// = 1.475 gives 10000 / 1.475 = 6779.7, shown as 6780. The day carries 3 of 3 + 1 parts over 16
// hours, so 小型车 is 6779.7 × 0.6 × 0.75 / 16 = 190.7, shown as 191. The 大型车 volume takes the large
// and trailer shares together (20 %), the same share as 中型车, hence both show 64.
const Shown workedFourClasses = {"6780",
                                 {"191", "64", "64"},
                                 {{"68.132", "54.506"}, {"68.427", "54.742"}, {"54.742", "43.793"}},
                                 {{"75.0", "71.8"}, {"84.2", "79.8"}, {"87.1", "85.1"}}};

TEST(AverageRadiatedLevelRows, TheWorkedFourClassExampleRowForRow)
{
    const QStringList expected = {
        QStringLiteral("〔基本信息〕"),
        QStringLiteral("相对交通量：10000 pcu/d ；"),
        QStringLiteral("小型车车型比例：60% ，车辆折算系数 1 ；"),
        QStringLiteral("中型车车型比例：20% ，车辆折算系数 1.5 ；"),
        QStringLiteral("大型车车型比例：15% ，车辆折算系数 2.5 ；"),
        QStringLiteral("汽车列车车型比例：5% ，车辆折算系数 4 ；"),
        QStringLiteral("设计车速：80 km/h ；"),
        QStringLiteral("昼夜车流比：3 : 1 ；"),
        QStringLiteral("昼夜小时数：16 : 8 。"),
        QString(),
        QStringLiteral("〔中间变量〕"),
        QStringLiteral("绝对交通量：6780 车次/日；"),
        QStringLiteral("小型车车流量：191 车次/小时(昼)；"),
        QStringLiteral("中型车车流量：64 车次/小时(昼)；"),
        QStringLiteral("大型车车流量：64 车次/小时(昼)；"),
        QStringLiteral("小型车平均车速：68.132 km/h(昼)，54.506 km/h(夜)；"),
        QStringLiteral("中型车平均车速：68.427 km/h(昼)，54.742 km/h(夜)；"),
        QStringLiteral("大型车平均车速：54.742 km/h(昼)，43.793 km/h(夜)。"),
        QString(),
        QStringLiteral("〔7.5 m 处参考点的平均辐射噪声级〕"),
        QStringLiteral("小型车：75.0 dB(昼)，71.8 dB(夜)；"),
        QStringLiteral("中型车：84.2 dB(昼)，79.8 dB(夜)；"),
        QStringLiteral("大型车：87.1 dB(昼)，85.1 dB(夜)。"),
    };
    // The literal list and the one built by resultRows must both match the program's rows, so a
    // change to the helpers is caught against text written out in full.
    const Inputs in;
    EXPECT_EQ(rowsOf(in, Reference), expected);
    EXPECT_EQ(resultRows(in, true, workedFourClasses), expected);
    // Every recompute computes the same model.
    for (RadiatedLevelRecompute r : {Silent, SharesFirst, LargeAndTrailer})
        EXPECT_EQ(rowsOf(in, r), expected);
}

TEST(AverageRadiatedLevelRows, ExamplesOfTheModel)
{
    struct Case {
        const char* name;
        Inputs in;
        Shown shown;
    };
    // The factor sum 0.4 + 0.45 + 0.75 = 1.6 gives 10000 / 1.6 = 6250 vehicles a day, and 6250 ×
    // 0.4 × 0.75 / 16 = 117.2 small vehicles an hour.
    Inputs threeClasses;
    threeClasses.shares[0] = QStringLiteral("40");
    threeClasses.shares[1] = QStringLiteral("30");
    threeClasses.shares[2] = QStringLiteral("30");
    threeClasses.shares[3].clear();
    // The factor sum 0.3 + 0.6 + 0.5 + 0.4 = 1.8 gives 11111. With a 4 : 1 ratio, the 大型车 volume
    // (large plus trailer, 30 %) is 11111 × 0.3 × 0.8 / 16 = 166.7, shown as 167, not the 111 the
    // large share alone would give.
    Inputs correctedTwice;
    correctedTwice.relativeVolume = QStringLiteral("20000");
    correctedTwice.shares[0] = QStringLiteral("30");
    correctedTwice.shares[1] = QStringLiteral("40");
    correctedTwice.shares[2] = QStringLiteral("20");
    correctedTwice.shares[3] = QStringLiteral("10");
    correctedTwice.designSpeed = QStringLiteral("100");
    correctedTwice.dayRatio = QStringLiteral("4");
    // The share sum is 100 only within the last places of the double.
    Inputs nearHundred = threeClasses;
    nearHundred.shares[0] = QStringLiteral("33.3");
    nearHundred.shares[1] = QStringLiteral("33.4");
    nearHundred.shares[2] = QStringLiteral("33.3");
    // Exactly 70 small and medium vehicles an hour: the bound passes.
    Inputs atLowerBound;
    // The factor sum 0.4 + 0.6 + 0.375 + 0.2 = 1.575 gives 8820 / 1.575 = 5600. With a 1 : 1
    // ratio, 5600 × 0.4 × 0.5 / 16 = 70 exactly for both small and medium.
    atLowerBound.relativeVolume = QStringLiteral("8820");
    atLowerBound.shares[0] = QStringLiteral("40");
    atLowerBound.shares[1] = QStringLiteral("40");
    atLowerBound.dayRatio = QStringLiteral("1");
    const Case cases[] = {
        {"three classes, a small share below 50: 0.7", threeClasses,
         {"6250",
          {"117", "88", "88"},
          {{"51.561", "41.249"}, {"64.660", "51.728"}, {"51.728", "41.383"}},
          {{"71.2", "68.8"}, {"83.0", "78.9"}, {"86.5", "84.6"}}}},
        {"small share 30: two hundreds short, 0.49", correctedTwice,
         {"11111",
          {"167", "222", "167"},
          {{"42.641", "34.112"}, {"68.734", "54.987"}, {"54.987", "43.990"}},
          {{"69.1", "67.1"}, {"84.3", "79.9"}, {"87.1", "85.1"}}}},
        {"33.3 + 33.4 + 33.3", nearHundred,
         {"6001",
          {"94", "94", "94"},
          {{"53.445", "42.756"}, {"63.912", "51.130"}, {"51.130", "40.904"}},
          {{"71.6", "69.1"}, {"82.8", "78.7"}, {"86.4", "84.6"}}}},
        {"70 an hour", atLowerBound,
         {"5600",
          {"70", "70", "35"},
          {{"55.998", "44.798"}, {"67.283", "53.826"}, {"53.826", "43.061"}},
          {{"72.2", "69.6"}, {"83.8", "79.5"}, {"86.9", "85.0"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The 汽车列车 row is expected only when its share box is not empty.
        EXPECT_EQ(rowsOf(c.in, Reference), resultRows(c.in, !c.in.shares[3].isEmpty(), c.shown));
    }
}

TEST(AverageRadiatedLevelRows, GroupedDigitsComputeTheNumberTheyShow)
{
    Inputs grouped;
    // The thousands separator must be read so that 10,000 gives the worked example's figures,
    // while the echo row repeats the text as typed.
    grouped.relativeVolume = QStringLiteral("10,000");
    EXPECT_EQ(rowsOf(grouped, Reference), resultRows(grouped, true, workedFourClasses));
}

TEST(AverageRadiatedLevelRows, RangeWarningFollowsTheVolumesOnTheUnroundedFigures)
{
    // 69.99 small vehicles an hour show as 70 but fail.
    Inputs justBelow;
    // 8819 / 1.575 = 5599.4 a day, and 5599.4 × 0.4 × 0.5 / 16 = 69.99. The row rounds this to 70,
    // but the range test uses the unrounded figure and fails it.
    justBelow.relativeVolume = QStringLiteral("8819");
    justBelow.shares[0] = QStringLiteral("40");
    justBelow.shares[1] = QStringLiteral("40");
    justBelow.dayRatio = QStringLiteral("1");
    EXPECT_EQ(rowsOf(justBelow, Reference), rangeWarningRows(justBelow, true, "5599", {"70", "70", "35"}));
    // Only the medium volume is short; both range rows are written, on every recompute alike.
    Inputs fewMedium;
    // The factor sum 1.325 gives 7547 a day. 中型车 is 7547 × 0.05 × 0.75 / 16 = 17.7, shown as 18
    // and below 25, while 小型车 at 283 lies inside its range.
    fewMedium.shares[0] = QStringLiteral("80");
    fewMedium.shares[1] = QStringLiteral("5");
    fewMedium.shares[2] = QStringLiteral("10");
    for (RadiatedLevelRecompute r : {Reference, Silent, SharesFirst, LargeAndTrailer})
        EXPECT_EQ(rowsOf(fewMedium, r), rangeWarningRows(fewMedium, true, "7547", {"283", "18", "53"}));
    // Three classes write the same warning.
    Inputs threeFewMedium = fewMedium;
    // 0.8 + 0.075 + 0.375 = 1.25 gives 8000 a day, and the 中型车 volume of 18.75 shows as 19.
    threeFewMedium.shares[2] = QStringLiteral("15");
    threeFewMedium.shares[3].clear();
    EXPECT_EQ(rowsOf(threeFewMedium, Reference), rangeWarningRows(threeFewMedium, false, "8000", {"300", "19", "56"}));
}

TEST(AverageRadiatedLevelRows, FiguresBeyondTheDoubleRangeFailTheValueTestBeforeAnyRow)
{
    Inputs hugeVolume;
    hugeVolume.relativeVolume = QStringLiteral("1e307");
    Inputs hugeSpeed;
    hugeSpeed.designSpeed = QStringLiteral("1e307");
    Inputs hugeRatio;
    hugeRatio.relativeVolume = QStringLiteral("1e300");
    hugeRatio.dayRatio = QStringLiteral("1e300");
    Inputs hugeShares;
    hugeShares.shares[0] = QStringLiteral("1.7976931348623157e308");
    hugeShares.shares[1] = QStringLiteral("1.7976931348623157e308");
    // Reference answers each of these states with the share warning alone; every other recompute
    // writes nothing.
    for (const Inputs& in : {hugeVolume, hugeSpeed, hugeRatio}) {
        SCOPED_TRACE((in.relativeVolume + u'|' + in.designSpeed + u'|' + in.dayRatio).toStdString());
        EXPECT_EQ(rowsOf(in, Reference), shareWarning);
        for (RadiatedLevelRecompute r : {Silent, SharesFirst, LargeAndTrailer})
            EXPECT_TRUE(rowsOf(in, r).isEmpty());
    }
    // A share sum beyond the range is a share that fails its test.
    EXPECT_EQ(rowsOf(hugeShares, Reference), shareWarning);
    // The two largest doubles overflow when summed. Silent and SharesFirst then write nothing,
    // while Reference and LargeAndTrailer show the share warning.
    EXPECT_TRUE(rowsOf(hugeShares, Silent).isEmpty());
    EXPECT_TRUE(rowsOf(hugeShares, SharesFirst).isEmpty());
    EXPECT_EQ(rowsOf(hugeShares, LargeAndTrailer), shareWarning);
}

// What each recompute writes in one state of the boxes.
enum class Outcome { Empty, ShareWarning, SumWarning, Results, RangeWarning };

// The expected outcome of one box state under each of the four recomputes. The test pairs them in
// the order Reference, Silent, SharesFirst, LargeAndTrailer.
struct StateCase {
    const char* name;
    Inputs in;
    Outcome reference, silent, sharesFirst, largeAndTrailer;
    const char* sum = nullptr; // the sum a SumWarning shows
};

Inputs with(std::initializer_list<std::pair<int, const char16_t*>> boxes)
{
    // Box numbers as on the page: 1 relative volume, 2..5 shares, 10 speed,
    // 11 and 12 ratio, 13 day hours.
    Inputs in;
    for (const auto& [box, text] : boxes) {
        const QString t = QString::fromUtf16(text);
        // Box numbers outside the listed ones are ignored. Night hours have no box here, so they
        // keep their default of 8.
        switch (box) {
        case 1: in.relativeVolume = t; break;
        case 2: case 3: case 4: case 5: in.shares[box - 2] = t; break;
        case 10: in.designSpeed = t; break;
        case 11: in.dayRatio = t; break;
        case 12: in.nightRatio = t; break;
        case 13: in.dayHours = t; break;
        }
    }
    return in;
}

// Every box that with knows is cleared; night hours stay at 8.
const Inputs allEmpty = with({{1, u""}, {2, u""}, {3, u""}, {4, u""}, {5, u""}, {10, u""}, {11, u""}, {12, u""}, {13, u""}});

// Clears the other boxes and types only the four shares, for states where the share boxes alone
// decide the outcome.
Inputs sharesOnly(const char16_t* s, const char16_t* m, const char16_t* l, const char16_t* t)
{
    Inputs in = allEmpty;
    in.shares[0] = QString::fromUtf16(s);
    in.shares[1] = QString::fromUtf16(m);
    in.shares[2] = QString::fromUtf16(l);
    in.shares[3] = QString::fromUtf16(t);
    return in;
}

using enum Outcome;
// Each row gives a name, a box state, then the outcomes for Reference, Silent, SharesFirst and
// LargeAndTrailer. The rows show that only LargeAndTrailer treats a missing or zero large share as
// a share failure or fills it from the trailer. They also show that SharesFirst and
// LargeAndTrailer report a wrong sum even when other boxes are empty or unreadable, and that 24
// day hours fail while 23.5 pass.
const StateCase stateCases[] = {
    {"valid", Inputs{}, Results, Results, Results, Results},
    {"ratio hint left", with({{11, u"昼间"}}), ShareWarning, Empty, Empty, Empty},
    {"night ratio hint left", with({{12, u"夜间"}}), ShareWarning, Empty, Empty, Empty},
    {"day hours hint left", with({{13, u"昼间"}}), ShareWarning, Empty, Empty, Empty},
    {"design speed 0", with({{10, u"0"}}), ShareWarning, Empty, Empty, Empty},
    {"design speed -60", with({{10, u"-60"}}), ShareWarning, Empty, Empty, Empty},
    {"design speed no number", with({{10, u"8o"}}), ShareWarning, Empty, Empty, Empty},
    {"design speed empty", with({{10, u""}}), Empty, Empty, Empty, Empty},
    {"ratio part 0", with({{12, u"0"}}), ShareWarning, Empty, Empty, Empty},
    {"day hours 24", with({{13, u"24"}}), ShareWarning, Empty, Empty, Empty},
    {"day hours 23.5", with({{13, u"23.5"}}), Results, Results, Results, Results},
    {"relative volume empty", with({{1, u""}}), Empty, Empty, Empty, Empty},
    {"relative volume no number", with({{1, u"abc"}}), ShareWarning, Empty, Empty, Empty},
    {"sum 99.9", with({{5, u"4.9"}}), SumWarning, SumWarning, SumWarning, SumWarning, "99.9"},
    {"three classes sum 101", with({{4, u"21"}, {5, u""}}), SumWarning, SumWarning, SumWarning, SumWarning, "101"},
    {"range failure", with({{1, u"100"}}), RangeWarning, RangeWarning, RangeWarning, RangeWarning},
    // The share boxes.
    {"fresh page", allEmpty, Empty, Empty, Empty, ShareWarning},
    {"one small share typed", sharesOnly(u"6", u"", u"", u""), Empty, Empty, Empty, ShareWarning},
    {"large share typed", sharesOnly(u"60", u"20", u"1", u""), Empty, Empty, SumWarning, SumWarning, "81"},
    {"shares 60 20 10 5, nothing else", sharesOnly(u"60", u"20", u"10", u"5"), Empty, Empty, SumWarning, SumWarning, "95"},
    {"shares 60 20 10, nothing else", sharesOnly(u"60", u"20", u"10", u""), Empty, Empty, SumWarning, SumWarning, "90"},
    {"sum 95.5", sharesOnly(u"60", u"20", u"10", u"5.5"), Empty, Empty, SumWarning, SumWarning, "95.5"},
    {"sum 100, nothing else", sharesOnly(u"60", u"20", u"10", u"10"), Empty, Empty, Empty, Empty},
    {"sum 90, hints", with({{5, u""}, {4, u"10"}, {11, u"昼间"}, {12, u"夜间"}, {13, u"昼间"}}), ShareWarning, Empty,
     SumWarning, SumWarning, "90"},
    {"sum 90, relative volume no number", with({{4, u"5"}, {1, u"abc"}}), ShareWarning, Empty, SumWarning, SumWarning,
     "90"},
    {"trailer as large", with({{4, u""}, {5, u"20"}}), Empty, Empty, Empty, Results},
    {"trailer as large, trailer 0", with({{4, u""}, {5, u"0"}}), Empty, Empty, Empty, ShareWarning},
    {"no large share", with({{4, u""}, {5, u""}}), Empty, Empty, Empty, ShareWarning},
    {"no large share, small and medium empty", sharesOnly(u"", u"", u"", u""), Empty, Empty, Empty, ShareWarning},
    {"large 0 trailer 20", with({{4, u"0"}, {5, u"20"}}), Results, Results, Results, Results},
    {"large 20 trailer 0", with({{4, u"20"}, {5, u"0"}}), Results, Results, Results, Results},
    {"large 0 trailer 0", with({{2, u"60"}, {3, u"40"}, {4, u"0"}, {5, u"0"}}), ShareWarning, Empty, Empty, ShareWarning},
    {"three classes large 0", with({{3, u"40"}, {4, u"0"}, {5, u""}}), ShareWarning, Empty, Empty, ShareWarning},
    {"three classes large blank", with({{4, u" "}, {5, u""}}), ShareWarning, Empty, Empty, ShareWarning},
    {"trailer blank", with({{5, u" "}}), ShareWarning, Empty, Empty, ShareWarning},
    {"small share 0", with({{2, u"0"}}), ShareWarning, Empty, Empty, ShareWarning},
    {"medium share negative", with({{3, u"-20"}}), ShareWarning, Empty, Empty, ShareWarning},
    {"small share no number", with({{2, u"6a"}}), ShareWarning, Empty, Empty, ShareWarning},
    {"medium empty, large filled", with({{3, u""}, {5, u""}}), Empty, Empty, Empty, Empty},
};

TEST(AverageRadiatedLevelRows, EachRecomputeTestsInItsOwnOrderAndReportsInItsOwnWay)
{
    for (const StateCase& c : stateCases) {
        SCOPED_TRACE(c.name);
        // Each outcome is paired with its recompute, so a failure is traced by both the case name
        // and the recompute's number.
        const struct {
            RadiatedLevelRecompute recompute;
            Outcome outcome;
        } runs[] = {{Reference, c.reference}, {Silent, c.silent}, {SharesFirst, c.sharesFirst},
                    {LargeAndTrailer, c.largeAndTrailer}};
        for (const auto& run : runs) {
            SCOPED_TRACE(static_cast<int>(run.recompute));
            const QStringList rows = rowsOf(c.in, run.recompute);
            switch (run.outcome) {
            case Empty:
                EXPECT_TRUE(rows.isEmpty()) << rows.join(u'|').toStdString();
                break;
            case ShareWarning:
                EXPECT_EQ(rows, shareWarning);
                break;
            case SumWarning:
                EXPECT_EQ(rows, shareSumWarning(c.sum));
                break;
            case Results:
                // Results are checked only by their shape: at least the 22 rows of a three-class
                // run, and a final 大型车 level row. The tests above fix the figures.
                ASSERT_GE(rows.size(), 22);
                EXPECT_EQ(rows.last().left(4), u"大型车：");
                break;
            case RangeWarning:
                // A range failure ends with the 中型车 range row, since the warning writes both range
                // rows.
                EXPECT_EQ(rows.last(), u"中型车车流量需在 25～2000 车次/小时范围内。");
                break;
            }
        }
    }
}

TEST(AverageRadiatedLevelRows, ShareHandlersEchoEveryClassRow)
{
    // Three classes: the reference leaves the 汽车列车 row out; the share
    // handlers write it with its empty share, and every number is the same.
    Inputs three;
    three.dayRatio = QStringLiteral("4");
    three.shares[2] = QStringLiteral("20");
    three.shares[3].clear();
    // The factor sum 0.6 + 0.3 + 0.5 = 1.4 gives 10000 / 1.4 = 7142.9, shown as 7143. Then 7142.9
    // × 0.6 × 0.8 / 16 = 214.3 small vehicles an hour.
    const Shown shown = {"7143",
                         {"214", "71", "71"},
                         {{"66.870", "53.496"}, {"67.046", "53.637"}, {"53.637", "42.909"}},
                         {{"74.7", "71.6"}, {"83.8", "79.5"}, {"86.9", "84.9"}}};
    EXPECT_EQ(rowsOf(three, Reference), resultRows(three, false, shown));
    EXPECT_EQ(rowsOf(three, Silent), resultRows(three, false, shown));
    const QStringList withTrailerRow = resultRows(three, true, shown);
    // Index 5 is the 汽车列车 row; its empty share text sits between the label and %.
    EXPECT_EQ(withTrailerRow[5], u"汽车列车车型比例：% ，车辆折算系数 4 ；");
    EXPECT_EQ(rowsOf(three, SharesFirst), withTrailerRow);
    EXPECT_EQ(rowsOf(three, LargeAndTrailer), withTrailerRow);
}

TEST(AverageRadiatedLevelRows, TrailerAsLargeRowForRow)
{
    // 汽车列车 in the place of an empty 大型车 share: its share and factor 4
    // give the absolute volume, and the 大型车 volume row carries its volume.
    Inputs trailer;
    trailer.dayRatio = QStringLiteral("4");
    trailer.shares[2].clear();
    trailer.shares[3] = QStringLiteral("20");
    // The factor sum 0.6 + 0.3 + 0.2 × 4 = 1.7 gives 5882 a day. The 大型车 volume, 5882 × 0.2 × 0.8
    // / 16 = 58.8, shown as 59, comes from the trailer share alone.
    const QStringList expected = resultRows(trailer, true,
                                            {"5882",
                                             {"176", "59", "59"},
                                             {{"68.983", "55.186"}, {"69.359", "55.487"}, {"55.487", "44.390"}},
                                             {{"75.2", "72.0"}, {"84.5", "80.1"}, {"87.2", "85.2"}}});
    // Index 4 is the 大型车 row, echoed with its empty share and factor 2.5.
    EXPECT_EQ(expected[4], u"大型车车型比例：% ，车辆折算系数 2.5 ；");
    EXPECT_EQ(rowsOf(trailer, LargeAndTrailer), expected);
    // A volume out of range ends its rows with the range warning as on the other patterns.
    trailer.relativeVolume = QStringLiteral("100");
    EXPECT_EQ(rowsOf(trailer, LargeAndTrailer), rangeWarningRows(trailer, true, "59", {"2", "1", "1"}));
}

} // namespace
} // namespace averageradiatedlevel_test
