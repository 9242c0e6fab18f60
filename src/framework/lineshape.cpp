/*
 * A child widget that ignores the mouse and is sized to its line's bounding box. The end points
 * are converted from twips once, at construction. paintEvent draws the line shifted into the
 * widget's own coordinates. Changing the pen width places the widget again, because a wider pen
 * needs a wider margin.
 */
#include "lineshape.h"

#include "systemcolour.h"
#include "twips.h"

#include <QPainter>

#include <algorithm>

namespace vellacor {

LineShape::LineShape(int x1, int y1, int x2, int y2, QWidget* parent)
    : QWidget(parent), from_(fromTwips(x1), fromTwips(y1)), to_(fromTwips(x2), fromTwips(y2)),
      colour_(systemColour(SystemColour::WindowText))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    place();
}

void LineShape::setColour(const QColor& colour)
{
    colour_ = colour;
    update();
}

void LineShape::setPenWidth(int pixels)
{
    // Widths below 1 are raised to 1.
    penWidth_ = std::max(1, pixels);
    place();
    update();
}

// The widget covers the line and, for a thick pen, the half width around it.
void LineShape::place()
{
    // A 3-pixel pen gives a margin of 2 on each side. The +1 in each size counts both end pixels
    // of the line.
    const int margin = (penWidth_ + 1) / 2;
    const QPoint topLeft(std::min(from_.x(), to_.x()) - margin, std::min(from_.y(), to_.y()) - margin);
    setGeometry(QRect(topLeft, QSize(std::abs(from_.x() - to_.x()) + 1 + 2 * margin,
                                     std::abs(from_.y() - to_.y()) + 1 + 2 * margin)));
}

void LineShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The geometry is in the parent's coordinates, as from_ and to_ are.
    const QPoint offset = geometry().topLeft();
    if (penWidth_ == 1) {
        painter.setPen(colour_);
    } else {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(colour_, penWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    painter.drawLine(from_ - offset, to_ - offset);
}

} // namespace vellacor
