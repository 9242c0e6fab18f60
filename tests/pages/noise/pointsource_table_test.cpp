// The sound fields of the point-source page and the constant each takes off,
// row by row against a second copy of them, tests/data/soundfields.tsv, typed
// apart from the program's table (its first line says what it holds).

#include "noise/pointsource.h"
#include "tablecells.h"

#include <gtest/gtest.h>

using namespace vellacor;
using namespace vellacor::test;

// Named after the file, so that its local names stay apart in a unity batch.
namespace pointsource_table_test {
namespace {

TEST(PointSourceTable, EverySoundFieldTakesOffTheConstantOfTheTable)
{
    // The fields in the table's order, as the field list holds them.
    forEachProgramRow(u"soundfields", soundFields, 2, 0,
                      [](const TableRow& row, const QStringList& cells, const SoundField& field) {
                          row.expectText("sound field", field.name, quotedText(cells[0]));
                          row.expectFigure("C", field.constant, cells[1]);
                      });
}

} // namespace
} // namespace pointsource_table_test
