#include "calculatorpage.h"
#include "fonts.h"
#include "qtdesktop.h"
#include "registry.h"

#include <QApplication>
#include <QLocale>
#include <QTabWidget>

using namespace vellacor;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vellacor"));
    QApplication::setApplicationVersion(QStringLiteral(VELLACOR_VERSION));
    QApplication::setStyle(QStringLiteral("Fusion"));
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    installFontFallbacks();

    QtDesktop desktop;
    const PageRegistry registry = buildPageRegistry();

    // Until the main window exists, the registered pages sit in tabs of a plain window.
    QTabWidget window;
    window.setWindowTitle(QStringLiteral("Vellacor"));
    for (const PageInfo& info : registry.pages()) {
        CalculatorPage* page = info.create(desktop);
        window.addTab(page, info.caption);
        // A page that shows itself in its load step brings its own tab forward.
        page->setPresenter([&window](CalculatorPage& shown) { window.setCurrentWidget(&shown); });
        page->runLoadStep();
    }
    window.setCurrentIndex(0);
    window.show();
    return QApplication::exec();
}
