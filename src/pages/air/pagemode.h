#pragma once

#include <QColor>
#include <QList>

#include <functional>
#include <optional>

class QLineEdit;
class QWidget;

namespace vellacor {

// An input whose state follows its page's mode: the box, its caption and
// unit labels, and the tint it shows while enabled (none: the window colour).
struct ModeInput {
    QWidget* input;
    QList<QWidget*> labels;
    QColor tint = QColor();
};

// How a VOC page's two-entry mode list puts the page into the mode chosen.
struct PageMode {
    // Enabled at one position of the list, greyed at the other.
    QList<ModeInput> inputs;
    int enabledAt = 1;
    // Emptied in this order, at the one position given or, without one, at both.
    QList<QLineEdit*> resetBoxes;
    std::optional<int> resetOnlyAt;
    // The page's own last step: show the page with the caret in its first
    // input, or write its results for the new mode at once.
    std::function<void(int position)> end;
};

// The Click of a VOC page's mode list, run on every pick, the entry already
// chosen included. At position 0 or 1: the inputs in that mode's look as
// setInputEnabled gives it, the reset boxes emptied one after the other (each
// write that alters a box runs its change step), then the page's ending. At
// any other position nothing changes.
void applyPageMode(int position, const PageMode& mode);

} // namespace vellacor
