#pragma once

#include <QProcess>
#include <QString>

namespace vellacor::test {

// Ties a child process's life to the test's: it is killed when the test ends,
// even when the test aborts, so that no orphan holds the test's output open.
void endWithTest(QProcess& process);

// An X server of its own (Xvfb) on a display number it picks, so that
// parallel runs never meet; it ends with the object.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // ":N", empty when the server did not come up.
    QString name() const { return display_; }

private:
    QProcess server_;
    QString display_;
};

} // namespace vellacor::test
