// The odorants of the odour intensity page with their molecular weights and
// intensity formulas, row by row against second copies of them typed apart
// from the program's table: tests/data/odorants.tsv (the figures) and
// odorantformulas.tsv (the texts the results show), the first line of each
// saying what it holds.

#include "air/odorintensity.h"
#include "tablecells.h"

#include <gtest/gtest.h>

#include <string>

using namespace vellacor;
using namespace vellacor::test;

// Named after the file, so that its local names stay apart in a unity batch.
namespace odorintensity_table_test {
namespace {

// "—" stands where a row has no such formula.
constexpr QStringView none = u"—";

// Whether the entry has the formula exactly where the table gives one.
bool expectPresence(const TableRow& row, const char* formula, const std::optional<IntensityFormula>& program,
                    const QString& cell)
{
    if (program.has_value() != (cell != none)) {
        row.fail(formula + std::string(program ? " present" : " absent") + ", the table gives " + cell.toStdString());
        return false;
    }
    return program.has_value();
}

TEST(OdorIntensityTable, EveryOdorantHasTheMolecularWeightAndFormulasOfTheTable)
{
    // 4, "甲硫醚", "62.134", —, —, 1.3, −3.79
    forEachTableRow(u"odorants", std::size(odorantTable), 7, 1, [](const TableRow& row, const QStringList& cells) {
        const OdorantEntry* entry = row.entryAt(odorantTable, cells[0]);
        if (!entry)
            return;
        row.expectText("name", entry->name, quotedText(cells[1]));
        row.expectText("molecular weight", entry->molecularWeightText, quotedText(cells[2]));
        const auto expectFormula = [&row](const char* name, const std::optional<IntensityFormula>& formula,
                                          const QString& slope, const QString& intercept) {
            if (expectPresence(row, name, formula, slope) && expectPresence(row, name, formula, intercept)) {
                // The intercepts below zero are written with the minus sign "−".
                row.expectFigure(std::string(name) + " slope", formula->slope, slope);
                row.expectFigure(std::string(name) + " intercept", formula->intercept, intercept);
            }
        };
        expectFormula("formula1", entry->formula1, cells[3], cells[4]);
        expectFormula("formula2", entry->formula2, cells[5], cells[6]);
    });
}

TEST(OdorIntensityTable, EveryFormulaShowsTheTextOfTheTable)
{
    forEachTableRow(u"odorantformulas", std::size(odorantTable), 3, 0,
                    [](const TableRow& position, const QStringList& cells) {
                        const OdorantEntry* entry = position.entryAt(odorantTable, cells[0]);
                        if (!entry)
                            return;
                        const TableRow row = position.part(entry->name);
                        if (expectPresence(row, "formula1", entry->formula1, cells[1]))
                            row.expectText("formula1 text", entry->formula1->text, quotedText(cells[1]));
                        if (expectPresence(row, "formula2", entry->formula2, cells[2]))
                            row.expectText("formula2 text", entry->formula2->text, quotedText(cells[2]));
                    });
}

} // namespace
} // namespace odorintensity_table_test
