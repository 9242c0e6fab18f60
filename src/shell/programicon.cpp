#include "programicon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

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

QIcon programIcon()
{
    QIcon icon;
    for (const int side : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(programIconImage(side)));
    return icon;
}

} // namespace vellacor
