// The weight of one container of every kind and size, row by row against a
// second copy of them, tests/data/containerweights.tsv, typed apart from the
// program's table (its first line says what it holds).

#include "solidwaste/containerweight.h"
#include "tablecells.h"

#include <gtest/gtest.h>

#include <string>

using namespace vellacor;
using namespace vellacor::test;

// Named after the file, so that its local names stay apart in a unity batch.
namespace containerweight_table_test {
namespace {

TEST(ContainerWeightTable, EveryKindAndSizeWeighsWhatTheTableGives)
{
    const QStringList kinds = containerKinds();
    // Kind and size cells: 0 "铁桶", 0, "1.2 L 以下".
    const auto kindAndSize = [](const QStringList& cells) {
        return quotedText(cells[0]) + u' ' + quotedText(cells[2]);
    };
    forEachTableRow(u"containerweights", qsizetype(containerWeights.size()), 4, kindAndSize,
                    [&kinds](const TableRow& row, const QStringList& cells) {
                        const int kind = positionOf(cells[0]);
                        const int size = positionOf(cells[1]);
                        const QString kindText = quotedText(cells[0]), sizeText = quotedText(cells[2]);
                        // Through the lookups the kind and size lists and their click use.
                        const ContainerWeight* weight = containerWeight(kind, size);
                        if (!weight) {
                            row.fail("no row of kind " + std::to_string(kind) + " and size " + std::to_string(size));
                            return;
                        }
                        row.expectText("kind", kinds.value(kind), kindText);
                        row.expectText("kind of the row", weight->kindText, kindText);
                        row.expectText("size", containerSizes(kind).value(size), sizeText);
                        row.expectText("size of the row", weight->sizeText, sizeText);
                        row.expectFigure("weight", weight->weight, cells[3]);
                    });
}

} // namespace
} // namespace containerweight_table_test
