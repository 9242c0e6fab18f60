// The standard-coal page's tables against second copies of them in
// tests/data, typed apart from the program's (each copy's first line says
// what it holds): the shared fuel names, the heat values of the 37 energy
// carriers and the formula chosen by their units.

#include "conversions/fuels.h"
#include "conversions/standardcoal.h"
#include "tablecells.h"

#include <gtest/gtest.h>

#include <string>

using namespace vellacor;
using namespace vellacor::test;

// Named after the file, so that its local names stay apart in a unity batch.
namespace standardcoal_table_test {
namespace {

TEST(StandardCoalTables, FuelNameListMatchesItsCopy)
{
    forEachProgramRow(u"fuel-names", FuelNameList, 2, 1,
                      [](const TableRow& row, const QStringList& cells, QStringView name) {
                          row.expectIndex(cells[0], 1);
                          row.expectText("name", name, quotedText(cells[1]));
                      });
}

TEST(StandardCoalTables, FuelHeatValueMatchesItsCopy)
{
    forEachProgramRow(u"fuel-heat-values", FuelHeatValue, 6, 1,
                      [](const TableRow& row, const QStringList& cells, const FuelHeatValueRow& fuel) {
                          row.expectIndex(cells[0], 1);
                          row.expectQuoted(cells, {{"name", fuel.name, 1},
                                                   {"amount unit", fuel.amountUnit, 2},
                                                   {"heat-value unit", fuel.heatValueUnit, 3}});
                          // "empty: the box is cleared" stands for the empty text.
                          row.expectText("default heat value", fuel.defaultHeatValue,
                                         cells[4].startsWith(u"empty") ? QString() : quotedText(cells[4]));
                          // "yes", or "no: `Text2` is disabled".
                          if (cells[5] == u"yes" || cells[5].startsWith(u"no"))
                              row.expectEqual("heat value editable", fuel.heatValueEditable, cells[5] == u"yes");
                          else
                              row.fail("the table's editable cell is neither yes nor no: " + cells[5].toStdString());
                      });
}

// Each row of the formula table names the carriers it serves (by their
// numbers, 1 to 37); the formula each of those carriers carries must give
// exactly the row's value, operation by operation.
TEST(StandardCoalTables, EveryCarrierConvertsByTheFormulaOfItsUnits)
{
    forEachPositionRow(
        u"standard-coal-formulas", 4, 2, 1, int(FuelHeatValue.size()),
        [](const TableRow& row, const QStringList& cells, const QList<int>& carriers) {
            // "any other ("t")": the unit the carriers of the row are typed in.
            const QStringList amountUnits = quotedTexts(cells[1]);
            if (amountUnits.size() != 1) {
                row.fail("cannot read the amount unit " + cells[1].toStdString());
                return;
            }
            for (const int carrier : carriers) {
                const FuelHeatValueRow& fuel = FuelHeatValue[std::size_t(carrier - 1)];
                const std::string of = " of carrier " + std::to_string(carrier) + " " + fuel.name.toString().toStdString();
                row.expectText("heat-value unit" + of, fuel.heatValueUnit, quotedText(cells[0]));
                row.expectText("amount unit" + of, fuel.amountUnit, amountUnits.first());
                for (const double q : {1.0, 3.7, 125.25, 7000000.0}) {
                    for (const double h : {900.0, 6000.0, 142000.0, 0.3}) {
                        row.expectValue(
                            "tce" + of + ", Q " + exactText(q) + ", H " + exactText(h),
                            standardCoalTce(fuel.formula, q, h),
                            formulaValue(cells[3], {{QStringLiteral("Q"), q}, {QStringLiteral("H"), h}}));
                    }
                }
            }
        });
}

} // namespace
} // namespace standardcoal_table_test
