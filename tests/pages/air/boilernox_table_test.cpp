// The boiler pages' NOx tables against second copies of them taken from the
// table text by scripts/table-rows.py (each data file's first line says how):
// the natural-gas levels and the diesel control stages.

#include "air/dieselboiler.h"
#include "air/gasboiler.h"
#include "tablecheck.h"

#include <gtest/gtest.h>

#include <map>

using namespace vellacor;
using namespace vellacor::test;

// Named after the file, so that its local names stay apart in a unity batch.
namespace boilernox_table_test {
namespace {

// The levels in the order of the options Option1 to Option3, whose positions the page takes them by.
TEST(BoilerNoxTables, GasBoilerLevelsAreTheDocumentsLevels)
{
    checkRows("gas-boiler-nox-factors", gasBoilerNoxFactors, 1,
              [](const TableRow& row, const QStringList& cells, const GasBoilerNoxFactor& level) {
                  row.expectText("option", QStringLiteral("`Option%1`").arg(row.index() + 1), cells[0]);
                  row.expectText("level", level.level, cells[1]);
                  row.expectNumber("NOx factor", level.factor, cells[2]);
                  row.expectText("level line", level.levelLine, unquoted(cells[3]));
              });
}

// Through the lookup the page takes a stage's row with: each option is the
// first (0) or the second (1) of its stage's pair.
TEST(BoilerNoxTables, DieselStagesAreTheDocumentsStages)
{
    const QList<QStringList> rows = readTableRows(QStringLiteral("diesel-nox-controls"));
    EXPECT_EQ(rows.size(), qsizetype(dieselNoxControls.size()));
    const std::map<QString, NoxStage> stages = {{QStringLiteral("source reduction, `Check2`"), NoxStage::SourceReduction},
                                                {QStringLiteral("end-of-pipe treatment, `Check3`"), NoxStage::EndTreatment}};
    const std::map<QString, int> options = {{QStringLiteral("`Option1`"), 0}, {QStringLiteral("`Option2`"), 1},
                                            {QStringLiteral("`Option3`"), 0}, {QStringLiteral("`Option6`"), 1},
                                            {QStringLiteral("neither"), -1}};
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QStringList& cells = rows[i];
        const TableRow row(i, cells[0] + QStringLiteral(", ") + cells[1]);
        const auto stage = stages.find(cells[0]);
        const auto option = options.find(firstWord(cells[1]));
        if (stage == stages.end() || option == options.end()) {
            row.fail("no stage or option of the program for the row");
            continue;
        }
        const DieselNoxControl& control = dieselNoxControl(stage->second, option->second);
        row.expectEqual("chosen", control.chosen, option->second);
        row.expectNumber("rate", control.rate, cells[2]);
        row.expectText("results text", control.resultsText, unquoted(cells[3]));
    }
}

} // namespace
} // namespace boilernox_table_test
