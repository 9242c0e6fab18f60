#pragma once

#include "resultrows.h"

#include <QString>

namespace vellacor {

// An input box as its echo row shows it: the caption label's text, the box's
// text as typed, and the unit label's text. The page side reads them from its
// controls (labeledBox in pageoperations.h); the rows take this value alone.
struct LabeledBox {
    QString caption;
    QString text;
    QString unit;

    // Holds at least one character; blanks count.
    bool filled() const { return !text.isEmpty(); }
    QString line(End end, UnitGap gap = UnitGap::Blank) const
    {
        return labeledValueLine(caption, text, unit, end, gap);
    }
};

} // namespace vellacor
