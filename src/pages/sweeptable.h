#pragma once

// What the robustness sweep is told of a page besides what it finds for
// itself: where the page's results depart from the rows grammar as the page
// intends, and figures the page computes with where one figure in every box
// fails its gates (an order of heights, shares that make a whole). The tests
// and the benchmarks read it; the program links none of it.

#include "listingfigures.h"
#include "resultrows.h"

#include <QStringView>

#include <vector>

namespace vellacor {

struct SweepEntry {
    QStringView windowName;
    RowGrammarAllowances rowAllowances = {};
    TypicalFigures typicalFigures = {};
};

// The pages that declare either, in menu order.
const std::vector<SweepEntry>& sweepTable();

// The page's entry: none of either for a page the table does not list.
SweepEntry sweepEntry(QStringView windowName);

} // namespace vellacor
