// The units of measurement page's tables against second copies of them in
// tests/data, typed apart from the program's (each copy's first line says
// what it holds): the density pairs, the energy units and their factors, the
// concentration media and the gas reference states.

#include "conversions/gasconcentration.h"
#include "conversions/unitsofmeasurement.h"
#include "tablecells.h"

#include <gtest/gtest.h>

#include <string>

using namespace vellacor;
using namespace vellacor::test;

// Named after the file, so that its local names stay apart in a unity batch.
namespace unitsofmeasurement_table_test {
namespace {

TEST(UnitsOfMeasurementTables, DensityPairsMatchTheirCopy)
{
    forEachProgramRow(u"density-pairs", densityPairs, 7, 1,
                      [](const TableRow& row, const QStringList& cells, const DensityPair& pair) {
                          row.expectText("caption", pair.caption, quotedText(cells[1]));
                          // "`Text1`, "m3 ="": the volume box and its unit label.
                          row.expectText("volume unit", pair.volumeUnit, quotedText(cells[2]));
                          // "0.0899 kg/m3", "0.86 kg/L (`lightDieselDensity`)".
                          row.expectFigure("density", pair.density, cells[4]);
                      });
}

TEST(UnitsOfMeasurementTables, EnergyUnitsMatchTheirCopy)
{
    forEachProgramRow(u"energy-units", energyUnits, 3, 1,
                      [](const TableRow& row, const QStringList& cells, const EnergyUnit& unit) {
                          row.expectIndex(cells[0]);
                          row.expectQuoted(cells, {{"list text", unit.listText, 1}, {"unit label", unit.label, 2}});
                      });
}

// Every one of the 36 stored factors, the diagonal too, as the matrix writes it.
TEST(UnitsOfMeasurementTables, EnergyFactorsMatchTheirCopy)
{
    using FactorRow = double[energyUnitCount];
    // The unit, then its factor to each unit.
    forEachProgramRow(u"energy-factors", energyFactors, energyUnitCount + 1, 0,
                      [](const TableRow& row, const QStringList& cells, const FactorRow& factors) {
                          row.expectText("from unit", energyUnits[row.index()].label, cells[0]);
                          for (int to = 0; to < energyUnitCount; ++to)
                              row.expectFigure("factor to " + energyUnits[to].label.toString().toStdString(),
                                               factors[to], cells[to + 1]);
                      });
}

TEST(UnitsOfMeasurementTables, ConcentrationMediaMatchTheirCopy)
{
    forEachProgramRow(u"concentration-media", concentrationMedia, 4, 1,
                      [](const TableRow& row, const QStringList& cells, const MediumEntry& medium) {
                          row.expectIndex(cells[0]);
                          row.expectQuoted(cells, {{"item", medium.item, 1}, {"mass unit", medium.massUnit, 2}});
                          // "1 ppm = 1 mg/L": one to one in the medium's own unit; any
                          // other rule goes through the molecular weight, as a gas does.
                          const QString oneToOne = QStringLiteral("1 ppm = 1 ");
                          const bool gas = medium.medium == ConcentrationMedium::Gas;
                          row.expectEqual("converts through the molecular weight", gas, !cells[3].startsWith(oneToOne));
                          if (!gas)
                              row.expectText("unit of the rule", medium.massUnit, cells[3].mid(oneToOne.size()));
                      });
}

// The temperature of each state, and its molar volume exactly as the table's
// formula gives it (the product first, then the quotient).
TEST(UnitsOfMeasurementTables, GasReferenceStatesMatchTheirCopy)
{
    forEachProgramRow(u"gas-reference-states", gasReferenceStates, 4, 1,
                      [](const TableRow& row, const QStringList& cells, const GasReferenceState& state) {
                          row.expectIndex(cells[0]);
                          row.expectText("item", state.item, quotedText(cells[1]));
                          row.expectFigure("temperature", state.celsius, cells[2]);
                          // "(22.4 x 293.15) / 273.15 = 24.0401244737…": the formula before its value.
                          row.expectValue("molar volume", gasMolarVolume(state.celsius, standardPressure),
                                          formulaValue(cells[3].section(QStringLiteral(" = "), 0, 0)));
                      });
}

} // namespace
} // namespace unitsofmeasurement_table_test
