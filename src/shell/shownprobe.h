#pragma once

// What a launcher outside the program reads to time and size it: when a
// widget first reaches the screen, on a clock every process of the machine
// shares. Kept free of the rest of the program, so that a bare Qt window can
// report through the very same code.

#include <QString>
#include <QtGlobal>

#include <functional>

class QWidget;

namespace vellacor {

// Calls `then` once, from the event loop, just after the first paint pass that
// draws the widget has ended (the backing store flushed). Nothing is called
// if the widget goes before it is painted.
void afterFirstPaint(QWidget& widget, std::function<void()> then);

// The system-wide monotonic clock in nanoseconds (CLOCK_MONOTONIC): readings
// from different processes compare directly.
qint64 monotonicNanoseconds();

// Writes "<words> <monotonicNanoseconds()>" as one line to the standard
// output and flushes it.
void writeMeasurementLine(const QString& words);

} // namespace vellacor
