/*
 * Paints a flat group box by itself: an etched rectangle that starts half a caption height down,
 * and the title drawn over its top edge on a patch of window colour. The colour and font setters
 * repaint at once, and paintEvent reads both fields each time it draws.
 */
#include "frame.h"

#include "fonts.h"

#include <QFontMetrics>
#include <QPainter>

namespace vellacor {

Frame::Frame(const QString& caption, QColor captionColour, QWidget* parent)
    : QGroupBox(caption, parent), captionColour_(captionColour), captionFont_(frameCaptionFont())
{
    setFlat(true);
}

void Frame::setCaptionColour(const QColor& colour)
{
    captionColour_ = colour;
    update();
}

void Frame::setCaptionFont(const QFont& font)
{
    captionFont_ = font;
    update();
}

void Frame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFont& captionFont = captionFont_;
    const QFontMetrics metrics(captionFont);
    // Half the caption's line height, so the top edge of the border runs through the middle of the
    // caption.
    const int top = metrics.height() / 2;
    const QRect border = rect().adjusted(0, top, -1, -1);
    const QPalette& pal = palette();

    // Etched border: a dark line with a light one beside it.
    painter.setPen(pal.color(QPalette::Dark));
    painter.drawRect(border.adjusted(0, 0, -1, -1));
    painter.setPen(pal.color(QPalette::Light));
    painter.drawRect(border.adjusted(1, 1, 0, 0));

    const QString caption = title();
    if (caption.isEmpty())
        return;
    const int left = 8;
    const QRect captionRect(left, 0, metrics.horizontalAdvance(caption), metrics.height());
    // The patch hides the border under the caption. It is exactly as wide as the caption's
    // advance, with no padding.
    painter.fillRect(captionRect, pal.color(QPalette::Window));
    painter.setFont(captionFont);
    painter.setPen(isEnabled() ? captionColour_ : pal.color(QPalette::Disabled, QPalette::WindowText));
    painter.drawText(captionRect, Qt::AlignLeft | Qt::AlignVCenter, caption);
}

} // namespace vellacor
