// The limits of every standard class at every monitoring location, row by
// row against a second copy of them, tests/data/waterqualitylimits.tsv, typed
// apart from the program's table (its first line says what it holds).

#include "tablecells.h"
#include "water/waterqualityindex.h"

#include <gtest/gtest.h>

#include <iterator>

using namespace vellacor;
using namespace vellacor::test;

// Named after the file, so that its local names stay apart in a unity batch.
namespace waterqualitylimits_table_test {
namespace {

TEST(WaterQualityLimitsTable, EveryLocationAndClassHasTheLimitsTheTableGives)
{
    // One row a class of each class list; the river, the lakes and the estuary share one list.
    qsizetype classesListed[std::size(monitoringLocations)] = {};
    forEachTableRow(u"waterqualitylimits", qsizetype(std::size(surfaceWaterClasses) + std::size(seawaterClasses)), 5, 1,
                    [&classesListed](const TableRow& row, const QStringList& cells) {
                        for (const int location : row.positions(cells[0])) {
                            const TableRow at = row.part(QStringLiteral("location %1").arg(location));
                            if (location >= qsizetype(std::size(monitoringLocations))) {
                                at.fail("no such location");
                                continue;
                            }
                            // The class list and the row the class click takes for that location.
                            const WaterQualityClass* chosen = at.entryAt(waterQualityClasses(location), cells[1]);
                            if (!chosen)
                                continue;
                            ++classesListed[location];
                            at.expectText("class", chosen->entry, quotedText(cells[1]));
                            at.expectFigure("pH lower limit", chosen->limits.pHLowerLimit, cells[2]);
                            at.expectFigure("pH upper limit", chosen->limits.pHUpperLimit, cells[3]);
                            at.expectFigure("dissolved oxygen limit", chosen->limits.dissolvedOxygenLimit, cells[4]);
                        }
                    });
    for (int location = 0; location < int(std::size(monitoringLocations)); ++location)
        EXPECT_EQ(classesListed[location], qsizetype(waterQualityClasses(location).size())) << "location " << location;
}

} // namespace
} // namespace waterqualitylimits_table_test
