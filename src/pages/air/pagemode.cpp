/*
 * Switches a VOC page's inputs between its two modes, empties its reset boxes, then runs the
 * page's own ending.
 */
#include "pagemode.h"

#include "pageoperations.h"

#include <QLineEdit>

namespace vellacor {

void applyPageMode(int position, const PageMode& mode)
{
    if (position != 0 && position != 1)
        return;
    const bool on = position == mode.enabledAt;
    for (const ModeInput& input : mode.inputs)
        setInputEnabled(input.input, on, input.labels, {}, input.tint);
    // Without resetOnlyAt the boxes empty at both positions.
    if (!mode.resetOnlyAt || *mode.resetOnlyAt == position) {
        for (QLineEdit* box : mode.resetBoxes)
            box->setText(QString());
    }
    if (mode.end)
        mode.end(position);
}

} // namespace vellacor
