#pragma once

#include "resultrows.h"

#include <QString>

namespace vellacor {

// What the page's boxes and their labels show: the volume before dewatering
// V1 (m3), the moisture contents before (w1) and after (w2) it, in %.
struct SludgeVolumeInput {
    QString volumeCaption;
    QString volumeText;
    QString volumeUnit;
    QString moistureBeforeCaption;
    QString moistureBeforeText;
    QString moistureBeforeUnit;
    QString moistureAfterCaption;
    QString moistureAfterText;
    QString moistureAfterUnit;
};

// The rows of the results list; none while a box is empty.
ResultRows sludgeVolumeRows(const SludgeVolumeInput& input);

} // namespace vellacor
