#include "formulalabel.h"

#include <QFontMetrics>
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

QList<FormulaLabel::DrawnSymbol> FormulaLabel::drawnSymbols() const
{
    QList<DrawnSymbol> drawn;
    for (const Symbol& symbol : symbols_) {
        const QRect span(fromTwips(symbol.from), 0, fromTwips(symbol.to) - fromTwips(symbol.from), height());
        // A font wider than the one the page was drawn for would push a symbol
        // under the next box; such a symbol is drawn smaller instead.
        QFont symbolFont = font();
        while (QFontMetrics(symbolFont).horizontalAdvance(symbol.text) > span.width() && symbolFont.pointSizeF() > 6)
            symbolFont.setPointSizeF(symbolFont.pointSizeF() - 0.5);
        drawn.append({symbol.text, span, symbol.alignment | Qt::AlignVCenter, symbolFont});
    }
    return drawn;
}

void FormulaLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    for (const DrawnSymbol& symbol : drawnSymbols()) {
        painter.setFont(symbol.font);
        painter.drawText(symbol.span, static_cast<int>(symbol.alignment), symbol.text);
    }
}

} // namespace vellacor
