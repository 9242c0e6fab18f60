#pragma once

#include "labeledbox.h"
#include "resultrows.h"

#include <QString>

#include <array>
#include <optional>

namespace vellacor {

// The solventborne coating page's mode: the position chosen in its mode list.
enum class CoatingWaterMode { WaterFree = 0, MayContainWater = 1 };

// Which rows of the mix the user has entered.
enum class MixPattern { CoatingOnly, CoatingAndSolvent, CoatingAndHardener, AllThree };

// What the solventborne coating page shows: the mode list's caption and
// chosen entry, the VOC, water and density boxes of the coating, the solvent
// and the hardener (Text1 to Text9) with their labels, and the ratio parts
// (Text10 to Text12) with their caption and the separators between them.
struct SolventborneCoatingInput {
    QString modeCaption;
    QString modeEntry;
    std::array<LabeledBox, 9> rowBoxes;
    QString ratioCaption;
    std::array<QString, 3> parts;
    QString solventSeparator;
    QString hardenerSeparator;
};

// The pattern the filled boxes select in the mode, tried in the order
// CoatingOnly, CoatingAndSolvent, CoatingAndHardener, AllThree: every box of
// its rows filled (the water boxes only in the water mode), the ratio parts of
// its rows filled for a mix, every other box the mode looks at empty.
std::optional<MixPattern> findMixPattern(const SolventborneCoatingInput& input, CoatingWaterMode mode);

// The no-water mode's rows for a pattern: its two-row warning, or the echo
// under "〔基本信息〕" and the content without deduction of water.
ResultRows writeNoWaterModeResults(MixPattern pattern, const SolventborneCoatingInput& input);

// The water mode's rows for a pattern: its warning (two rows for the coating
// alone, one for a mix), also when the water takes the whole volume of the
// mix; or the echo, the water density and the content with the water deducted.
ResultRows writeWaterModeResults(MixPattern pattern, const SolventborneCoatingInput& input);

// What every box but the water boxes shows: the rows of the mode at the list
// position (0 or 1; nothing at any other), for the pattern the boxes select.
ResultRows solventborneCoatingRows(int modePosition, const SolventborneCoatingInput& input);

// What the water boxes show: the water mode's rows whatever the list shows,
// the same rows as the water mode of solventborneCoatingRows.
ResultRows solventborneCoatingWaterRows(const SolventborneCoatingInput& input);

} // namespace vellacor
