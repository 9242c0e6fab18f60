// The weight of one container of every kind and size, row by row against
// tests/data/containerweights.tsv, which scripts/table-rows.py copied from
// the table's text (its first line gives the call).

#include "solidwaste/containerweight.h"
#include "tablecells.h"

#include <gtest/gtest.h>

using namespace vellacor;
using namespace vellacor::test;

// Named after the file, so that its local names stay apart in a unity batch.
namespace containerweight_table_test {
namespace {

TEST(ContainerWeightTable, EveryKindAndSizeWeighsWhatTheTableGives)
{
    const QStringList kinds = containerKinds();
    forEachTableRow(QStringLiteral("containerweights"), qsizetype(containerWeights.size()), 4,
                    [&kinds](qsizetype number, const QStringList& cells) {
                        // Kind and size cells: 0 "铁桶", 0, "1.2 L 以下".
                        const int kind = leadingNumber(cells[0]);
                        const int size = cells[1].toInt();
                        const QString kindText = quotedText(cells[0]), sizeText = quotedText(cells[2]);
                        const QString row = QStringLiteral("row %1 (%2 %3)").arg(number).arg(kindText, sizeText);
                        // Through the lookups the kind and size lists and their click use.
                        const ContainerWeight* weight = containerWeight(kind, size);
                        if (!weight) {
                            ADD_FAILURE() << row.toStdString() << ": no row of kind " << kind << " and size " << size;
                            return;
                        }
                        expectCell(row, "kind", kinds.value(kind), kindText);
                        expectCell(row, "kind of the row", weight->kindText, kindText);
                        expectCell(row, "size", containerSizes(kind).value(size), sizeText);
                        expectCell(row, "size of the row", weight->sizeText, sizeText);
                        expectCell(row, "weight", weight->weight, cells[3]);
                    });
}

} // namespace
} // namespace containerweight_table_test
