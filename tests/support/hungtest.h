#pragma once

// How long a test waits for what it waits on: a window shown or active, a
// signal, a line of a program's output, an X server taking connections.
// Every wait returns as soon as its event comes, so the deadline costs nothing
// when all is well; it only ends a test that hangs. It stands far beyond what
// the slowest of those events takes on a loaded machine (two cores at a load
// of 20, under the sanitizers), so that a slow run is slow and does not fail.
//
// A test that waits on several events in a row gives them one deadline in
// common, so that ctest's TIMEOUT, a few of these deadlines
// (tests/CMakeLists.txt), stays above all that a test process waits.

#include <QDeadlineTimer>
#include <QtGlobal>

#include <algorithm>

namespace vellacor::test {

inline constexpr int hungTestDeadline = VELLACOR_HUNG_TEST_SECONDS * 1000; // milliseconds

// What is left of a deadline, for the waits of Qt that take milliseconds; 0
// once it has passed (their -1 would wait for ever).
inline int millisecondsLeft(const QDeadlineTimer& deadline)
{
    return int(std::max<qint64>(0, deadline.remainingTime()));
}

} // namespace vellacor::test
