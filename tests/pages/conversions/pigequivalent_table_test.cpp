// The livestock factors against a second copy of their table in tests/data,
// typed apart from the program's (its first line says what it holds).

#include "conversions/pigequivalent.h"
#include "tablecells.h"

#include <gtest/gtest.h>

#include <string>

using namespace vellacor;
using namespace vellacor::test;

// Named after the file, so that its local names stay apart in a unity batch.
namespace pigequivalent_table_test {
namespace {

// The content share of a cell: a factor, or "none: content equals excretion".
double contentShare(const QString& cell) { return cell.startsWith(u"none") ? 1.0 : cellFigure(cell); }

// The figures through pigEquivalent, which the page computes with: the pig
// equivalents by the table's formula of the count, the contents by its shares.
TEST(PigEquivalentTables, LivestockFactorsMatchTheirCopy)
{
    forEachProgramRow(
        u"livestock-factors", livestockFactors, 7, 1,
        [](const TableRow& row, const QStringList& cells, const LivestockFactor& kind) {
            row.expectIndex(cells[0]);
            row.expectText("kind", kind.kind, cells[1]);
            // "100 (one head, one pig equivalent)".
            row.expectFigure("heads for 100 pig equivalents", kind.headsFor100, cells[2]);
            row.expectText("unit word", kind.unitWord, cells[4]);
            for (const double count : {1.0, 7.0, 2.5, 12345.0}) {
                const PigEquivalent e = pigEquivalent(kind, count);
                const std::string of = " of " + exactText(count);
                // "Q itself" for the pig, "Q ÷ 15 × 100" for the others.
                const double pigEquivalents =
                    cells[3] == u"Q itself" ? count : formulaValue(cells[3], {{QStringLiteral("Q"), count}});
                row.expectValue("pig equivalents" + of, e.pigEquivalents, pigEquivalents);
                row.expectValue("nitrogen content" + of, e.nitrogenContent, e.nitrogen * contentShare(cells[5]));
                row.expectValue("phosphorus content" + of, e.phosphorusContent, e.phosphorus * contentShare(cells[6]));
            }
        });
}

} // namespace
} // namespace pigequivalent_table_test
