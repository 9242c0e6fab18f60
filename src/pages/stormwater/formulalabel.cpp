/*
 * Draws formula symbols at fixed horizontal spans, given in twips, so that they sit in the gaps
 * between the input boxes laid over the label. addSymbol records each span and keeps the label's
 * plain text as the symbols joined by spaces.
 */
#include "formulalabel.h"

#include "twips.h"

#include <QPainter>

namespace vellacor {

FormulaLabel::FormulaLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    // The label spans the boxes of its row; clicks go through to them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FormulaLabel::addSymbol(const QString& symbol, int fromTwips, int toTwips, Qt::Alignment alignment)
{
    symbols_.append({symbol, fromTwips, toTwips, alignment});
    setText(text().isEmpty() ? symbol : text() + u' ' + symbol);
}

void FormulaLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    for (const Symbol& symbol : symbols_) {
        // Text may run past its span, because TextDontClip lets a wide symbol spill into the next
        // gap.
        const QRect span(fromTwips(symbol.from), 0, fromTwips(symbol.to) - fromTwips(symbol.from), height());
        painter.drawText(span, static_cast<int>(symbol.alignment | Qt::AlignVCenter) | Qt::TextDontClip, symbol.text);
    }
}

} // namespace vellacor
