#pragma once

#include "resultrows.h"

#include <QString>

namespace vellacor {

// 10·lg(r ÷ r0), the divergence of an infinite line source: the quotient
// first, then (ln q × 10) ÷ ln 10.
double divergenceLine(double r, double r0);

// The level at r from the level at r0, both on the perpendicular bisector of
// a finite line source of length l0.
double finiteLineLevel(double r0, double r, double level, double length);
// The level at r from the sound power level of a finite line source.
double finiteLinePowerLevel(double r, double powerLevel, double length);

// Which formula the page runs: the chosen kind and, for the finite kind, the basis.
enum class LineSourcePath { Infinite, FinitePressure, FinitePower };

// What the page's controls show, read when it recomputes.
struct LineSourceInput {
    LineSourcePath path = LineSourcePath::Infinite;
    QString kindCaption;
    QString kindEntry;
    QString referenceCaption;
    QString referenceText; // r0
    QString distanceCaption;
    QString distanceText; // r
    QString levelCaption;
    QString levelText; // L or Lw
    QString lengthCaption;
    QString lengthText; // l0
};

// The rows of the results list. The infinite path is silent on an empty box
// and warns of a figure that is not a positive number; the finite paths warn
// of an empty box and are silent on such a figure. A level that leaves the
// range of a double fails as such a figure does.
ResultRows lineSourceRows(const LineSourceInput& input);

} // namespace vellacor
