#pragma once

// The texts of the status bar's clock and version panels, and when the clock
// next needs rewriting.

#include <QDateTime>
#include <QString>

namespace vellacor {

// "Jan 5, 2026 AD": month name, the day without a leading zero, the year.
QString statusDateText(const QDateTime& at);
// "07:03:09", 24-hour.
QString statusTimeText(const QDateTime& at);
// "Version 2.2.7" from a version "major.minor.revision"; missing numbers read 0.
QString versionPanelText(const QString& version);

// How long after a reading of the clock the next second has begun, plus a
// small margin so that the tick lands just after the boundary rather than
// just before it.
int msecsToNextClockTick(const QDateTime& at);
inline constexpr int clockTickMargin = 2;

} // namespace vellacor
