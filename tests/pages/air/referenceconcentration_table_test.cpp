// The reference oxygen contents, the glass products with their reference
// exhaust volumes and the industries' first notes, row by row against second
// copies of them, tests/data/referenceoxygen.tsv, glassproducts.tsv and
// combustionindustries.tsv, typed apart from the program's tables (the first
// line of each says what it holds).

#include "air/referenceconcentration.h"
#include "tablecells.h"

#include <gtest/gtest.h>

#include <string>

using namespace vellacor;
using namespace vellacor::test;

// Named after the file, so that its local names stay apart in a unity batch.
namespace referenceconcentration_table_test {
namespace {

TEST(ReferenceConcentrationTable, EveryEquipmentHasTheReferenceOxygenOfTheTable)
{
    // 0 "火电厂", 0 "燃煤锅炉", then 6 (% O2), or the product list for the exhaust-volume basis.
    const auto industryAndEquipment = [](const QStringList& cells) {
        return quotedText(cells[0]) + u' ' + quotedText(cells[1]);
    };
    forEachTableRow(u"referenceoxygen", ReferenceOxygenTable.size(), 3, industryAndEquipment,
                    [](const TableRow& row, const QStringList& cells) {
                        const CombustionIndustry* industry = row.entryAt(combustionIndustries, cells[0]);
                        const int position = positionOf(cells[0]), equipment = positionOf(cells[1]);
                        // Through the lookups the equipment list and its click use.
                        const ReferenceOxygen* reference = referenceOxygen(position, equipment);
                        if (!industry || !reference) {
                            row.fail("no equipment at position " + std::to_string(equipment));
                            return;
                        }
                        row.expectText("industry", industry->name, quotedText(cells[0]));
                        row.expectText("equipment", combustionEquipment(position).value(equipment),
                                       quotedText(cells[1]));
                        row.expectText("equipment of the row", reference->equipment, quotedText(cells[1]));
                        const bool byProduct = cells[2].startsWith(u"by the product");
                        const ReferenceBasis basis = byProduct ? ReferenceBasis::ExhaustVolume : ReferenceBasis::Oxygen;
                        if (reference->basis != basis || referenceBasis(position, equipment) != basis)
                            row.fail("another basis than the table's " + cells[2].toStdString());
                        // 6 (% O2)
                        if (!byProduct)
                            row.expectFigure("reference oxygen", reference->oxygen, firstWord(cells[2]));
                    });
}

TEST(ReferenceConcentrationTable, EveryGlassProductHasTheReferenceExhaustOfTheTable)
{
    forEachTableRow(u"glassproducts", glassProducts.size(), 3, 1, [](const TableRow& row, const QStringList& cells) {
        if (const GlassProduct* product = row.entryAt(glassProducts, cells[0])) {
            row.expectText("product", product->name, quotedText(cells[1]));
            row.expectFigure("reference exhaust volume", product->referenceExhaustVolume, cells[2]);
        }
    });
}

TEST(ReferenceConcentrationTable, EveryIndustryNamesTheStandardOfTheTable)
{
    // The industries in the table's order, as the industry list holds them.
    forEachProgramRow(u"combustionindustries", combustionIndustries, 2, 0,
                      [](const TableRow& row, const QStringList& cells, const CombustionIndustry& industry) {
                          row.expectText("industry", industry.name, quotedText(cells[0]));
                          row.expectText("note 1", industry.note, quotedText(cells[1]));
                      });
}

} // namespace
} // namespace referenceconcentration_table_test
