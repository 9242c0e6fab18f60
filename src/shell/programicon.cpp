#include "programicon.h"

#include "picturefiles.h"

#include <QHash>
#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>

namespace vellacor {

QImage programIconImage(int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 256-unit square.
    p.scale(side / 256.0, side / 256.0);

    const QColor deep(21, 96, 125);
    QLinearGradient background(QPointF(8, 8), QPointF(248, 248));
    background.setColorAt(0, QColor(52, 160, 110));
    background.setColorAt(1, deep);
    p.setPen(Qt::NoPen);
    p.setBrush(background);
    p.drawRoundedRect(QRectF(8, 8, 240, 240), 52, 52);

    // A leaf over running water.
    QPainterPath leaf;
    leaf.moveTo(64, 168);
    leaf.cubicTo(60, 96, 120, 48, 200, 50);
    leaf.cubicTo(204, 128, 150, 176, 64, 168);
    p.setBrush(Qt::white);
    p.drawPath(leaf);

    QPainterPath vein;
    vein.moveTo(76, 158);
    vein.cubicTo(110, 128, 140, 100, 176, 76);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(40, 130, 112), 7, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(vein);

    p.setPen(QPen(Qt::white, 11, Qt::SolidLine, Qt::RoundCap));
    for (const qreal y : {196.0, 222.0}) {
        QPainterPath wave;
        wave.moveTo(52, y);
        wave.cubicTo(76, y - 14, 100, y - 14, 124, y);
        wave.cubicTo(148, y + 14, 172, y + 14, 204, y);
        p.drawPath(wave);
    }
    return image;
}

QString programIconFile(int side) { return QStringLiteral("vellacor-%1.argb").arg(side); }

namespace {

// The icon at a side: the build's picture at an offered side, else drawn.
// Drawing the larger ones would start the painter's worker threads while
// the window is first shown.
QImage programIconPicture(int side)
{
    if (std::find(std::begin(programIconSides), std::end(programIconSides), side) != std::end(programIconSides)) {
        if (QImage picture = resourcePicture(QStringLiteral(":/icon/") + programIconFile(side));
            picture.size() == QSize(side, side))
            return picture;
    }
    return programIconImage(side);
}

// The icon at the size asked for, made the first time it is asked for: a
// window shown offscreen never needs it, and a window manager asks for a few
// sizes only. Every mode and state shows the same picture.
class ProgramIconEngine final : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const QPixmap picture = pixmap(rect.size(), mode, state);
        const QSize size = picture.size();
        painter->drawPixmap(QRect(rect.topLeft() + QPoint((rect.width() - size.width()) / 2,
                                                          (rect.height() - size.height()) / 2),
                                  size),
                            picture);
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::max(0, std::min(size.width(), size.height()));
        return {side, side};
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const int side = actualSize(size, mode, state).width();
        if (side == 0)
            return {};
        auto it = drawn_.constFind(side);
        if (it == drawn_.cend())
            it = drawn_.insert(side, QPixmap::fromImage(programIconPicture(side)));
        return *it;
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const int side : programIconSides)
            sizes.append({side, side});
        return sizes;
    }
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("vellacor-program-icon"); }
    QIconEngine* clone() const override { return new ProgramIconEngine(*this); }

private:
    QHash<int, QPixmap> drawn_;
};

} // namespace

QIcon programIcon() { return QIcon(new ProgramIconEngine); }

} // namespace vellacor
