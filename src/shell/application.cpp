#include "application.h"

#include "fonts.h"
#include "programicon.h"

#include <QApplication>
#include <QLocale>

namespace vellacor {

void prepareApplication()
{
    QApplication::setApplicationName(QStringLiteral("vellacor"));
    QApplication::setApplicationVersion(QStringLiteral(VELLACOR_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("vellacor"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    // Numbers read and write the Chinese (PRC) way whatever the machine's locale.
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    installFontFallbacks();
    QApplication::setWindowIcon(programIcon());
}

} // namespace vellacor
