// The evaporation loss coefficient at the six table temperatures, row by row
// against tests/data/evaporationcoefficients.tsv, which scripts/table-rows.py
// copied from the table's text (its first line gives the call).

#include "tablecells.h"
#include "water/coolingwater.h"

#include <gtest/gtest.h>

#include <iterator>

using namespace vellacor;
using namespace vellacor::test;

// Named after the file, so that its local names stay apart in a unity batch.
namespace evaporationcoefficient_table_test {
namespace {

TEST(EvaporationCoefficientTable, EveryTemperatureHasTheCoefficientTheTableGives)
{
    forEachTableRow(QStringLiteral("evaporationcoefficients"), qsizetype(std::size(EvaporationCoefficientTable)), 2,
                    [](qsizetype number, const QStringList& cells) {
                        const QString row = QStringLiteral("row %1 (%2 ℃)").arg(number).arg(cells[0]);
                        const EvaporationPoint& point = EvaporationCoefficientTable[number - 1];
                        expectCell(row, "temperature", point.temperature, cells[0]);
                        expectCell(row, "coefficient", point.coefficient, cells[1]);
                        // And what the recompute reads at that temperature.
                        expectCell(row, "coefficient read", evaporationLossCoefficient(cells[0].toDouble()), cells[1]);
                    });
}

} // namespace
} // namespace evaporationcoefficient_table_test
