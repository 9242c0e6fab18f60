#pragma once

// What the coating VOC pages share: the mix formula, the density of water it
// deducts with, and the row texts every coating page writes the same way.

#include "labeledbox.h"
#include "resultrows.h"

#include <QString>
#include <QStringView>

#include <initializer_list>
#include <optional>
#include <span>

namespace vellacor {

// One ingredient of a coating mix: component one or two of a waterborne
// coating; the coating, its solvent or its hardener of a solventborne one.
struct CoatingComponent {
    double voc = 0.0;     // VOC mass fraction, %
    double water = 0.0;   // water mass fraction, %; read only when water is deducted
    double density = 0.0; // g/mL at 23 ℃
    double part = 0.0;    // volume-ratio part; read only for a mix
};

// The density of water at 23 ℃, g/mL, by which a mix's water mass becomes its volume.
inline constexpr double waterDensity23C = 0.997537;

enum class WaterDeduction { Deducted, NotDeducted };

// The VOC content in g/L of one to three ingredients, given in the page's
// order (the base ingredient first), unrounded. Every sum takes the second
// ingredient's term, then the first's, then the third's; the water term is
// divided by 100 and then by the water density, two divisions, and the
// quotient is multiplied by 10 last. A single ingredient has no volume part.
// Empty when water is deducted and the water takes the whole volume of the mix
// or more (the denominator 0 or below; nothing is divided then), and when the
// content is beyond the range of a double.
std::optional<double> mixVocContent(std::span<const CoatingComponent> ingredients, WaterDeduction deduction);

namespace coatingtext {
// The one-row warning of the coating pages: heading and message in a single row.
inline const QString warningRow = QStringLiteral("〔警告〕请核实参数后重新输入。");
// Closes the echo of every result that deducts water.
inline const QString waterDensityRow = QStringLiteral("水的密度取值：0.997537 g/mL（23℃）。");
} // namespace coatingtext

// The notes of a coating page: its own first note, then the unit conversion
// and the rounding notes every coating page shares.
QString coatingNotes(QStringView firstNote);

// A coating page's result row: its caption, the content as a whole number of g/L, " g/L。".
QString coatingResultRow(QStringView caption, double content);

// The ratio row of a mix: the caption, then the parts joined by their
// separators with no blanks, then the ending.
QString volumeRatioRow(QStringView caption, std::initializer_list<QStringView> partsAndSeparators, End end);

} // namespace vellacor
