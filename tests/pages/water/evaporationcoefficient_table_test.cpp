// The evaporation loss coefficient at the six table temperatures, row by row
// against a second copy of the table, tests/data/evaporationcoefficients.tsv,
// typed apart from the program's (its first line says what it holds).

#include "tablecells.h"
#include "water/coolingwater.h"

#include <gtest/gtest.h>

using namespace vellacor;
using namespace vellacor::test;

// Named after the file, so that its local names stay apart in a unity batch.
namespace evaporationcoefficient_table_test {
namespace {

TEST(EvaporationCoefficientTable, EveryTemperatureHasTheCoefficientTheTableGives)
{
    const auto temperature = [](const QStringList& cells) { return cells[0] + QStringLiteral(" ℃"); };
    forEachProgramRow(u"evaporationcoefficients", EvaporationCoefficientTable, 2, temperature,
                      [](const TableRow& row, const QStringList& cells, const EvaporationPoint& point) {
                          row.expectFigure("temperature", point.temperature, cells[0]);
                          row.expectFigure("coefficient", point.coefficient, cells[1]);
                          // And what the recompute reads at that temperature.
                          row.expectFigure("coefficient read", evaporationLossCoefficient(cellFigure(cells[0])),
                                           cells[1]);
                      });
}

} // namespace
} // namespace evaporationcoefficient_table_test
