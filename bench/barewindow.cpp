// The yardsticks for start-up, idle and memory, reporting through the same
// probe as the program:
//   vellacor_bare_window          a bare Qt main window of the program's size
//   vellacor_bare_window --cjk    the same window with what any window of
//                                 Chinese text has to do: a menu bar of the
//                                 program's six menu captions, a status bar of
//                                 four panels and a two-line label, all in the
//                                 program's font
//   --report-shown                once the window is first on screen, writes "shown <ns>"

#include "fonts.h"
#include "shownprobe.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

namespace {

void addChineseText(QMainWindow& window)
{
    vellacor::usePageFaces();
    QApplication::setFont(vellacor::pageFont());
    for (const QString& caption : {QStringLiteral("转换"), QStringLiteral("水"), QStringLiteral("气"),
                                   QStringLiteral("声"), QStringLiteral("固废"), QStringLiteral("帮助")})
        window.menuBar()->addMenu(caption);
    for (const QString& text : {QStringLiteral("十二月 15, 2026"), QStringLiteral("08:10:06"),
                                QStringLiteral("版本 2.2.7"), QStringLiteral("环境影响评价工具")}) {
        auto* panel = new QLabel(text);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        window.statusBar()->addWidget(panel, 1);
    }
    auto* label = new QLabel(QStringLiteral("本程序提供环境影响评价常用的核算工具。\n计算结果可复制至剪贴板。"));
    label->setAlignment(Qt::AlignCenter);
    window.setCentralWidget(label);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    if (QApplication::arguments().contains(QStringLiteral("--cjk")))
        addChineseText(window);
    // The program's main window: a 9885 × 9330 twip client area and its menu bar.
    window.resize(659, 644);
    window.show();
    if (QApplication::arguments().contains(QStringLiteral("--report-shown")))
        vellacor::afterFirstPaint(window, [] { vellacor::writeMeasurementLine(QStringLiteral("shown")); });
    return QApplication::exec();
}
