// The reference oxygen contents, the glass products with their reference
// exhaust volumes and the industries' first notes, row by row against
// tests/data/referenceoxygen.tsv, glassproducts.tsv and
// combustionindustries.tsv, which scripts/table-rows.py copied from the
// tables' text (the first line of each file gives the call).

#include "air/referenceconcentration.h"
#include "tablecelltexts.h"

#include <gtest/gtest.h>

using namespace vellacor;
using namespace vellacor::test;

// Named after the file, so that its local names stay apart in a unity batch.
namespace referenceconcentration_table_test {
namespace {

TEST(ReferenceConcentrationTable, EveryEquipmentHasTheReferenceOxygenOfTheTable)
{
    // 0 "火电厂", 0 "燃煤锅炉", then 6 (% O2), or the product list for the exhaust-volume basis.
    forEachTableRow(
        QStringLiteral("referenceoxygen"), ReferenceOxygenTable.size(), 3, [](qsizetype n, const QStringList& cells) {
            const QString label = rowLabel(n, quotedText(cells[0]) + u' ' + quotedText(cells[1]));
            const CombustionIndustry* industry = entryAt(combustionIndustries, cells[0], label);
            const int position = leadingNumber(cells[0]), equipment = leadingNumber(cells[1]);
            // Through the lookups the equipment list and its click use.
            const ReferenceOxygen* row = referenceOxygen(position, equipment);
            if (!industry || !row) {
                ADD_FAILURE() << label.toStdString() << ": no equipment at position " << equipment;
                return;
            }
            expectCell(label, "industry", industry->name, quotedText(cells[0]));
            expectCell(label, "equipment", combustionEquipment(position).value(equipment), quotedText(cells[1]));
            expectCell(label, "equipment of the row", row->equipment, quotedText(cells[1]));
            const bool byProduct = cells[2].startsWith(u"by the product");
            const ReferenceBasis basis = byProduct ? ReferenceBasis::ExhaustVolume : ReferenceBasis::Oxygen;
            if (row->basis != basis || referenceBasis(position, equipment) != basis)
                ADD_FAILURE() << label.toStdString() << ": another basis than the table's " << cells[2].toStdString();
            if (!byProduct)
                expectCell(label, "reference oxygen", row->oxygen, cells[2].section(u' ', 0, 0));
        });
}

TEST(ReferenceConcentrationTable, EveryGlassProductHasTheReferenceExhaustOfTheTable)
{
    forEachTableRow(QStringLiteral("glassproducts"), glassProducts.size(), 3,
                    [](qsizetype n, const QStringList& cells) {
                        const QString label = rowLabel(n, quotedText(cells[1]));
                        if (const GlassProduct* product = entryAt(glassProducts, cells[0], label)) {
                            expectCell(label, "product", product->name, quotedText(cells[1]));
                            expectCell(label, "reference exhaust volume", product->referenceExhaustVolume, cells[2]);
                        }
                    });
}

TEST(ReferenceConcentrationTable, EveryIndustryNamesTheStandardOfTheTable)
{
    forEachTableRow(QStringLiteral("combustionindustries"), combustionIndustries.size(), 2,
                    [](qsizetype n, const QStringList& cells) {
                        const QString label = rowLabel(n, quotedText(cells[0]));
                        // The industries in the table's order, as the industry list holds them.
                        if (const CombustionIndustry* industry =
                                entryAt(combustionIndustries, QString::number(n - 1), label)) {
                            expectCell(label, "industry", industry->name, quotedText(cells[0]));
                            expectCell(label, "note 1", industry->note, quotedText(cells[1]));
                        }
                    });
}

} // namespace
} // namespace referenceconcentration_table_test
