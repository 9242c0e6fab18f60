// The size classes of a catering unit by its standard burner heads, row by
// row against a second copy of them, tests/data/cateringscales.tsv, typed
// apart from the program's table (its first line says what it holds).

#include "air/cookingfume.h"
#include "tablecells.h"

#include <gtest/gtest.h>

using namespace vellacor;
using namespace vellacor::test;

// Named after the file, so that its local names stay apart in a unity batch.
namespace cookingfume_table_test {
namespace {

TEST(CookingFumeTable, EverySizeClassHasTheHeadsAndLinesOfTheTable)
{
    const qsizetype scales = qsizetype(std::size(cateringScales));
    forEachProgramRow(u"cateringscales", cateringScales, 3, 0,
                      [scales](const TableRow& row, const QStringList& cells, const CateringScale& scale) {
                          // 1 ≤ n < 3: a class runs from its own heads to those of the next; the last has no end.
                          QList<double> heads = {scale.fromHeads};
                          if (row.index() + 1 < scales)
                              heads.append(cateringScales[row.index() + 1].fromHeads);
                          row.expectFigures("heads", heads, cells[0]);
                          row.expectText("class line", scale.classLine, quotedText(cells[1]));
                          row.expectText("advice line", scale.adviceLine, quotedText(cells[2]));
                      });
}

} // namespace
} // namespace cookingfume_table_test
