// The boiler pages' NOx tables against second copies of them in tests/data,
// typed apart from the program's (each copy's first line says what it
// holds): the natural-gas levels and the diesel control stages.

#include "air/dieselboiler.h"
#include "air/gasboiler.h"
#include "tablecells.h"

#include <gtest/gtest.h>

#include <map>

using namespace vellacor;
using namespace vellacor::test;

// Named after the file, so that its local names stay apart in a unity batch.
namespace boilernox_table_test {
namespace {

// The levels in the order of the options Option1 to Option3, whose positions the page takes them by.
TEST(BoilerNoxTables, GasBoilerLevelsMatchTheirCopy)
{
    forEachProgramRow(u"gas-boiler-nox-factors", gasBoilerNoxFactors, 4, 1,
                      [](const TableRow& row, const QStringList& cells, const GasBoilerNoxFactor& level) {
                          row.expectText("option", QStringLiteral("`Option%1`").arg(row.index() + 1), cells[0]);
                          row.expectText("level", level.level, cells[1]);
                          row.expectFigure("NOx factor", level.factor, cells[2]);
                          row.expectText("level line", level.levelLine, quotedText(cells[3]));
                      });
}

// Through the lookup the page takes a stage's row with: each option is the
// first (0) or the second (1) of its stage's pair.
TEST(BoilerNoxTables, DieselStagesMatchTheirCopy)
{
    const std::map<QString, NoxStage> stages = {{QStringLiteral("source reduction, `Check2`"), NoxStage::SourceReduction},
                                                {QStringLiteral("end-of-pipe treatment, `Check3`"), NoxStage::EndTreatment}};
    const std::map<QString, int> options = {{QStringLiteral("`Option1`"), 0}, {QStringLiteral("`Option2`"), 1},
                                            {QStringLiteral("`Option3`"), 0}, {QStringLiteral("`Option6`"), 1},
                                            {QStringLiteral("neither"), -1}};
    const auto stageAndOption = [](const QStringList& cells) { return cells[0] + QStringLiteral(", ") + cells[1]; };
    forEachTableRow(u"diesel-nox-controls", qsizetype(dieselNoxControls.size()), 4, stageAndOption,
                    [&](const TableRow& row, const QStringList& cells) {
                        const auto stage = stages.find(cells[0]);
                        const auto option = options.find(firstWord(cells[1]));
                        if (stage == stages.end() || option == options.end()) {
                            row.fail("no stage or option of the program for the row");
                            return;
                        }
                        const DieselNoxControl& control = dieselNoxControl(stage->second, option->second);
                        row.expectEqual("chosen", control.chosen, option->second);
                        row.expectFigure("rate", control.rate, cells[2]);
                        row.expectText("results text", control.resultsText, quotedText(cells[3]));
                    });
}

} // namespace
} // namespace boilernox_table_test
