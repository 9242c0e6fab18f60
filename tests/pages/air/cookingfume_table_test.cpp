// The size classes of a catering unit by its standard burner heads, row by
// row against tests/data/cateringscales.tsv, which scripts/table-rows.py
// copied from the table's text (its first line gives the call).

#include "air/cookingfume.h"
#include "tablecelltexts.h"

#include <gtest/gtest.h>

using namespace vellacor;
using namespace vellacor::test;

// Named after the file, so that its local names stay apart in a unity batch.
namespace cookingfume_table_test {
namespace {

TEST(CookingFumeTable, EverySizeClassHasTheHeadsAndLinesOfTheTable)
{
    const qsizetype scales = qsizetype(std::size(cateringScales));
    forEachTableRow(QStringLiteral("cateringscales"), scales, 3, [scales](qsizetype n, const QStringList& cells) {
        const QString label = rowLabel(n, cells[0]);
        const CateringScale& scale = cateringScales[n - 1];
        // 1 ≤ n < 3: a class runs from its own heads to those of the next; the last has no end.
        QList<double> heads = {scale.fromHeads};
        if (n < scales)
            heads.append(cateringScales[n].fromHeads);
        expectFigures(label, "heads", heads, cells[0]);
        expectCell(label, "class line", scale.classLine, quotedText(cells[1]));
        expectCell(label, "advice line", scale.adviceLine, quotedText(cells[2]));
    });
}

} // namespace
} // namespace cookingfume_table_test
