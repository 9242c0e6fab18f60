// The limits of every standard class at every monitoring location, row by
// row against tests/data/waterqualitylimits.tsv, which scripts/table-rows.py
// copied from the table's text (its first line gives the call).

#include "tablecells.h"
#include "tabletexts.h"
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
    forEachTableRow(
        QStringLiteral("waterqualitylimits"), qsizetype(std::size(surfaceWaterClasses) + std::size(seawaterClasses)), 5,
        [&classesListed](qsizetype number, const QStringList& cells) {
            const int standard = leadingNumber(cells[1]);
            for (const QString& at : cells[0].split(QStringLiteral(", "))) {
                const int location = at.toInt();
                const QString row =
                    QStringLiteral("row %1 (location %2, %3)").arg(number).arg(location).arg(quotedText(cells[1]));
                // The class list and the row the class click takes for that location.
                const WaterQualityClass* chosen = location >= 0 && location < qsizetype(std::size(monitoringLocations))
                                                      ? tableRow(waterQualityClasses(location), standard)
                                                      : nullptr;
                if (!chosen) {
                    ADD_FAILURE() << row.toStdString() << ": no class at " << standard;
                    continue;
                }
                ++classesListed[location];
                expectCell(row, "class", chosen->entry, quotedText(cells[1]));
                expectCell(row, "pH lower limit", chosen->limits.pHLowerLimit, cells[2]);
                expectCell(row, "pH upper limit", chosen->limits.pHUpperLimit, cells[3]);
                expectCell(row, "dissolved oxygen limit", chosen->limits.dissolvedOxygenLimit, cells[4]);
            }
        });
    for (int location = 0; location < int(std::size(monitoringLocations)); ++location)
        EXPECT_EQ(classesListed[location], qsizetype(waterQualityClasses(location).size())) << "location " << location;
}

} // namespace
} // namespace waterqualitylimits_table_test
