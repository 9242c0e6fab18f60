// The odorants of the odour intensity page with their molecular weights and
// intensity formulas, row by row against tests/data/odorants.tsv (the
// figures) and odorantformulas.tsv (the texts the results show), which
// scripts/table-rows.py copied from the tables' text (the first line of each
// file gives the call).

#include "air/odorintensity.h"
#include "tablecelltexts.h"

#include <gtest/gtest.h>

using namespace vellacor;
using namespace vellacor::test;

// Named after the file, so that its local names stay apart in a unity batch.
namespace odorintensity_table_test {
namespace {

// "—" stands where a row has no such formula.
constexpr QStringView none = u"—";

// Whether the entry has the formula exactly where the table gives one.
bool expectPresence(const QString& label, const char* formula, const std::optional<IntensityFormula>& program,
                    const QString& cell)
{
    if (program.has_value() != (cell != none)) {
        ADD_FAILURE() << label.toStdString() << ": " << formula << (program ? " present" : " absent")
                      << ", the table gives " << cell.toStdString();
        return false;
    }
    return program.has_value();
}

TEST(OdorIntensityTable, EveryOdorantHasTheMolecularWeightAndFormulasOfTheTable)
{
    // 4, "甲硫醚", "62.134", —, —, 1.3, −3.79
    forEachTableRow(QStringLiteral("odorants"), std::size(odorantTable), 7, [](qsizetype n, const QStringList& cells) {
        const QString label = rowLabel(n, quotedText(cells[1]));
        const OdorantEntry* entry = entryAt(odorantTable, cells[0], label);
        if (!entry)
            return;
        expectCell(label, "name", entry->name, quotedText(cells[1]));
        expectCell(label, "molecular weight", entry->molecularWeightText, quotedText(cells[2]));
        const auto expectFormula = [&label](const char* name, const std::optional<IntensityFormula>& formula,
                                            const QString& slope, const QString& intercept) {
            if (expectPresence(label, name, formula, slope) && expectPresence(label, name, formula, intercept)) {
                // The intercepts below zero are written with the minus sign "−".
                expectFigures(label, "slope", {formula->slope}, slope);
                expectFigures(label, "intercept", {formula->intercept}, intercept);
            }
        };
        expectFormula("formula1", entry->formula1, cells[3], cells[4]);
        expectFormula("formula2", entry->formula2, cells[5], cells[6]);
    });
}

TEST(OdorIntensityTable, EveryFormulaShowsTheTextOfTheTable)
{
    forEachTableRow(QStringLiteral("odorantformulas"), std::size(odorantTable), 3,
                    [](qsizetype n, const QStringList& cells) {
                        const OdorantEntry* entry = entryAt(odorantTable, cells[0], rowLabel(n, cells[0]));
                        if (!entry)
                            return;
                        const QString label = rowLabel(n, entry->name.toString());
                        if (expectPresence(label, "formula1", entry->formula1, cells[1]))
                            expectCell(label, "formula1 text", entry->formula1->text, quotedText(cells[1]));
                        if (expectPresence(label, "formula2", entry->formula2, cells[2]))
                            expectCell(label, "formula2 text", entry->formula2->text, quotedText(cells[2]));
                    });
}

} // namespace
} // namespace odorintensity_table_test
