#pragma once

#include "twips.h"

#include <QLabel>
#include <QList>

namespace vellacor {

// One label of a formula drawn on a page: its symbols stand at fixed places
// (in twips from the label's left edge) in the gaps the input boxes leave, so
// that the boxes read as the terms of the formula. text() gives the symbols
// in order, joined by blanks.
class FormulaLabel : public QLabel {
    Q_OBJECT
public:
    explicit FormulaLabel(QWidget* parent = nullptr);

    // A symbol drawn in the span [from, to) of the label, aligned left, right or centred there.
    void addSymbol(const QString& symbol, int fromTwips, int toTwips, Qt::Alignment alignment = Qt::AlignHCenter);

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

// The input box of one term of a drawn storm formula.
inline constexpr int formulaBoxWidth = 1455;
inline constexpr int formulaBoxHeight = 315;
constexpr Twips formulaBox(int x, int y) { return {x, y, formulaBoxWidth, formulaBoxHeight}; }

// The "(", "+" and ")" of the denominator (t + b) of the storm formulas,
// around the boxes of t and b that stand 195 and 1995 twips from the label's left.
void addDenominatorSymbols(FormulaLabel* label);

} // namespace vellacor
