#pragma once

// The drawn storm formulas of the two storm-intensity pages: the boxes that
// stand for their terms and the symbols between them.

#include "formulalabel.h"
#include "twips.h"

namespace vellacor {

// The input box of one term of a drawn storm formula.
inline constexpr int formulaBoxWidth = 1455;
inline constexpr int formulaBoxHeight = 315;
constexpr Twips formulaBox(int x, int y) { return {x, y, formulaBoxWidth, formulaBoxHeight}; }

// The "(", "+" and ")" of the denominator (t + b) of the storm formulas,
// around the boxes of t and b that stand 195 and 1995 twips from the label's left.
void addDenominatorSymbols(FormulaLabel* label);

} // namespace vellacor
