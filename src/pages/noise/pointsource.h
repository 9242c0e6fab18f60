#pragma once

#include "resultrows.h"

#include <QString>
#include <QStringView>

namespace vellacor {

// 20·lg(r ÷ r0), the divergence of a point source between two distances: the
// quotient first, then (ln q × 20) ÷ ln 10. The power ways use it with r0 = 1.
double divergencePoint(double r, double r0);

// The sound fields of the power ways and the constant C each takes off.
struct SoundField {
    QStringView name;
    double constant;
};
inline constexpr SoundField soundFields[] = {
    {u"自由声场", 11},
    {u"半自由声场", 8},
};

// Which formula the page runs: from the level at a reference distance, from
// the power level of a non-directional source, or of a directional one.
enum class PointSourcePath { Pressure, Power, Directional };

// What the page's controls show, read when it recomputes.
struct PointSourceInput {
    PointSourcePath path = PointSourcePath::Pressure;
    bool aWeighted = false; // the A-weighted power way
    QString sourceCaption;
    QString sourceEntry;
    QString fieldCaption;
    int fieldIndex = -1; // the chosen sound field, a row of soundFields
    QString referenceCaption;
    QString referenceText; // r0
    QString distanceCaption;
    QString distanceText; // r
    QString levelCaption;
    QString levelText; // L(r0) or Lw
    QString ratioText; // Rθ
};

// The rows of the results list: none while a box the path reads is empty;
// the warning for a figure that is not a positive number or a level that
// leaves the range of a double.
ResultRows pointSourceRows(const PointSourceInput& input);

} // namespace vellacor
