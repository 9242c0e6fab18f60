#pragma once

#include "twips.h"

#include <QFont>
#include <QLabel>
#include <QList>

namespace vellacor {

// A label whose symbols stand at fixed places (in twips from the label's
// left edge) in the gaps the input boxes over it leave, whatever the widths
// of the face: so the boxes read as the terms of a formula, and a unit or a
// sign keeps its place beside its box. text() gives the symbols in order,
// joined by blanks, unless the page writes a caption of its own.
class FormulaLabel : public QLabel {
    Q_OBJECT
public:
    explicit FormulaLabel(QWidget* parent = nullptr);

    // A symbol drawn in the span [from, to) of the label, aligned left, right or centred there.
    void addSymbol(const QString& symbol, int fromTwips, int toTwips, Qt::Alignment alignment = Qt::AlignHCenter);

    // A symbol as the label draws it: in its span, aligned there, in the label's font or a smaller one.
    struct DrawnSymbol {
        QString text;
        QRect span;
        Qt::Alignment alignment;
        QFont font;
    };
    QList<DrawnSymbol> drawnSymbols() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Symbol {
        QString text;
        int from;
        int to;
        Qt::Alignment alignment;
    };
    QList<Symbol> symbols_;
};

} // namespace vellacor
