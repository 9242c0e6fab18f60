#include "application.h"

#include "fonts.h"
#include "programicon.h"

#include <QApplication>
#include <QHash>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QLocale>
#include <QProxyStyle>
#include <QStyleFactory>

#include <functional>

namespace vellacor {

namespace {

// An icon whose pictures are made only when it is first drawn or measured.
class DeferredIconEngine final : public QIconEngine {
public:
    explicit DeferredIconEngine(std::function<QIcon()> make) : make_(std::move(make)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    // The style has a picture for every icon asked of it; asking whether one
    // is null must not make it.
    bool isNull() override { return !make_ && made_.isNull(); }
    QString key() const override { return QStringLiteral("vellacor-deferred"); }
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

private:
    const QIcon& icon()
    {
        if (make_) {
            made_ = make_();
            make_ = nullptr;
        }
        return made_;
    }

    std::function<QIcon()> make_;
    QIcon made_;
};

// The Fusion style, with its standard icons built once, and each only when it
// is first drawn. The style builds an icon from its picture files anew on
// every call, and much asks for icons it never shows: the menu bar its
// overflow button's, every page's child window a system menu that is dropped
// at once (a tenth of opening a small page).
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
        if (it == icons_.cend()) {
            const QPointer<const QWidget> from(widget);
            it = icons_.insert(key, QIcon(new DeferredIconEngine([this, icon, from] {
                                   return QProxyStyle::standardIcon(icon, nullptr, from.data());
                               })));
        }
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
    usePageFaces();
    QApplication::setWindowIcon(programIcon());
}

} // namespace vellacor
