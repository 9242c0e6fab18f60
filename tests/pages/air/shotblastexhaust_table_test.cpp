// The room-type and cleaning-object coefficients of the shot-blasting room,
// row by row against tests/data/shotblastroomtypes.tsv and
// shotblastcleaningobjects.tsv, which scripts/table-rows.py copied from the
// tables' text (the first line of each file gives the call).

#include "air/shotblastexhaust.h"
#include "tablecelltexts.h"

#include <gtest/gtest.h>

using namespace vellacor;
using namespace vellacor::test;

// Named after the file, so that its local names stay apart in a unity batch.
namespace shotblastexhaust_table_test {
namespace {

TEST(ShotBlastExhaustTable, EveryRoomTypeHasTheCoefficientRangeOfTheTable)
{
    // 0, "台车式、转台式", 2.5, 3.5
    forEachTableRow(QStringLiteral("shotblastroomtypes"), RoomTypeCoefficientTable.size(), 4,
                    [](qsizetype n, const QStringList& cells) {
                        const QString label = rowLabel(n, quotedText(cells[1]));
                        if (const RoomTypeCoefficient* row = entryAt(RoomTypeCoefficientTable, cells[0], label)) {
                            expectCell(label, "room type", row->name, quotedText(cells[1]));
                            expectCell(label, "low coefficient", row->low, cells[2]);
                            expectCell(label, "high coefficient", row->high, cells[3]);
                        }
                    });
}

TEST(ShotBlastExhaustTable, EveryCleaningObjectHasTheCoefficientOfTheTable)
{
    forEachTableRow(QStringLiteral("shotblastcleaningobjects"), CleaningObjectCoefficientTable.size(), 3,
                    [](qsizetype n, const QStringList& cells) {
                        const QString label = rowLabel(n, quotedText(cells[1]));
                        if (const CleaningObjectCoefficient* row =
                                entryAt(CleaningObjectCoefficientTable, cells[0], label)) {
                            expectCell(label, "cleaning object", row->name, quotedText(cells[1]));
                            expectCell(label, "coefficient", row->coefficient, cells[2]);
                        }
                    });
}

} // namespace
} // namespace shotblastexhaust_table_test
