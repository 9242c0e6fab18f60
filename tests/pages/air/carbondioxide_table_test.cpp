// The carbon dioxide page's tables against second copies of them in
// tests/data, typed apart from the program's (each copy's first line says
// what it holds): the 25 fuels and the carbon content by the unit of the
// heat value.

#include "air/carbondioxide.h"
#include "tablecells.h"

#include <gtest/gtest.h>

#include <string>

using namespace vellacor;
using namespace vellacor::test;

// Named after the file, so that its local names stay apart in a unity batch.
namespace carbondioxide_table_test {
namespace {

TEST(CarbonDioxideTables, FuelCarbonTableMatchesItsCopy)
{
    forEachProgramRow(u"fuel-carbon-table", FuelCarbonTable, 8, 1,
                      [](const TableRow& row, const QStringList& cells, const FuelCarbonRow& fuel) {
                          row.expectIndex(cells[0]);
                          row.expectQuoted(cells, {{"name", fuel.name, 1},
                                                   {"amount unit", fuel.amountUnit, 2},
                                                   {"low heat value", fuel.heatValue, 3},
                                                   {"heat-value unit", fuel.heatValueUnit, 4},
                                                   {"carbon per unit heat", fuel.carbonPerHeat, 5},
                                                   {"oxidation rate", fuel.oxidationRate, 6},
                                                   {"carbon-content unit", fuel.carbonContentUnit, 7}});
                      });
}

// Each unit's formula exactly, operation by operation, for the heat value H
// and the carbon per unit heat c; the unit of C agrees with the fuels that
// have that heat-value unit.
TEST(CarbonDioxideTables, CarbonContentFollowsTheFormulaOfEachUnit)
{
    // The four heat-value units.
    forEachTableRow(u"carbon-content-units", 4, 3, 0, [](const TableRow& row, const QStringList& cells) {
        const QString unit = quotedText(cells[0]);
        for (const double h : {4994.0, 28200.0, 788.0, 12.5}) {
            for (const double c : {26.37, 12.2, 15.32, 0.7}) {
                const auto content = carbonContentPerUnit(unit, h, c);
                const std::string field = "carbon content of H " + exactText(h) + ", c " + exactText(c);
                if (!content)
                    row.fail(field + ": none for the unit");
                else
                    row.expectValue(field, *content,
                                    formulaValue(cells[1], {{QStringLiteral("H"), h}, {QStringLiteral("c"), c}}));
            }
        }
        for (const FuelCarbonRow& fuel : FuelCarbonTable) {
            if (fuel.heatValueUnit == unit)
                row.expectText("carbon-content unit of " + fuel.name.toString().toStdString(), fuel.carbonContentUnit,
                               cells[2]);
        }
    });
}

} // namespace
} // namespace carbondioxide_table_test
