// The units of measurement page's tables against second copies of them taken
// from the table text by scripts/table-rows.py (each data file's first line
// says how): the density pairs, the energy units and their factors, the
// concentration media and the gas reference states.

#include "conversions/gasconcentration.h"
#include "conversions/unitsofmeasurement.h"
#include "tablecheck.h"

#include <gtest/gtest.h>

using namespace vellacor;
using namespace vellacor::test;

// Named after the file, so that its local names stay apart in a unity batch.
namespace unitsofmeasurement_table_test {
namespace {

TEST(UnitsOfMeasurementTables, DensityPairsAreTheDocumentsPairs)
{
    checkRows("density-pairs", densityPairs, 1, [](const TableRow& row, const QStringList& cells, const DensityPair& pair) {
        row.expectText("caption", pair.caption, unquoted(cells[1]));
        // "`Text1`, "m3 ="": the volume box and its unit label.
        row.expectText("volume unit", pair.volumeUnit, quotedTexts(cells[2]).value(0));
        // "0.0899 kg/m3", "0.86 kg/L (`lightDieselDensity`)".
        row.expectNumber("density", pair.density, firstWord(cells[4]));
    });
}

TEST(UnitsOfMeasurementTables, EnergyUnitsAreTheDocumentsUnits)
{
    checkRows("energy-units", energyUnits, 1, [](const TableRow& row, const QStringList& cells, const EnergyUnit& unit) {
        row.expectIndex(cells[0]);
        row.expectQuoted(cells, {{"list text", unit.listText, 1}, {"unit label", unit.label, 2}});
    });
}

// Every one of the 36 stored factors, the diagonal too, as the matrix writes it.
TEST(UnitsOfMeasurementTables, EnergyFactorsAreTheDocumentsMatrix)
{
    using FactorRow = double[energyUnitCount];
    checkRows("energy-factors", energyFactors, 0, [](const TableRow& row, const QStringList& cells, const FactorRow& factors) {
        row.expectText("from unit", energyUnits[row.index()].label, cells[0]);
        if (cells.size() != energyUnitCount + 1) {
            row.fail("the table's row has " + std::to_string(cells.size() - 1) + " factors");
            return;
        }
        for (int to = 0; to < energyUnitCount; ++to) {
            const std::string field = "factor to " + energyUnits[to].label.toString().toStdString();
            row.expectNumber(field.c_str(), factors[to], cells[to + 1]);
        }
    });
}

TEST(UnitsOfMeasurementTables, ConcentrationMediaAreTheDocumentsMedia)
{
    checkRows("concentration-media", concentrationMedia, 1,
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
TEST(UnitsOfMeasurementTables, GasReferenceStatesAreTheDocumentsStates)
{
    checkRows("gas-reference-states", gasReferenceStates, 1,
              [](const TableRow& row, const QStringList& cells, const GasReferenceState& state) {
                  row.expectIndex(cells[0]);
                  row.expectText("item", state.item, unquoted(cells[1]));
                  row.expectNumber("temperature", state.celsius, firstWord(cells[2]));
                  // "(22.4 x 293.15) / 273.15 = 24.0401244737…": the formula before its value.
                  row.expectValue("molar volume", gasMolarVolume(state.celsius, standardPressure),
                                  formulaValue(cells[3].section(QStringLiteral(" = "), 0, 0)));
              });
}

} // namespace
} // namespace unitsofmeasurement_table_test
