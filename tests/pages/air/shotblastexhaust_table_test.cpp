// The room-type and cleaning-object coefficients of the shot-blasting room,
// row by row against second copies of them, tests/data/shotblastroomtypes.tsv
// and shotblastcleaningobjects.tsv, typed apart from the program's tables
// (the first line of each says what it holds).

#include "air/shotblastexhaust.h"
#include "tablecells.h"

#include <gtest/gtest.h>

using namespace vellacor;
using namespace vellacor::test;

// Named after the file, so that its local names stay apart in a unity batch.
namespace shotblastexhaust_table_test {
namespace {

TEST(ShotBlastExhaustTable, EveryRoomTypeHasTheCoefficientRangeOfTheTable)
{
    // 0, "台车式、转台式", 2.5, 3.5
    forEachTableRow(u"shotblastroomtypes", RoomTypeCoefficientTable.size(), 4, 1,
                    [](const TableRow& row, const QStringList& cells) {
                        if (const RoomTypeCoefficient* room = row.entryAt(RoomTypeCoefficientTable, cells[0])) {
                            row.expectText("room type", room->name, quotedText(cells[1]));
                            row.expectFigure("low coefficient", room->low, cells[2]);
                            row.expectFigure("high coefficient", room->high, cells[3]);
                        }
                    });
}

TEST(ShotBlastExhaustTable, EveryCleaningObjectHasTheCoefficientOfTheTable)
{
    forEachTableRow(u"shotblastcleaningobjects", CleaningObjectCoefficientTable.size(), 3, 1,
                    [](const TableRow& row, const QStringList& cells) {
                        if (const CleaningObjectCoefficient* object =
                                row.entryAt(CleaningObjectCoefficientTable, cells[0])) {
                            row.expectText("cleaning object", object->name, quotedText(cells[1]));
                            row.expectFigure("coefficient", object->coefficient, cells[2]);
                        }
                    });
}

} // namespace
} // namespace shotblastexhaust_table_test
