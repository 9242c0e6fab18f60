#pragma once

// Plain figures for a page's boxes, found by trying them: what the benchmarks
// type against and the sweep fills a page with, where the same figure in
// every box would fail a page's own gates (an order of heights, shares that
// add up to a whole).

#include <QList>
#include <QStringView>

#include <vector>

class QLineEdit;

namespace vellacor {

class CalculatorPage;

// A figure a page computes with in one of its boxes, where the same plain
// figure in every box fails the page's gates (an order of heights, shares
// that make a whole): the box's name and its text. Only the benchmarks and
// the tests read them.
struct TypicalFigure {
    const char* box;
    QStringView figure;
};
using TypicalFigures = std::vector<TypicalFigure>;

// The page's text boxes the user can type into now, in the order the focus
// chain visits them.
QList<QLineEdit*> inputsInTabOrder(CalculatorPage& page);

// Fills the text boxes with plain figures that make the page list the most,
// so that it shows a full set of results rather than a warning: every box
// first gets a figure (a page may list nothing until all are filled), the
// page's typical figures are written in their order, then each other box in
// turn keeps the figure that lists the most without a warning, else the
// most, with the others as they stand, twice over, since writing one box may
// rewrite another.
void fillWithListingFigures(CalculatorPage& page, const TypicalFigures& typical = {});

} // namespace vellacor
