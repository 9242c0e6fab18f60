#pragma once

#include "labeledbox.h"
#include "resultrows.h"

#include <QString>

namespace vellacor {

// The unit of a product's mass fractions.
enum class FractionUnit { GramPerGram, Percent };

// The VOC content in g/L once the exempt substances are deducted:
// ((w − e) × ρ) × 1000 for fractions in g/g, × 10 for fractions in %, the
// difference first. Nothing deducted is e = 0. It tests nothing itself.
double exemptDeductedVocContent(double voc, double exempt, double density, FractionUnit unit);

// What the adhesive page shows: its category (position 0 溶剂型, 1 水基型)
// and its boxes with their labels.
struct AdhesiveVocInput {
    int category = 0;
    QString categoryCaption;
    QString categoryEntry;
    LabeledBox voc, exempt, density;
};

// The rows of the adhesive page, its category row ending as given: none while
// the VOC fraction or the density is empty, the warning for a value that
// fails, else the echo and the content. The exempt box counts under 溶剂型
// only, and only when it holds text (blanks too).
ResultRows adhesiveVocRows(const AdhesiveVocInput& input, End categoryEnd = End::BareSemicolon);

// What the cleaning-agent page shows.
struct CleaningAgentVocInput {
    LabeledBox voc, exempt, density;
};

// The rows of the cleaning-agent page, as the adhesive page's with fractions
// in % and without a category.
ResultRows cleaningAgentVocRows(const CleaningAgentVocInput& input);

} // namespace vellacor
