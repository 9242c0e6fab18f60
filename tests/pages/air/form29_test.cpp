/*
 * Checks the Form29 solventborne-coating page two ways: directly through findMixPattern and
 * solventborneCoatingRows on a SolventborneCoatingInput built from box texts, and through a
 * PageHarness that picks the mode in Combo1 and writes the twelve Text boxes. The tables give
 * sparse fillings as {box number, text}, which textsOf expands to twelve texts. inputOf and fill
 * carry those texts into the calculation or the page, and expectedRows rebuilds the rows that a
 * valid result must show. Further tests pin the page on opening, the reset on every mode pick, the
 * order-independence of recomputing and the copy of all rows.
 */
#include "air/solventbornecoating.h"
#include "choicelist.h"
#include "notespanel.h"
#include "pageharness.h"
#include "pageoperations.h"
#include "systemcolour.h"
#include "warningrows.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace vellacor;
using vellacor::test::PageHarness;
using vellacor::test::verifyAndRetypeRows;
using vellacor::test::verifyAndRetypeRow;

// Named after the file, so that its local names stay apart in a unity batch.
namespace form29_test {
namespace {

// The two Combo1 entries, at pick index 0 and 1, as the mode row prints them.
const QString noWaterEntry = QStringLiteral("不含活性稀释剂，不含水");
const QString waterEntry = QStringLiteral("不含活性稀释剂，可含水");

// Three entries per component, coating then solvent then hardener, each in VOC, water, density
// order; index i belongs to box i + 1, so i % 3 == 1 marks a water box.
const char16_t* const captions[9] = {u"涂料 VOC 质量分数：",   u"涂料 水分 质量分数：",   u"涂料 密度，23℃：",
                                     u"溶剂 VOC 质量分数：",   u"溶剂 水分 质量分数：",   u"溶剂 密度，23℃：",
                                     u"固化剂 VOC 质量分数：", u"固化剂 水分 质量分数：", u"固化剂 密度，23℃："};
const char16_t* const units[9] = {u"%", u"%", u"g/mL", u"%", u"%", u"g/mL", u"%", u"%", u"g/mL"};

QString boxName(int n) { return QStringLiteral("Text%1").arg(n); }

// Twelve box texts from a sparse list: {box number, text}.
using Filling = std::vector<std::pair<int, const char16_t*>>;
// Boxes the filling does not name stay empty; box numbers must lie in 1 to 12.
QStringList textsOf(const Filling& filling)
{
    QStringList texts(12);
    for (const auto& [box, text] : filling)
        texts[box - 1] = QString::fromUtf16(text);
    return texts;
}

// Mirrors what the page hands the calculation: nine caption/text/unit rows from Text1 to Text9 and
// the three ratio parts from Text10 to Text12 with ':' between them. The mode itself reaches
// findMixPattern and solventborneCoatingRows as a separate argument.
SolventborneCoatingInput inputOf(const QStringList& t, const QString& entry)
{
    SolventborneCoatingInput input;
    input.modeCaption = QStringLiteral("成分：");
    input.modeEntry = entry;
    for (int i = 0; i < 9; ++i)
        input.rowBoxes[i] = {QString::fromUtf16(captions[i]), t[i], QString::fromUtf16(units[i])};
    input.ratioCaption = QStringLiteral("涂料/溶剂/固化剂（体积配比）：");
    input.parts = {t[9], t[10], t[11]};
    input.solventSeparator = input.hardenerSeparator = QStringLiteral(":");
    return input;
}

// The rows of a valid computation of the mix the texts fill.
QStringList expectedRows(bool water, const QStringList& t, const QString& result)
{
    // A solvent or hardener is listed when its VOC box holds text; the coating's rows are always
    // listed.
    const bool solvent = !t[3].isEmpty(), hardener = !t[6].isEmpty(), mix = solvent || hardener;
    // The heading, the mode row's separator and the result wording change only when water is
    // allowed and a second component is mixed in, so the water-mode coating alone keeps the
    // no-water heading and the spaced separator.
    const bool situation = water && mix;
    QStringList rows = {situation ? QStringLiteral("〔基本情况〕") : QStringLiteral("〔基本信息〕"),
                        QStringLiteral("成分：") + (water ? waterEntry : noWaterEntry) +
                            (situation ? QStringLiteral("；") : QStringLiteral(" ；"))};
    std::vector<int> boxes = {0, 1, 2};
    if (solvent)
        boxes.insert(boxes.end(), {3, 4, 5});
    if (hardener)
        boxes.insert(boxes.end(), {6, 7, 8});
    for (int i : boxes) {
        // Without water the water rows are left out, whatever their boxes hold.
        if (i % 3 == 1 && !water)
            continue;
        // A full stop ends the last input row only in the no-water list for the coating alone; in
        // every other list a ratio or water density row follows.
        const bool closes = !water && !mix && i == 2;
        rows << QString::fromUtf16(captions[i]) + t[i] + u' ' + QString::fromUtf16(units[i]) +
                    (closes ? QStringLiteral(" 。") : QStringLiteral(" ；"));
    }
    // The ratio lists Text10 and then only the parts of the components present, e.g. 4:1 for
    // coating and hardener; it closes the inputs without water and leads to the water density row
    // with it.
    if (mix)
        rows << QStringLiteral("涂料/溶剂/固化剂（体积配比）：") + t[9] + (solvent ? u':' + t[10] : QString()) +
                    (hardener ? u':' + t[11] : QString()) + (water ? QStringLiteral(" ；") : QStringLiteral(" 。"));
    if (water)
        rows << QStringLiteral("水的密度取值：0.997537 g/mL（23℃）。");
    rows << QString() << QStringLiteral("〔核算结果〕")
         << (situation ? QStringLiteral("该溶剂型涂料的 VOC 含量：") : QStringLiteral("该溶剂型涂料的 VOC含量：")) +
                result + QStringLiteral(" g/L。");
    return rows;
}

// Writes the texts into the page in box order, the water boxes only where they take typing.
void fill(PageHarness& h, const QStringList& texts)
{
    // Greyed boxes are skipped, so in no-water mode the texts for Text2, Text5 and Text8 never
    // reach the page; empty texts are written as well.
    for (int n = 1; n <= 12; ++n) {
        if (h.box(boxName(n))->isEnabled())
            h.write(boxName(n), texts[n - 1]);
    }
}

// A filling, the mode it is judged in, and the pattern it must give, std::nullopt where none fits.
struct PatternCase {
    const char* what;
    CoatingWaterMode mode;
    Filling filling;
    std::optional<MixPattern> pattern;
};

// A box counts by holding any text: blanks and letters fill it. Every present component needs its
// VOC and density, and in MayContainWater mode its water text too, where 0 will do. A ratio part
// is needed for each present component, and a part or water text for an absent component leaves no
// pattern.
const PatternCase patternCases[] = {
    {"coating", CoatingWaterMode::WaterFree, {{1, u"30"}, {3, u"1.2"}}, MixPattern::CoatingOnly},
    {"coating and its part", CoatingWaterMode::WaterFree, {{1, u"30"}, {3, u"1.2"}, {10, u"1"}}, std::nullopt},
    {"coating, no density", CoatingWaterMode::WaterFree, {{1, u"30"}}, std::nullopt},
    {"no coating", CoatingWaterMode::WaterFree, {{3, u"1.2"}, {4, u"30"}, {6, u"1"}, {10, u"1"}, {11, u"1"}},
     std::nullopt},
    {"the water boxes are not looked at", CoatingWaterMode::WaterFree,
     {{1, u"30"}, {2, u"x"}, {3, u"1.2"}, {5, u"5"}, {8, u"5"}}, MixPattern::CoatingOnly},
    {"coating and solvent", CoatingWaterMode::WaterFree,
     {{1, u"40"}, {3, u"1.2"}, {4, u"100"}, {6, u"0.87"}, {10, u"4"}, {11, u"1"}}, MixPattern::CoatingAndSolvent},
    {"coating and solvent, the hardener's part too", CoatingWaterMode::WaterFree,
     {{1, u"40"}, {3, u"1.2"}, {4, u"100"}, {6, u"0.87"}, {10, u"4"}, {11, u"1"}, {12, u"1"}}, std::nullopt},
    {"coating and solvent, no solvent part", CoatingWaterMode::WaterFree,
     {{1, u"40"}, {3, u"1.2"}, {4, u"100"}, {6, u"0.87"}, {10, u"4"}}, std::nullopt},
    {"coating and solvent, no coating part", CoatingWaterMode::WaterFree,
     {{1, u"40"}, {3, u"1.2"}, {4, u"100"}, {6, u"0.87"}, {11, u"1"}}, std::nullopt},
    {"a blank counts as filled", CoatingWaterMode::WaterFree,
     {{1, u"40"}, {3, u"1.2"}, {4, u" "}, {6, u"0.87"}, {10, u"4"}, {11, u"1"}}, MixPattern::CoatingAndSolvent},
    {"letters count as filled", CoatingWaterMode::WaterFree, {{1, u"abc"}, {3, u"1.2"}},
     MixPattern::CoatingOnly},
    {"half a solvent", CoatingWaterMode::WaterFree, {{1, u"40"}, {3, u"1.2"}, {6, u"0.87"}}, std::nullopt},
    {"coating and hardener", CoatingWaterMode::WaterFree,
     {{1, u"40"}, {3, u"1.2"}, {7, u"30"}, {9, u"1.0"}, {10, u"4"}, {12, u"1"}}, MixPattern::CoatingAndHardener},
    {"coating and half a hardener", CoatingWaterMode::WaterFree,
     {{1, u"40"}, {3, u"1.2"}, {7, u"30"}, {10, u"4"}, {12, u"1"}}, std::nullopt},
    {"all three", CoatingWaterMode::WaterFree,
     {{1, u"40"}, {3, u"1.2"}, {4, u"100"}, {6, u"0.87"}, {7, u"30"}, {9, u"1.0"}, {10, u"4"}, {11, u"1"},
      {12, u"1"}},
     MixPattern::AllThree},
    {"water: coating without its water", CoatingWaterMode::MayContainWater, {{1, u"30"}, {3, u"1.2"}},
     std::nullopt},
    {"water: coating with water 0", CoatingWaterMode::MayContainWater, {{1, u"30"}, {2, u"0"}, {3, u"1.2"}},
     MixPattern::CoatingOnly},
    {"water: a solvent's water alone", CoatingWaterMode::MayContainWater,
     {{1, u"30"}, {2, u"0"}, {3, u"1.2"}, {5, u"5"}}, std::nullopt},
    {"water: a solvent without its water", CoatingWaterMode::MayContainWater,
     {{1, u"30"}, {2, u"0"}, {3, u"1.2"}, {4, u"90"}, {6, u"0.9"}, {10, u"4"}, {11, u"1"}}, std::nullopt},
    {"water: coating and solvent", CoatingWaterMode::MayContainWater,
     {{1, u"30"}, {2, u"0"}, {3, u"1.2"}, {4, u"90"}, {5, u"5"}, {6, u"0.9"}, {10, u"4"}, {11, u"1"}},
     MixPattern::CoatingAndSolvent},
    {"water: coating and hardener", CoatingWaterMode::MayContainWater,
     {{1, u"30"}, {2, u"0"}, {3, u"1.2"}, {7, u"40"}, {8, u"2"}, {9, u"1.1"}, {10, u"4"}, {12, u"1"}},
     MixPattern::CoatingAndHardener},
    {"water: a hardener's water beside the solvent", CoatingWaterMode::MayContainWater,
     {{1, u"30"}, {2, u"0"}, {3, u"1.2"}, {4, u"90"}, {5, u"5"}, {6, u"0.9"}, {8, u"2"}, {10, u"4"}, {11, u"1"}},
     std::nullopt},
    {"water: all three", CoatingWaterMode::MayContainWater,
     {{1, u"1"}, {2, u"1"}, {3, u"1"}, {4, u"1"}, {5, u"1"}, {6, u"1"}, {7, u"1"}, {8, u"1"}, {9, u"1"}, {10, u"1"},
      {11, u"1"}, {12, u"1"}},
     MixPattern::AllThree},
};

TEST(MixPatterns, FollowWhichBoxesHoldText)
{
    for (const PatternCase& c : patternCases) {
        SCOPED_TRACE(c.what);
        // Every case passes the same noWaterEntry text; the water rule comes from c.mode.
        EXPECT_EQ(findMixPattern(inputOf(textsOf(c.filling), noWaterEntry), c.mode), c.pattern);
    }
}

struct RowsCase {
    Filling filling;
    const char* result; // nullptr: the mode's and pattern's warning; "": an empty list
};

// Without water each component gives VOC fraction × density × 1000 g/L, and the mix averages them
// by the volume parts. 40 % × 1.2 gives 480 and 100 % × 0.87 gives 870, so (4 × 480 + 870) / 5 =
// 558, and 8:2 gives the same. At 4:1:2 with a hardener at 660, 4110 / 7 ≈ 587. Here a filled
// pattern with an unreadable number gives the warning, not an empty list.
const RowsCase noWaterCases[] = {
    {{{1, u"40"}, {3, u"1.2"}}, "480"},
    {{{1, u"30"}, {3, u"1.2"}}, "360"},
    {{{1, u"150"}, {3, u"1"}}, "1500"},
    {{{1, u"40"}, {3, u"1.2"}, {4, u"100"}, {6, u"0.87"}, {10, u"4"}, {11, u"1"}}, "558"},
    {{{1, u"40"}, {3, u"1.2"}, {4, u"100"}, {6, u"0.87"}, {10, u"8"}, {11, u"2"}}, "558"},
    {{{1, u"40"}, {3, u"1.2"}, {4, u"0"}, {6, u"0.87"}, {10, u"4"}, {11, u"1"}}, "384"},
    {{{1, u"40"}, {3, u"1.2"}, {4, u"100"}, {6, u" 0.87"}, {10, u"04"}, {11, u"1."}}, "558"},
    {{{1, u"40"}, {3, u"1.2"}, {4, u"100"}, {6, u"0.87"}, {7, u"60"}, {9, u"1.1"}, {10, u"4"}, {11, u"1"},
      {12, u"2"}},
     "587"},
    {{{1, u"40"}, {3, u"1.1"}, {4, u"100"}, {6, u"0.87"}, {7, u"20"}, {9, u"1.0"}, {10, u"4"}, {11, u"1"},
      {12, u"1"}},
     "472"},
    {{{1, u"40"}, {3, u"1.2"}, {4, u"100"}, {6, u"0.87"}, {7, u"30"}, {9, u"1.0"}, {10, u"4"}, {11, u"1"},
      {12, u"1"}},
     "515"},
    {{{1, u"40"}, {3, u"1.2"}, {7, u"30"}, {9, u"1.0"}, {10, u"4"}, {12, u"1"}}, "444"},
    {{{1, u"40"}, {3, u"1.2"}, {7, u"0"}, {9, u"1.0"}, {10, u"4"}, {12, u"1"}}, "384"},
    {{{1, u"40"}, {3, u"1.2"}, {7, u"150"}, {9, u"1.0"}, {10, u"4"}, {12, u"1"}}, "684"},
    // Digit groups count: a part of one thousand.
    {{{1, u"40"}, {3, u"1.2"}, {7, u"30"}, {9, u"1.0"}, {10, u"1,000"}, {12, u"250"}}, "444"},
    {{{1, u"0"}, {3, u"1.2"}}, nullptr},
    {{{1, u"-1"}, {3, u"1.2"}}, nullptr},
    {{{1, u"30"}, {3, u"0"}}, nullptr},
    {{{1, u"abc"}, {3, u"1.2"}}, nullptr},
    {{{1, u"30"}, {3, u"1e999"}}, nullptr},
    {{{1, u"30"}, {3, u"1e308"}}, nullptr},
    {{{1, u"40"}, {3, u"1.2"}, {4, u" "}, {6, u"0.87"}, {10, u"4"}, {11, u"1"}}, nullptr},
    {{{1, u"40"}, {3, u"1.2"}, {4, u"-1"}, {6, u"0.87"}, {10, u"4"}, {11, u"1"}}, nullptr},
    {{{1, u"40"}, {3, u"1.2"}, {4, u"100"}, {6, u"0.87"}, {10, u"0"}, {11, u"1"}}, nullptr},
    {{{1, u"40"}, {3, u"1.2"}, {4, u"100"}, {6, u"0.87"}, {10, u"4"}, {11, u"-1"}}, nullptr},
    {{{1, u"40"}, {3, u"1.2"}, {7, u"30"}, {9, u"0"}, {10, u"4"}, {12, u"1"}}, nullptr},
    {{{1, u"40"}, {3, u"1.2"}, {7, u"30"}, {9, u"-1"}, {10, u"4"}, {12, u"1"}}, nullptr},
    {{{1, u"40"}, {3, u"1.2"}, {4, u"100"}, {6, u"x"}, {7, u"30"}, {9, u"1.0"}, {10, u"4"}, {11, u"1"},
      {12, u"1"}},
     nullptr},
    {{{1, u"40"}, {3, u"1.2"}, {4, u"100"}, {6, u"0"}, {7, u"30"}, {9, u"1.0"}, {10, u"4"}, {11, u"1"},
      {12, u"1"}},
     nullptr},
    {{{1, u"30"}, {3, u"1.2"}, {10, u"1"}}, ""},
    {{{1, u"30"}}, ""},
};

// With water, each component's water takes water fraction × density / 0.997537 of its volume, and
// the VOC is divided by the water-free share: 480 / (1 − 0.1 × 1.2 / 0.997537) ≈ 545.6, listed as
// 546. In these tables a component whose VOC and water reach 100 % together (60 + 40, 100 + 0, 98
// + 2) gives the warning, while 97.9 + 2 still computes. Each empty-list case in both tables is a
// filling the pattern table finds no pattern for.
const RowsCase waterCases[] = {
    {{{1, u"40"}, {2, u"10"}, {3, u"1.2"}}, "546"},
    {{{1, u"30"}, {2, u"10"}, {3, u"1.2"}}, "409"},
    {{{1, u"30"}, {2, u"0"}, {3, u"1.2"}}, "360"},
    {{{1, u"60"}, {2, u"39.9"}, {3, u"1"}}, "1000"},
    {{{1, u"40"}, {2, u"5"}, {3, u"1.2"}, {4, u"95"}, {5, u"0"}, {6, u"0.87"}, {10, u"4"}, {11, u"1"}}, "577"},
    {{{1, u"40"}, {2, u"0"}, {3, u"1.2"}, {4, u"95"}, {5, u"0"}, {6, u"0.87"}, {10, u"4"}, {11, u"1"}}, "549"},
    {{{1, u"30"}, {2, u"10"}, {3, u"1.2"}, {4, u"90"}, {5, u"5"}, {6, u"0.9"}, {10, u"4"}, {11, u"1"}}, "503"},
    {{{1, u"60"}, {2, u"30"}, {3, u"1.0"}, {4, u"50"}, {5, u"40"}, {6, u"1.0"}, {10, u"1"}, {11, u"1"}}, "847"},
    {{{1, u"30"}, {2, u"10"}, {3, u"1.2"}, {7, u"40"}, {8, u"2"}, {9, u"1.1"}, {10, u"4"}, {12, u"1"}}, "418"},
    {{{1, u"40"}, {2, u"5"}, {3, u"1.2"}, {7, u"30"}, {8, u"2"}, {9, u"1.0"}, {10, u"4"}, {12, u"1"}}, "468"},
    {{{1, u"40"}, {2, u"5"}, {3, u"1.2"}, {7, u"97.9"}, {8, u"2"}, {9, u"1.0"}, {10, u"4"}, {12, u"1"}}, "612"},
    {{{1, u"30"}, {2, u"10"}, {3, u"1.2"}, {4, u"90"}, {5, u"5"}, {6, u"0.9"}, {7, u"40"}, {8, u"2"}, {9, u"1.1"},
      {10, u"4"}, {11, u"1"}, {12, u"1"}},
     "493"},
    {{{1, u"40"}, {2, u"5"}, {3, u"1.2"}, {4, u"90"}, {5, u"0"}, {6, u"0.87"}, {7, u"30"}, {8, u"2"}, {9, u"1.0"},
      {10, u"4"}, {11, u"1"}, {12, u"1"}},
     "523"},
    // The coating alone: the two-row warning.
    {{{1, u"60"}, {2, u"40"}, {3, u"1"}}, nullptr},
    {{{1, u"0"}, {2, u"10"}, {3, u"1.2"}}, nullptr},
    {{{1, u"30"}, {2, u"-1"}, {3, u"1.2"}}, nullptr},
    {{{1, u"30"}, {2, u"10"}, {3, u"0"}}, nullptr},
    {{{1, u"30"}, {2, u"10x"}, {3, u"1.2"}}, nullptr},
    // The water takes the coating's whole volume or more.
    {{{1, u"5"}, {2, u"80"}, {3, u"2"}}, nullptr},
    {{{1, u"30"}, {2, u"60"}, {3, u"2"}}, nullptr},
    {{{1, u"5"}, {2, u"79.80296"}, {3, u"1.25"}}, nullptr},
    // The mixes: the one-row warning.
    {{{1, u"40"}, {2, u"5"}, {3, u"1.2"}, {4, u"100"}, {5, u"0"}, {6, u"0.87"}, {10, u"4"}, {11, u"1"}}, nullptr},
    {{{1, u"40"}, {2, u"5"}, {3, u"1.2"}, {4, u"0"}, {5, u"0"}, {6, u"0.87"}, {10, u"4"}, {11, u"1"}}, nullptr},
    {{{1, u"40"}, {2, u"5"}, {3, u"1.2"}, {4, u"60"}, {5, u"40"}, {6, u"0.87"}, {10, u"4"}, {11, u"1"}}, nullptr},
    {{{1, u"40"}, {2, u"5"}, {3, u"1.2"}, {4, u"90"}, {5, u"-1"}, {6, u"0.87"}, {10, u"4"}, {11, u"1"}}, nullptr},
    {{{1, u"40"}, {2, u"5"}, {3, u"1.2"}, {4, u"90"}, {5, u"5"}, {6, u"0.87"}, {10, u"4"}, {11, u"0"}}, nullptr},
    {{{1, u"40"}, {2, u"5"}, {3, u"1.2"}, {7, u"0"}, {8, u"2"}, {9, u"1.0"}, {10, u"4"}, {12, u"1"}}, nullptr},
    {{{1, u"40"}, {2, u"5"}, {3, u"1.2"}, {7, u"98"}, {8, u"2"}, {9, u"1.0"}, {10, u"4"}, {12, u"1"}}, nullptr},
    {{{1, u"40"}, {2, u"5"}, {3, u"1.2"}, {7, u"30"}, {8, u"2"}, {9, u"-1"}, {10, u"4"}, {12, u"1"}}, nullptr},
    {{{1, u"40"}, {2, u"5"}, {3, u"1.2"}, {4, u"90"}, {5, u"0"}, {6, u"0.87"}, {7, u"30"}, {8, u"abc"},
      {9, u"1.0"}, {10, u"4"}, {11, u"1"}, {12, u"1"}},
     nullptr},
    {{{1, u"30"}, {2, u"60"}, {3, u"2"}, {4, u"30"}, {5, u"60"}, {6, u"2"}, {10, u"1"}, {11, u"1"}}, nullptr},
    {{{1, u"30"}, {2, u"60"}, {3, u"2"}, {4, u"30"}, {5, u"60"}, {6, u"2"}, {7, u"30"}, {8, u"60"}, {9, u"2"},
      {10, u"1"}, {11, u"1"}, {12, u"1"}},
     nullptr},
    // A row without water needs its 0.
    {{{1, u"30"}, {3, u"1.2"}}, ""},
    {{{1, u"30"}, {2, u"0"}, {3, u"1.2"}, {4, u"90"}, {6, u"0.9"}, {10, u"4"}, {11, u"1"}}, ""},
};

// Fills every case into the page in its mode, the mode picked anew each time.
template <std::size_t N>
void expectRowsOfTheMode(bool water, const RowsCase (&cases)[N])
{
    PageHarness h(QStringLiteral("Form29"));
    for (const RowsCase& c : cases) {
        const QStringList texts = textsOf(c.filling);
        SCOPED_TRACE(texts.join(u'|').toStdString());
        // A pick before every case starts the page over, so no texts carry from one case to the
        // next.
        h.pick(QStringLiteral("Combo1"), water ? 1 : 0);
        fill(h, texts);
        // Only a mix in water mode gets the one-row warning; the coating alone in water mode and
        // every no-water case get the multi-row warning.
        const bool mix = !texts[3].isEmpty() || !texts[6].isEmpty();
        if (!c.result)
            EXPECT_EQ(h.rows(), water && mix ? QStringList{verifyAndRetypeRow} : verifyAndRetypeRows);
        else if (*c.result == '\0')
            EXPECT_TRUE(h.rows().isEmpty());
        else
            EXPECT_EQ(h.rows(), expectedRows(water, texts, QString::fromLatin1(c.result)));
    }
}

TEST(Form29, NoWaterModeComputesEveryMixWithoutDeduction) { expectRowsOfTheMode(false, noWaterCases); }

TEST(Form29, WaterModeComputesEveryMixWithTheWaterDeducted) { expectRowsOfTheMode(true, waterCases); }

TEST(Form29, RowsReadAsTheUserSeesThem)
{
    // Pins the expected-rows builder of the tables above to whole lists.
    EXPECT_EQ(expectedRows(false, textsOf({{1, u"30"}, {3, u"1.2"}}), QStringLiteral("360")),
              QStringList({QStringLiteral("〔基本信息〕"), QStringLiteral("成分：不含活性稀释剂，不含水 ；"),
                           QStringLiteral("涂料 VOC 质量分数：30 % ；"), QStringLiteral("涂料 密度，23℃：1.2 g/mL 。"),
                           QString(), QStringLiteral("〔核算结果〕"), QStringLiteral("该溶剂型涂料的 VOC含量：360 g/L。")}));
    EXPECT_EQ(expectedRows(true, textsOf({{1, u"30"}, {2, u"10"}, {3, u"1.2"}}), QStringLiteral("409")),
              QStringList({QStringLiteral("〔基本信息〕"), QStringLiteral("成分：不含活性稀释剂，可含水 ；"),
                           QStringLiteral("涂料 VOC 质量分数：30 % ；"), QStringLiteral("涂料 水分 质量分数：10 % ；"),
                           QStringLiteral("涂料 密度，23℃：1.2 g/mL ；"),
                           QStringLiteral("水的密度取值：0.997537 g/mL（23℃）。"), QString(),
                           QStringLiteral("〔核算结果〕"), QStringLiteral("该溶剂型涂料的 VOC含量：409 g/L。")}));
    const QStringList allThree = expectedRows(
        false,
        textsOf({{1, u"40"}, {3, u"1.1"}, {4, u"100"}, {6, u"0.87"}, {7, u"20"}, {9, u"1.0"}, {10, u"4"}, {11, u"1"},
                 {12, u"1"}}),
        QStringLiteral("472"));
    // Heading, mode, two rows each for coating, solvent and hardener, the ratio at index 8, then
    // the empty row, result heading and result make twelve.
    EXPECT_EQ(allThree.size(), 12);
    EXPECT_EQ(allThree[8], u"涂料/溶剂/固化剂（体积配比）：4:1:1 。");
    const QStringList hardener =
        expectedRows(true,
                     textsOf({{1, u"40"}, {2, u"5"}, {3, u"1.2"}, {7, u"30"}, {8, u"2"}, {9, u"1.0"}, {10, u"4"},
                              {12, u"1"}}),
                     QStringLiteral("468"));
    // The three water-mode coating rows, three hardener rows, ratio at 8 and water density row
    // push the result to index 12.
    EXPECT_EQ(hardener.size(), 13);
    EXPECT_EQ(hardener[1], u"成分：不含活性稀释剂，可含水；");
    EXPECT_EQ(hardener[8], u"涂料/溶剂/固化剂（体积配比）：4:1 ；");
    EXPECT_EQ(hardener[12], u"该溶剂型涂料的 VOC 含量：468 g/L。");
}

TEST(Form29, TheWaterBoxesAreNotReadWithoutWater)
{
    const QStringList texts = textsOf({{1, u"40"}, {2, u"abc"}, {3, u"1.2"}, {4, u"100"}, {5, u"-5"}, {6, u"0.87"},
                                       {8, u" "}, {10, u"4"}, {11, u"1"}});
    QStringList dry = texts;
    // Boxes 2, 5 and 8 hold letters, a negative and a blank; the expected rows come from a copy
    // with them emptied.
    dry[1] = dry[4] = dry[7] = QString();
    // Index 0 is the no-water mode given straight to solventborneCoatingRows, with no page to grey
    // the water boxes, so their texts do reach the input and must be ignored by the calculation
    // itself.
    EXPECT_EQ(solventborneCoatingRows(0, inputOf(texts, noWaterEntry)).rows(),
              expectedRows(false, dry, QStringLiteral("558")));
    // No mode chosen: nothing.
    EXPECT_TRUE(solventborneCoatingRows(-1, inputOf(texts, noWaterEntry)).isEmpty());
}

TEST(Form29, TheSameTextsGiveTheSameRowsWhicheverBoxChangedLast)
{
    // The second filling differs from the first only in Text8, and it and the third give warnings,
    // so the list compared need not be a computed result.
    const Filling fillings[] = {
        {{1, u"40"}, {2, u"5"}, {3, u"1.2"}, {4, u"90"}, {5, u"0"}, {6, u"0.87"}, {7, u"30"}, {8, u"2"}, {9, u"1.0"},
         {10, u"4"}, {11, u"1"}, {12, u"1"}},
        {{1, u"40"}, {2, u"5"}, {3, u"1.2"}, {4, u"90"}, {5, u"0"}, {6, u"0.87"}, {7, u"30"}, {8, u"2x"},
         {9, u"1.0"}, {10, u"4"}, {11, u"1"}, {12, u"1"}},
        {{1, u"30"}, {2, u"60"}, {3, u"2"}, {4, u"30"}, {5, u"60"}, {6, u"2"}, {10, u"1"}, {11, u"1"}},
        {{1, u"30"}, {2, u"10"}, {3, u"1.2"}},
    };
    PageHarness h(QStringLiteral("Form29"));
    h.pick(QStringLiteral("Combo1"), 1);
    for (const Filling& filling : fillings) {
        const QStringList texts = textsOf(filling);
        SCOPED_TRACE(texts.join(u'|').toStdString());
        // No new pick comes between fillings; fill writes every box, the empty texts too.
        fill(h, texts);
        const QStringList expected = h.rows();
        ASSERT_FALSE(expected.isEmpty());
        // Each box's last character taken away and typed again, into an emptied list.
        for (int n = 1; n <= 12; ++n) {
            // An empty box has no last character to take away.
            if (texts[n - 1].isEmpty())
                continue;
            EXPECT_EQ(h.rowsAfterReentering(boxName(n)), expected) << "after Text" << n;
        }
    }
}

TEST(Form29, OpensInTheNoWaterModeWithTheWaterGroupGreyed)
{
    PageHarness h(QStringLiteral("Form29"));
    EXPECT_EQ(h.page().windowTitle(), u"溶剂型涂料 VOC 含量");
    EXPECT_EQ(h.control<ChoiceList>(QStringLiteral("Combo1"))->currentText(), noWaterEntry);
    EXPECT_EQ(h.control<ChoiceList>(QStringLiteral("Combo1"))->count(), 2);
    for (int n = 1; n <= 12; ++n) {
        // Text2, Text5 and Text8 are the water boxes, greyed in the no-water mode the page opens
        // in.
        const bool waterBox = n == 2 || n == 5 || n == 8;
        EXPECT_EQ(h.box(boxName(n))->text(), u"") << n;
        EXPECT_EQ(h.box(boxName(n))->isEnabled(), !waterBox) << n;
    }
    for (int n = 1; n <= 22; ++n) {
        const bool waterLabel = n == 4 || n == 5 || n == 10 || n == 11 || n == 16 || n == 17;
        EXPECT_EQ(h.control<QLabel>(QStringLiteral("Label%1").arg(n))->isEnabled(), !waterLabel) << n;
    }
    // A greyed box shows the system menu colour.
    EXPECT_EQ(inputBackground(h.box(QStringLiteral("Text5"))), systemColour(SystemColour::Menu));
    EXPECT_TRUE(h.rows().isEmpty());
    EXPECT_EQ(h.control<NotesPanel>(QStringLiteral("Label23"))->notes(),
              u"1、本模块遵循《低挥发性有机化合物含量涂料产品技术要求》（GB/T 38597-2020）编制，"
              u"但不适用于溶剂型涂料（含活性稀释剂）的 VOC 含量计算。\r\n\r\n"
              u"2、单位转换：1 g/mL = 1 g/cm3。\r\n\r\n"
              u"3、计算结果保留整数。");
    EXPECT_EQ(QApplication::focusWidget(), h.box(QStringLiteral("Text1")));
    // Label10 opens greyed, so only each label's active-group colour is compared.
    const auto colourOf = [&h](int label) {
        return h.control<QLabel>(QStringLiteral("Label%1").arg(label))->palette().color(QPalette::Active,
                                                                                        QPalette::WindowText);
    };
    EXPECT_EQ(colourOf(3), QColor(255, 0, 0));
    EXPECT_EQ(colourOf(10), QColor(0, 128, 0));
    EXPECT_EQ(colourOf(19), QColor(0, 0, 255));
}

TEST(Form29, EveryPickOfAModeStartsThePageOver)
{
    PageHarness h(QStringLiteral("Form29"));
    // Text10 to Text12, the ratio boxes, keep these tints through every reset.
    const QColor tints[] = {{255, 192, 192}, {192, 255, 192}, {192, 192, 255}};
    const auto expectStartedOver = [&h, &tints] {
        for (int n = 1; n <= 12; ++n)
            EXPECT_EQ(h.box(boxName(n))->text(), u"") << n;
        EXPECT_TRUE(h.rows().isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), h.box(QStringLiteral("Text1")));
        for (int n = 10; n <= 12; ++n)
            EXPECT_EQ(inputBackground(h.box(boxName(n))), tints[n - 10]) << n;
    };
    const QStringList wet = textsOf({{1, u"30"}, {2, u"10"}, {3, u"1.2"}});
    const QStringList dry = textsOf({{1, u"30"}, {3, u"1.2"}});

