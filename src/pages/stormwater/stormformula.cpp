/*
 * Places the "(", "+" and ")" of (t + b) in the gaps around the t and b boxes, which are 1455
 * twips wide: the box at 195 ends at 1650 and the box at 1995 ends at 3450.
 */
#include "stormformula.h"

namespace vellacor {

void addDenominatorSymbols(FormulaLabel* label)
{
    label->addSymbol(QStringLiteral("("), 0, 195);
    label->addSymbol(QStringLiteral("+"), 1650, 1995);
    label->addSymbol(QStringLiteral(")"), 3450, 3675);
}

} // namespace vellacor
