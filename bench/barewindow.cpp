// The yardsticks for start-up, idle and memory, reporting through the same
// probe as the program:
//   vellacor_bare_window          a bare Qt main window of the program's size
//   vellacor_bare_window --cjk    a plain window with what any window of
//                                 Chinese text has to do: the program's faces
//                                 chosen before the window is made, a menu bar
//                                 of the program's six menu captions, a status
//                                 bar of four panels whose time panel ticks
//                                 every second as the program's does, and a
//                                 two-line label
//   --report-shown                once the window is first on screen, writes "shown <ns>"

#include "fonts.h"
#include "shownprobe.h"
#include "statusclock.h"

#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>

namespace {

void addChineseText(QMainWindow& window)
{
    for (const QString& caption : {QStringLiteral("转换"), QStringLiteral("水"), QStringLiteral("气"),
                                   QStringLiteral("声"), QStringLiteral("固废"), QStringLiteral("帮助")})
        window.menuBar()->addMenu(caption);
    QLabel* time = nullptr;
    for (const QString& text : {QStringLiteral("十二月 15, 2026"), QStringLiteral("08:10:06"),
                                QStringLiteral("版本 2.2.7"), QStringLiteral("环境影响评价工具")}) {
        auto* panel = new QLabel(text);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        window.statusBar()->addWidget(panel, 1);
        if (text.contains(u':'))
            time = panel;
    }
    auto* label = new QLabel(QStringLiteral("本程序提供环境影响评价常用的核算工具。\n计算结果可复制至剪贴板。"));
    label->setAlignment(Qt::AlignCenter);
    window.setCentralWidget(label);

    // The seconds clock, set for just after each second begins, as the program's.
    auto* tick = new QTimer(&window);
    tick->setSingleShot(true);
    tick->setTimerType(Qt::PreciseTimer);
    const auto refresh = [time, tick] {
        const QDateTime now = QDateTime::currentDateTime();
        time->setText(vellacor::statusTimeText(now));
        tick->start(vellacor::msecsToNextClockTick(now));
    };
    QObject::connect(tick, &QTimer::timeout, &window, refresh);
    refresh();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const bool chinese = QApplication::arguments().contains(QStringLiteral("--cjk"));
    // The faces before any widget, as the program chooses them: a window made
    // first would lay itself out in the default face, then all over again.
    if (chinese)
        vellacor::usePageFaces();
    QMainWindow window;
    if (chinese)
        addChineseText(window);
    // The program's main window: a 9885 × 9330 twip client area and its menu bar.
    window.resize(659, 644);
    window.show();
    if (QApplication::arguments().contains(QStringLiteral("--report-shown")))
        vellacor::afterFirstPaint(window, [] { vellacor::writeMeasurementLine(QStringLiteral("shown")); });
    return QApplication::exec();
}
