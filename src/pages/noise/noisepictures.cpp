#include "noisepictures.h"

#include "picturebox.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace vellacor {

namespace noisepictures {

const QColor ink(40, 40, 40);
const QColor sourceColour(28, 92, 160);
const QColor axisColour(176, 40, 40);

QFont symbolFont(qreal pixelSize)
{
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setStyleHint(QFont::Serif);
    font.setItalic(true);
    font.setPixelSize(static_cast<int>(std::lround(pixelSize)));
    return font;
}

// A symbol such as l0 or ½ l0: an optional upright prefix, the italic letter
// and a lowered, smaller subscript, centred on the point given.
void drawSymbol(QPainter& p, QPointF centre, const QString& prefix, const QString& letter,
                const QString& subscript = QString())
{
    QFont upright = symbolFont(13);
    upright.setItalic(false);
    const QFont italic = symbolFont(13);
    const QFont small = symbolFont(9);
    const QFontMetricsF um(upright), im(italic), sm(small);
    const qreal width = um.horizontalAdvance(prefix) + im.horizontalAdvance(letter) + sm.horizontalAdvance(subscript);
    const qreal baseline = centre.y() + im.ascent() / 2 - 1;
    qreal x = centre.x() - width / 2;
    p.setPen(ink);
    p.setFont(upright);
    p.drawText(QPointF(x, baseline), prefix);
    x += um.horizontalAdvance(prefix);
    p.setFont(italic);
    p.drawText(QPointF(x, baseline), letter);
    x += im.horizontalAdvance(letter);
    p.setFont(small);
    p.drawText(QPointF(x, baseline + 3), subscript);
}

void drawArrowHead(QPainter& p, QPointF tip, QPointF from)
{
    const QPointF d = tip - from;
    const qreal length = std::hypot(d.x(), d.y());
    if (length == 0)
        return;
    const QPointF u = d / length;
    const QPointF n(-u.y(), u.x());
    const QPolygonF head{tip, tip - u * 6 + n * 2.5, tip - u * 6 - n * 2.5};
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPolygon(head);
    p.restore();
}

// A dimension line between two points, with arrow heads at both ends.
void drawDimension(QPainter& p, QPointF a, QPointF b)
{
    p.setPen(QPen(ink, 1));
    p.drawLine(a, b);
    drawArrowHead(p, a, b);
    drawArrowHead(p, b, a);
}

} // namespace noisepictures

QPixmap finiteLineSourcePicture(qreal devicePixelRatio)
{
    using namespace noisepictures;
    QPixmap pixmap = transparentPicture({250, 136}, devicePixelRatio);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // Kept above the last 20 pixels, which the notes' symbol lines may reach.
    const qreal left = 30, right = 220, mid = (left + right) / 2, sourceY = 34;
    const qreal referenceY = 68, predictionY = 104;

    // Half lengths above the source, with their extension lines.
    p.setPen(QPen(ink, 1));
    for (const qreal x : {left, mid, right})
        p.drawLine(QPointF(x, 14), QPointF(x, sourceY - 4));
    drawDimension(p, QPointF(left, 18), QPointF(mid, 18));
    drawDimension(p, QPointF(mid, 18), QPointF(right, 18));
    drawSymbol(p, QPointF((left + mid) / 2, 8), QStringLiteral("½ "), QStringLiteral("l"), QStringLiteral("0"));
    drawSymbol(p, QPointF((mid + right) / 2, 8), QStringLiteral("½ "), QStringLiteral("l"), QStringLiteral("0"));

    // The source, its length written along it.
    p.setPen(QPen(sourceColour, 4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(left, sourceY), QPointF(right, sourceY));
    drawSymbol(p, QPointF(left + 22, sourceY + 12), QString(), QStringLiteral("l"), QStringLiteral("0"));

    // The perpendicular from the midpoint, a right-angle mark at its foot.
    p.setPen(QPen(ink, 1, Qt::DashLine));
    p.drawLine(QPointF(mid, sourceY + 2), QPointF(mid, predictionY + 6));
    p.setPen(QPen(ink, 1));
    p.drawPolyline(QPolygonF{QPointF(mid + 8, sourceY + 2), QPointF(mid + 8, sourceY + 10), QPointF(mid, sourceY + 10)});

    // The reference point and the prediction point on it.
    p.setPen(QPen(ink, 1.2));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(mid, referenceY), 3.5, 3.5);
    p.setBrush(axisColour);
    p.drawEllipse(QPointF(mid, predictionY), 3.5, 3.5);
    p.setBrush(Qt::NoBrush);

    // Their distances from the source, measured beside the perpendicular.
    p.setPen(QPen(ink, 1));
    p.drawLine(QPointF(mid + 5, referenceY), QPointF(mid + 30, referenceY));
    p.drawLine(QPointF(mid + 5, predictionY), QPointF(mid + 62, predictionY));
    drawDimension(p, QPointF(mid + 24, sourceY + 3), QPointF(mid + 24, referenceY));
    drawDimension(p, QPointF(mid + 56, sourceY + 3), QPointF(mid + 56, predictionY));
    drawSymbol(p, QPointF(mid + 38, (sourceY + referenceY) / 2), QString(), QStringLiteral("r"), QStringLiteral("0"));
    drawSymbol(p, QPointF(mid + 66, (sourceY + predictionY) / 2), QString(), QStringLiteral("r"));
    return pixmap;
}

