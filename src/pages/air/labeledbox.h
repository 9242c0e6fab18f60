#pragma once

#include "resultrows.h"

#include <QString>

namespace vellacor {

// An input box as its echo row shows it: the caption label's text, the box's
// text as typed, and the unit label's text.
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

// What a page shows of a box: read from its labels and the box when a row is
// written (the page's label and text box types).
template <class Label, class Box>
LabeledBox labeledBox(const Label* caption, const Box* box, const Label* unit)
{
    return {caption->text(), box->text(), unit->text()};
}

} // namespace vellacor
