#include "lineshape.h"

#include "systemcolour.h"
#include "twips.h"

#include <QPainter>

#include <algorithm>

namespace vellacor {

LineShape::LineShape(int x1, int y1, int x2, int y2, QWidget* parent)
    : QWidget(parent), colour_(systemColour(SystemColour::WindowText))
{
    const QPoint a(fromTwips(x1), fromTwips(y1));
    const QPoint b(fromTwips(x2), fromTwips(y2));
    const QPoint topLeft(std::min(a.x(), b.x()), std::min(a.y(), b.y()));
    setGeometry(QRect(topLeft, QSize(std::abs(a.x() - b.x()) + 1, std::abs(a.y() - b.y()) + 1)));
    from_ = a - topLeft;
    to_ = b - topLeft;
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineShape::setColour(const QColor& colour)
{
    colour_ = colour;
    update();
}

void LineShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(colour_);
    painter.drawLine(from_, to_);
}

} // namespace vellacor