QPixmap areaSourcePicture(qreal devicePixelRatio)
{
    using namespace noisepictures;
    QPixmap pixmap = transparentPicture({360, 266}, devicePixelRatio);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // The rectangle stands across the axis, its long side b drawn receding.
    const QPointF centre(86, 150);
    const QPointF halfB(38, -38);
    const QPointF halfA(0, 44);
    const QPolygonF rectangle{centre - halfB - halfA, centre + halfB - halfA, centre + halfB + halfA,
                              centre - halfB + halfA};
    p.setPen(QPen(sourceColour, 2));
    p.setBrush(QColor(sourceColour.red(), sourceColour.green(), sourceColour.blue(), 60));
    p.drawPolygon(rectangle);
    p.setBrush(Qt::NoBrush);
    drawSymbol(p, (rectangle[0] + rectangle[3]) / 2 - QPointF(12, 0), QString(), QStringLiteral("a"));
    drawSymbol(p, (rectangle[2] + rectangle[3]) / 2 + QPointF(10, 10), QString(), QStringLiteral("b"));

    // The centre axis and the marks on it.
    const qreal aMark = 160, bMark = 232, point = 318;
    p.setPen(QPen(axisColour, 1.2, Qt::DashDotLine));
    p.drawLine(centre, QPointF(350, centre.y()));
    p.setPen(QPen(ink, 1));
    p.setBrush(ink);
    p.drawEllipse(centre, 2.5, 2.5);
    p.setBrush(Qt::NoBrush);
    for (const qreal x : {aMark, bMark})
        p.drawLine(QPointF(x, centre.y() - 6), QPointF(x, centre.y() + 6));

    // a/π and b/π measured from the centre, above the axis.
    p.drawLine(QPointF(centre.x(), centre.y() - 4), QPointF(centre.x(), 86));
    p.drawLine(QPointF(aMark, centre.y() - 6), QPointF(aMark, 112));
    p.drawLine(QPointF(bMark, centre.y() - 6), QPointF(bMark, 86));
    drawDimension(p, QPointF(centre.x(), 118), QPointF(aMark, 118));
    drawDimension(p, QPointF(centre.x(), 92), QPointF(bMark, 92));
    drawSymbol(p, QPointF((centre.x() + aMark) / 2 + 14, 108), QString(), QStringLiteral("a/π"));
    drawSymbol(p, QPointF((aMark + bMark) / 2 + 10, 82), QString(), QStringLiteral("b/π"));

    // The prediction point and its distance r from the centre, below the axis.
    p.setPen(QPen(ink, 1.2));
    p.setBrush(axisColour);
    p.drawEllipse(QPointF(point, centre.y()), 4, 4);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 1));
    p.drawLine(QPointF(point, centre.y() + 6), QPointF(point, 232));
    p.drawLine(QPointF(centre.x(), centre.y() + halfA.y() + 4), QPointF(centre.x(), 232));
    drawDimension(p, QPointF(centre.x(), 226), QPointF(point, 226));
    drawSymbol(p, QPointF((centre.x() + point) / 2, 240), QString(), QStringLiteral("r"));
    return pixmap;
}

} // namespace vellacor
