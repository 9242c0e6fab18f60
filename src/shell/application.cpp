#include "application.h"

#include "fonts.h"
#include "programicon.h"

#include <QApplication>
#include <QHash>
#include <QIcon>
#include <QLocale>
#include <QProxyStyle>
#include <QStyleFactory>

namespace vellacor {

namespace {

// The Fusion style, with its standard icons built once. Every page's child
// window builds a system menu with four such icons (and drops it at once),
// and the style builds each icon from its picture files anew on every call:
// a tenth of opening a small page.
class IconCachingStyle final : public QProxyStyle {
public:
    IconCachingStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        // Without an option the icon depends on the application's layout direction only.
        if (option)
            return QProxyStyle::standardIcon(icon, option, widget);
        const auto key = std::pair(int(icon), QGuiApplication::isRightToLeft());
        auto it = icons_.constFind(key);
        if (it == icons_.cend())
            it = icons_.insert(key, QProxyStyle::standardIcon(icon, option, widget));
        return *it;
    }

private:
    mutable QHash<std::pair<int, bool>, QIcon> icons_;
};

} // namespace

void prepareApplication()
{
    QApplication::setApplicationName(QStringLiteral("vellacor"));
    QApplication::setApplicationVersion(QStringLiteral(VELLACOR_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("vellacor"));
    QApplication::setStyle(new IconCachingStyle);
    // Numbers read and write the Chinese (PRC) way whatever the machine's locale.
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    installFontFallbacks();
    QApplication::setWindowIcon(programIcon());
}

} // namespace vellacor
