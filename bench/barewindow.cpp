// The yardstick for start-up and memory: a bare Qt main window, of the
// program's size, reporting through the same probe as the program.
//   --report-shown  once the window is first on screen, writes "shown <ns>"

#include "shownprobe.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    // The program's main window: a 9885 × 9330 twip client area and its menu bar.
    window.resize(659, 644);
    window.show();
    if (QApplication::arguments().contains(QStringLiteral("--report-shown")))
        vellacor::afterFirstPaint(window, [] { vellacor::writeMeasurementLine(QStringLiteral("shown")); });
    return QApplication::exec();
}
