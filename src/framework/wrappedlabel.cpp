/*
 * Draws a label's plain text with its own line layout instead of QLabel's. textLayout wraps the
 * text at the label's width and spaces the baselines by pageLineMetrics. paintEvent draws that
 * layout in the palette group that the label's state calls for.
 */
#include "wrappedlabel.h"

#include "fonts.h"

#include <QPainter>
#include <QTextLayout>

namespace vellacor {

WrappedLabel::WrappedLabel(QWidget* parent) : QLabel(parent)
{
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

std::unique_ptr<QTextLayout> WrappedLabel::textLayout() const
{
    QString shown = text();
    // The layout does not break at a plain newline; a line separator makes it start a new line.
    shown.replace(u'\n', QChar::LineSeparator);
    auto layout = std::make_unique<QTextLayout>(shown, font(), const_cast<WrappedLabel*>(this));
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WordWrap);
    layout->setTextOption(option);
    // The margin is taken off all four sides of the contents rect.
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const PageLineMetrics lines = pageLineMetrics(font());
    layout->beginLayout();
    // Baselines step by a fixed spacing, whatever the font's own line height: with ascent 12 and
    // spacing 18, they sit at top+12, top+30 and top+48.
    int baseline = area.top() + lines.ascent;
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(area.width());
        line.setPosition(QPointF(area.left(), baseline - line.ascent()));
        baseline += lines.spacing;
    }
    layout->endLayout();
    return layout;
}

void WrappedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QPalette colours = palette();
    // Disabled wins over inactive.
    colours.setCurrentColorGroup(!isEnabled() ? QPalette::Disabled
                                 : isActiveWindow() ? QPalette::Active
                                                    : QPalette::Inactive);
    painter.setPen(colours.color(foregroundRole()));
    textLayout()->draw(&painter, QPointF(0, 0));
}

} // namespace vellacor
