/*
 * Works out which of the coating, solvent and hardener rows the user has filled, then computes the
 * mix's VOC content with or without water deducted. Boxes are addressed by their numbers 1 to 12
 * through MixRow. A set of filled boxes is a bit mask by box number, so findMixPattern compares
 * the filled mask with each pattern's expected mask in patternRows order. The write functions
 * check every box of the pattern, build CoatingComponent entries for mixVocContent, and then
 * either warn or echo the inputs and the content. solventborneCoatingRows dispatches on the mode
 * position, while solventborneCoatingWaterRows always uses the water mode.
 */
#include "solventbornecoating.h"

#include "coatingvoc.h"
#include "numbers.h"

#include <vector>

namespace vellacor {

namespace solventbornecoating {
namespace {

// The boxes of one row of the mix, by the number of the box (Text1 to Text12).
struct MixRow {
    // Each field is a box number: 1 to 9 for the row boxes, 10 to 12 for the ratio parts.
    int voc;
    int water;
    int density;
    int part;
};
// The coating uses Text1–3 and part Text10, the solvent Text4–6 and Text11, the hardener Text7–9
// and Text12.
constexpr MixRow coatingRow{1, 2, 3, 10};
constexpr MixRow solventRow{4, 5, 6, 11};
constexpr MixRow hardenerRow{7, 8, 9, 12};

struct PatternRows {
    MixPattern pattern;
    bool solvent;
    bool hardener;
};
// In the order the fill tests are tried.
constexpr PatternRows patternRows[] = {
    {MixPattern::CoatingOnly, false, false},
    {MixPattern::CoatingAndSolvent, true, false},
    {MixPattern::CoatingAndHardener, false, true},
    {MixPattern::AllThree, true, true},
};

// Indexes patternRows by the enum's value, which requires patternRows to list the patterns in enum
// order.
constexpr const PatternRows& rowsOf(MixPattern pattern) { return patternRows[static_cast<int>(pattern)]; }

constexpr bool isMix(MixPattern pattern) { return pattern != MixPattern::CoatingOnly; }

// The rows of a pattern, coating before solvent before hardener.
std::vector<MixRow> mixRows(MixPattern pattern)
{
    std::vector<MixRow> rows{coatingRow};
    if (rowsOf(pattern).solvent)
        rows.push_back(solventRow);
    if (rowsOf(pattern).hardener)
        rows.push_back(hardenerRow);
    return rows;
}

const QString& boxText(const SolventborneCoatingInput& input, int box)
{
    // Boxes 1–9 read rowBoxes and boxes 10–12 read parts; for example box 11 is parts[1], the
    // solvent's part.
    return box <= 9 ? input.rowBoxes[static_cast<std::size_t>(box - 1)].text
                    : input.parts[static_cast<std::size_t>(box - 10)];
}

const LabeledBox& labeledBoxOf(const SolventborneCoatingInput& input, int box)
{
    // Called only with boxes 1 to 9, because the ratio parts carry no label.
    return input.rowBoxes[static_cast<std::size_t>(box - 1)];
}

double valueOf(const SolventborneCoatingInput& input, int box) { return parseValue(boxText(input, box)); }

// Bit n stands for box n, so bit 0 is unused and box 12 is bit 12.
constexpr unsigned bit(int box) { return 1u << box; }

// The boxes a pattern fills in a mode, as bits by box number.
unsigned filledBoxes(MixPattern pattern, CoatingWaterMode mode)
{
    // Example: CoatingAndSolvent in the water-free mode sets boxes 1, 3, 4, 6, 10 and 11.
    unsigned boxes = 0;
    for (const MixRow& row : mixRows(pattern)) {
        boxes |= bit(row.voc) | bit(row.density);
        if (mode == CoatingWaterMode::MayContainWater)
            boxes |= bit(row.water);
        if (isMix(pattern))
            boxes |= bit(row.part);
    }
    return boxes;
}

// Every box of the pattern is a number.
bool allNumeric(const SolventborneCoatingInput& input, MixPattern pattern, CoatingWaterMode mode)
{
    const unsigned boxes = filledBoxes(pattern, mode);
    bool numeric = true;
    // The test is written before && numeric, so every box is still tested after a failure.
    for (int box = 1; box <= 12; ++box) {
        if (boxes & bit(box))
            numeric = isNumericText(boxText(input, box)) && numeric;
    }
    return numeric;
}

bool partsPass(const SolventborneCoatingInput& input, MixPattern pattern)
{
    bool pass = true;
    // CoatingOnly has no parts to test, so it always passes.
    if (isMix(pattern)) {
        for (const MixRow& row : mixRows(pattern))
            pass = valueOf(input, row.part) > 0 && pass;
    }
    return pass;
}

// The content of the pattern's rows, given coating first: the sums run
// solvent + coating (+ hardener) and hardener + coating. The coating alone
// has no part; the water is read only where it is deducted.
std::optional<double> patternContent(const SolventborneCoatingInput& input, MixPattern pattern,
                                     WaterDeduction deduction)
{
    std::vector<CoatingComponent> ingredients;
    for (const MixRow& row : mixRows(pattern)) {
        // Water is 0 unless it is deducted, and the part is 0 for the coating alone, so the
        // no-water mode never reads the water boxes.
        ingredients.push_back(
            {valueOf(input, row.voc), deduction == WaterDeduction::Deducted ? valueOf(input, row.water) : 0.0,
             valueOf(input, row.density), isMix(pattern) ? valueOf(input, row.part) : 0.0});
    }
    return mixVocContent(ingredients, deduction);
}

QString ratioRow(const SolventborneCoatingInput& input, MixPattern pattern, End end)
{
    // The coating's part always comes first. AllThree takes the default branch; callers reach this
    // only for a mix.
    const QString& coating = input.parts[0];
    switch (pattern) {
    case MixPattern::CoatingAndSolvent:
        return volumeRatioRow(input.ratioCaption, {coating, input.solventSeparator, input.parts[1]}, end);
    case MixPattern::CoatingAndHardener:
        return volumeRatioRow(input.ratioCaption, {coating, input.hardenerSeparator, input.parts[2]}, end);
    default:
        return volumeRatioRow(input.ratioCaption,
                              {coating, input.solventSeparator, input.parts[1], input.hardenerSeparator,
                               input.parts[2]},
                              end);
    }
}

} // namespace
} // namespace solventbornecoating

std::optional<MixPattern> findMixPattern(const SolventborneCoatingInput& input, CoatingWaterMode mode)
{
    using namespace solventbornecoating;
    // The water boxes take no part without water.
    const unsigned waterBoxes = bit(coatingRow.water) | bit(solventRow.water) | bit(hardenerRow.water);
    // Collects every non-empty box of the twelve, water boxes included.
    unsigned filled = 0;
    for (int box = 1; box <= 12; ++box) {
        if (!boxText(input, box).isEmpty())
            filled |= bit(box);
    }
    // In the water-free mode, text left in a water box is ignored instead of blocking a match.
    if (mode == CoatingWaterMode::WaterFree)
        filled &= ~waterBoxes;
    // A match needs the mask to be equal, so an extra filled box matches no pattern and yields
    // nullopt. An example is a hardener part with no hardener row.
    for (const PatternRows& rows : patternRows) {
        if (filled == filledBoxes(rows.pattern, mode))
            return rows.pattern;
    }
    return std::nullopt;
}

ResultRows writeNoWaterModeResults(MixPattern pattern, const SolventborneCoatingInput& input)
{
    using namespace solventbornecoating;
    ResultRows rows;
    // The coating's VOC above 0, the solvent's and the hardener's at least 0; no upper bound.
    bool pass = allNumeric(input, pattern, CoatingWaterMode::WaterFree) && partsPass(input, pattern);
    for (const MixRow& row : mixRows(pattern)) {
        const double voc = valueOf(input, row.voc);
        // Example: a coating VOC of 0 fails while a solvent VOC of 0 passes; every density must be
        // above 0.
        pass = (row.voc == coatingRow.voc ? voc > 0 : voc >= 0) && valueOf(input, row.density) > 0 && pass;
    }
    const std::optional<double> content =
        pass ? patternContent(input, pattern, WaterDeduction::NotDeducted) : std::nullopt;
    // A failed check skips mixVocContent, and an empty result from mixVocContent also shows the
    // warning.
    if (!content) {
        rows.warning({message::verifyAndRetype});
        return rows;
    }
    rows.section(heading::basicInfo);
    rows.choice(input.modeCaption, input.modeEntry, End::Semicolon);
    for (const MixRow& row : mixRows(pattern)) {
        rows.row(labeledBoxOf(input, row.voc).line(End::Semicolon));
        // The coating alone ends its density line with a full stop, because no ratio row follows
        // it.
        rows.row(labeledBoxOf(input, row.density).line(isMix(pattern) ? End::Semicolon : End::FullStop));
    }
    if (isMix(pattern))
        rows.row(ratioRow(input, pattern, End::FullStop));
    rows.section(heading::results);
    rows.row(coatingResultRow(u"该溶剂型涂料的 VOC含量：", *content));
    return rows;
}

ResultRows writeWaterModeResults(MixPattern pattern, const SolventborneCoatingInput& input)
{
    using namespace solventbornecoating;
    ResultRows rows;
    const bool mix = isMix(pattern);
    // Per row, never across rows: VOC above 0, water at least 0, the two below the whole.
    bool pass = allNumeric(input, pattern, CoatingWaterMode::MayContainWater) && partsPass(input, pattern);
    for (const MixRow& row : mixRows(pattern)) {
        const double voc = valueOf(input, row.voc), water = valueOf(input, row.water);
        // Example: VOC 60 and water 40 in one row sum to 100 and fail, while 60 and 39 pass.
        pass = voc > 0 && water >= 0 && voc + water < 100 && valueOf(input, row.density) > 0 && pass;
    }
    const std::optional<double> content =
        pass ? patternContent(input, pattern, WaterDeduction::Deducted) : std::nullopt;
    // A mix warns with the shared warning row; the coating alone warns with the message.
    if (!content) {
        if (mix)
            rows.row(coatingtext::warningRow);
        else
            rows.warning({message::verifyAndRetype});
        return rows;
    }
    rows.section(mix ? heading::basicSituation : heading::basicInfo);
    // A mix ends the mode line with a bare semicolon and heads the section with the
    // basic-situation heading.
    rows.choice(input.modeCaption, input.modeEntry, mix ? End::BareSemicolon : End::Semicolon);
    for (const MixRow& row : mixRows(pattern)) {
        for (int box : {row.voc, row.water, row.density})
            rows.row(labeledBoxOf(input, box).line(End::Semicolon));
    }
    if (mix)
        rows.row(ratioRow(input, pattern, End::Semicolon));
    rows.row(coatingtext::waterDensityRow);
    rows.section(heading::results);
    rows.row(coatingResultRow(mix ? u"该溶剂型涂料的 VOC 含量：" : u"该溶剂型涂料的 VOC含量：", *content));
    return rows;
}

ResultRows solventborneCoatingRows(int modePosition, const SolventborneCoatingInput& input)
{
    // The water mode goes through solventborneCoatingWaterRows, so both entry points give the same
    // rows.
    if (modePosition == static_cast<int>(CoatingWaterMode::MayContainWater))
        return solventborneCoatingWaterRows(input);
    // Any position other than 0 or 1 gives no rows.
    if (modePosition != static_cast<int>(CoatingWaterMode::WaterFree))
        return {};
    const std::optional<MixPattern> pattern = findMixPattern(input, CoatingWaterMode::WaterFree);
    // When no pattern matches the filled boxes, the result is no rows rather than a warning.
    return pattern ? writeNoWaterModeResults(*pattern, input) : ResultRows();
}

ResultRows solventborneCoatingWaterRows(const SolventborneCoatingInput& input)
{
    const std::optional<MixPattern> pattern = findMixPattern(input, CoatingWaterMode::MayContainWater);
    return pattern ? writeWaterModeResults(*pattern, input) : ResultRows();
}

} // namespace vellacor
