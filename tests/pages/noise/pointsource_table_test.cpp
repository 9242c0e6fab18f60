// The sound fields of the point-source page and the constant each takes off,
// row by row against tests/data/soundfields.tsv, which scripts/table-rows.py
// copied from the table's text (its first line gives the call).

#include "noise/pointsource.h"
#include "tablecelltexts.h"

#include <gtest/gtest.h>

using namespace vellacor;
using namespace vellacor::test;

// Named after the file, so that its local names stay apart in a unity batch.
namespace pointsource_table_test {
namespace {

TEST(PointSourceTable, EverySoundFieldTakesOffTheConstantOfTheTable)
{
    // The fields in the table's order, as the field list holds them.
    forEachTableRow(QStringLiteral("soundfields"), std::size(soundFields), 2,
                    [](qsizetype n, const QStringList& cells) {
                        const QString label = rowLabel(n, quotedText(cells[0]));
                        if (const SoundField* field = entryAt(soundFields, QString::number(n - 1), label)) {
                            expectCell(label, "sound field", field->name, quotedText(cells[0]));
                            expectCell(label, "C", field->constant, cells[1]);
                        }
                    });
}

} // namespace
} // namespace pointsource_table_test
