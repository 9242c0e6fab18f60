#include "stackpictures.h"

#include "fonts.h"
#include "picturebox.h"
#include "systemcolour.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace vellacor {

namespace stackpictures {

// One stack of a picture: where its axis stands, where its top is, and its captions.
struct Stack {
    qreal x;
    qreal top;
    QString heightCaption;
    QString rateCaption;
};

// Where a rate caption stands against the top it names.
enum class RatePlace { Centred, UpperLeft };

constexpr qreal topWidth = 12;
constexpr qreal footWidth = 20;
const QColor heightColour = colour::green;
const QColor rateColour = colour::red;
const QColor groundColour = colour::blue;

QFont captionFont()
{
    QFont font = pageFont();
    font.setPixelSize(11);
    return font;
}

// A height caption written downwards, one character under the other, its last one on the ground.
void drawHeightCaption(QPainter& p, const QString& caption, qreal right, qreal ground)
{
    const QFontMetricsF metrics(p.font());
    const qreal step = metrics.height() - 1;
    qreal y = ground - step * caption.size();
    for (const QChar c : caption) {
        const QRectF cell(right - step, y, step, step);
        p.drawText(cell, Qt::AlignCenter, QString(c));
        y += step;
    }
}

// A height dimension: a thin line from the ground to the top with an arrowhead at each end.
void drawHeightDimension(QPainter& p, qreal x, qreal top, qreal ground)
{
    p.drawLine(QPointF(x, top), QPointF(x, ground));
    for (const auto& [tip, back] : {std::pair{top, top + 5}, std::pair{ground, ground - 5}}) {
        p.drawLine(QPointF(x, tip), QPointF(x - 2.5, back));
        p.drawLine(QPointF(x, tip), QPointF(x + 2.5, back));
    }
}

void drawStack(QPainter& p, const Stack& stack, qreal ground, RatePlace place, qreal pictureWidth)
{
    // A white shaft narrowing to its top, ringed in red below the top and red at the foot.
    const QPolygonF shaft({QPointF(stack.x - footWidth / 2, ground), QPointF(stack.x - topWidth / 2, stack.top),
                           QPointF(stack.x + topWidth / 2, stack.top), QPointF(stack.x + footWidth / 2, ground)});
    p.setPen(QPen(QColor(96, 96, 96), 1));
    p.setBrush(Qt::white);
    p.drawPolygon(shaft);
    const qreal height = ground - stack.top;
    auto halfWidthAt = [&](qreal y) { return topWidth / 2 + (footWidth - topWidth) / 2 * (y - stack.top) / height; };
    auto band = [&](qreal from, qreal to) {
        return QPolygonF({QPointF(stack.x - halfWidthAt(from), from), QPointF(stack.x + halfWidthAt(from), from),
                          QPointF(stack.x + halfWidthAt(to), to), QPointF(stack.x - halfWidthAt(to), to)});
    };
    p.setPen(Qt::NoPen);
    p.setBrush(rateColour);
    p.drawPolygon(band(stack.top + 5, stack.top + 10));
    p.drawPolygon(band(ground - 7, ground));

    p.setPen(QPen(heightColour, 1));
    const qreal dimensionX = stack.x - footWidth / 2 - 5;
    drawHeightDimension(p, dimensionX, stack.top, ground);
    drawHeightCaption(p, stack.heightCaption, dimensionX - 3, ground);

    const QFontMetricsF metrics(p.font());
    const qreal width = metrics.horizontalAdvance(stack.rateCaption);
    qreal left = place == RatePlace::Centred ? stack.x - width / 2 : stack.x + topWidth / 2 - width;
    left = std::clamp(left, 1.0, pictureWidth - 1 - width);
    p.setPen(rateColour);
    p.drawText(QPointF(left, stack.top - 8), stack.rateCaption);
}

QPixmap drawStacks(QSize size, qreal devicePixelRatio, std::initializer_list<Stack> stacks, RatePlace place,
                   bool lineThroughTops)
{
    QPixmap pixmap = transparentPicture(size, devicePixelRatio);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(captionFont());

    const qreal ground = size.height() - 6;
    p.setPen(QPen(groundColour, 2));
    p.drawLine(QPointF(2, ground), QPointF(size.width() - 2, ground));
    for (const Stack& stack : stacks)
        drawStack(p, stack, ground, place, size.width());

    if (lineThroughTops && stacks.size() >= 2) {
        // Drawn last and a little beyond the outer tops, so that it reads as one line.
        QLineF line(QPointF(stacks.begin()->x, stacks.begin()->top),
                    QPointF((stacks.end() - 1)->x, (stacks.end() - 1)->top));
        const QPointF overhang = (line.p2() - line.p1()) * (14 / line.length());
        line = QLineF(line.p1() - overhang, line.p2() + overhang);
        p.setPen(QPen(groundColour, 1.5, Qt::DashLine));
        p.drawLine(line);
        p.setPen(Qt::NoPen);
        p.setBrush(groundColour);
        for (const Stack& stack : stacks)
            p.drawEllipse(QPointF(stack.x, stack.top), 2, 2);
    }
    return pixmap;
}

} // namespace stackpictures

QPixmap interpolationPicture(qreal devicePixelRatio)
{
    using namespace stackpictures;
    // The tops rise by the same step as the axes move right: one straight line runs through them.
    return drawStacks({294, 252}, devicePixelRatio,
                      {{70, 140, QStringLiteral("排气筒高度h1"), QStringLiteral("排放速率限值a1")},
                       {160, 92, QStringLiteral("目标排气筒高度h′"), QStringLiteral("求排放速率限值a′")},
                       {250, 44, QStringLiteral("排气筒高度h2"), QStringLiteral("排放速率限值a2")}},
                      RatePlace::UpperLeft, true);
}

QPixmap extrapolationBelowPicture(qreal devicePixelRatio)
{
    using namespace stackpictures;
    return drawStacks({300, 197}, devicePixelRatio,
                      {{90, 82, QStringLiteral("目标排气筒高度h′"), QStringLiteral("求排放速率限值a′")},
                       {220, 30, QStringLiteral("表列排气筒高度最低值h1"), QStringLiteral("排放速率限值a1")}},
                      RatePlace::Centred, false);
}

QPixmap extrapolationAbovePicture(qreal devicePixelRatio)
{
    using namespace stackpictures;
    return drawStacks({268, 252}, devicePixelRatio,
                      {{80, 86, QStringLiteral("表列排气筒高度最高值h2"), QStringLiteral("排放速率限值a2")},
                       {200, 30, QStringLiteral("目标排气筒高度h′"), QStringLiteral("求排放速率限值a′")}},
                      RatePlace::Centred, false);
}

} // namespace vellacor
