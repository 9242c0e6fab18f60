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
// and the carbon per unit heat c, by the formula that every fuel with that
// heat-value unit carries; and the unit of C those fuels show.
TEST(CarbonDioxideTables, EveryFuelDerivesItsCarbonContentByTheFormulaOfItsUnit)
{
    // The four heat-value units.
    forEachTableRow(u"carbon-content-units", 4, 3, 0, [](const TableRow& row, const QStringList& cells) {
        const QString unit = quotedText(cells[0]);
        bool anyFuel = false;
        for (const FuelCarbonRow& fuel : FuelCarbonTable) {
            if (fuel.heatValueUnit != unit)
                continue;
            anyFuel = true;
            const std::string of = " of " + fuel.name.toString().toStdString();
            row.expectText("carbon-content unit" + of, fuel.carbonContentUnit, cells[2]);
            for (const double h : {4994.0, 28200.0, 788.0, 12.5}) {
                for (const double c : {26.37, 12.2, 15.32, 0.7}) {
                    row.expectValue("carbon content" + of + ", H " + exactText(h) + ", c " + exactText(c),
                                    carbonContentPerUnit(fuel.carbonContentFormula, h, c),
                                    formulaValue(cells[1], {{QStringLiteral("H"), h}, {QStringLiteral("c"), c}}));
                }
            }
        }
        if (!anyFuel)
            row.fail("no fuel has the heat-value unit " + unit.toStdString());
    });
}

} // namespace
} // namespace carbondioxide_table_test