    fill(h, dry);
    ASSERT_FALSE(h.rows().isEmpty());
    // From no water to water: the water boxes become enabled and take the window background, and
    // Label17 is enabled.
    h.pick(QStringLiteral("Combo1"), 1);
    expectStartedOver();
    for (int n : {2, 5, 8})
        EXPECT_EQ(inputBackground(h.box(boxName(n))), systemColour(SystemColour::WindowBackground)) << n;
    EXPECT_TRUE(h.control<QLabel>(QStringLiteral("Label17"))->isEnabled());

    fill(h, wet);
    ASSERT_EQ(h.rows(), expectedRows(true, wet, QStringLiteral("409")));
    // Focus moves to Text3 before the entry already chosen is picked again, so the reset is seen
    // to return it to Text1.
    h.focus(QStringLiteral("Text3"));
    h.pick(QStringLiteral("Combo1"), 1);
    expectStartedOver();

    fill(h, wet);
    // Going back to no water greys the water boxes and their labels again.
    h.pick(QStringLiteral("Combo1"), 0);
    expectStartedOver();
    EXPECT_FALSE(h.box(QStringLiteral("Text2"))->isEnabled());
    EXPECT_FALSE(h.control<QLabel>(QStringLiteral("Label16"))->isEnabled());
}

TEST(Form29, ClickingARowCopiesEveryRow)
{
    PageHarness h(QStringLiteral("Form29"));
    h.type(QStringLiteral("Text1"), QStringLiteral("30"));
    h.type(QStringLiteral("Text3"), QStringLiteral("1.2"));
    // Clicking row 3 still copies every row, joined by CRLF with one after the last, and shows a
    // single confirmation.
    h.clickRow(3);
    EXPECT_EQ(h.desktop().clipboard, QStringLiteral("〔基本信息〕\r\n成分：不含活性稀释剂，不含水 ；\r\n"
                                                    "涂料 VOC 质量分数：30 % ；\r\n涂料 密度，23℃：1.2 g/mL 。\r\n\r\n"
                                                    "〔核算结果〕\r\n该溶剂型涂料的 VOC含量：360 g/L。\r\n"));
    ASSERT_EQ(h.desktop().messages.size(), 1);
    EXPECT_EQ(h.desktop().messages[0].text, message::copyConfirmation);
}

} // namespace
} // namespace form29_test
