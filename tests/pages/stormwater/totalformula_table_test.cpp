// The total storm-intensity formula's presets against second copies of their
// tables in tests/data, typed apart from the program's (each copy's first
// line says what it holds): the parameters of every region and the line that
// names the years of records behind its formula.

#include "stormwater/totalformula.h"
#include "tablecells.h"

#include <gtest/gtest.h>

#include <string>

using namespace vellacor;
using namespace vellacor::test;

// Named after the file, so that its local names stay apart in a unity batch.
namespace totalformula_table_test {
namespace {

// A parameter cell: the text written into the box, "empty" for none.
QString parameterText(const QString& cell) { return cell == u"empty" ? QString() : quotedText(cell); }

QString logBaseText(const std::optional<LogBase>& base)
{
    return base ? logBaseEntries[std::size_t(*base)].toString() : QStringLiteral("kept");
}

TEST(TotalFormulaTables, PresetsHaveTheRegionsAndParametersOfTheTable)
{
    forEachProgramRow(u"total-formula-presets", stormRegions, 7, 1,
                      [](const TableRow& row, const QStringList& cells, const TotalFormulaPreset& preset) {
                          row.expectIndex(cells[0]);
                          row.expectText("region", preset.region, quotedText(cells[1]));
                          row.expectText("A1", preset.a1, parameterText(cells[2]));
                          row.expectText("C", preset.c, parameterText(cells[3]));
                          row.expectText("b", preset.b, parameterText(cells[4]));
                          row.expectText("n", preset.n, parameterText(cells[5]));
                          row.expectText("log base", logBaseText(preset.logBase), cells[6]);
                      });
}

// Each position writes its row's line, or none.
TEST(TotalFormulaTables, DataPeriodLinesMatchTheirCopy)
{
    forEachPositionRow(u"total-formula-data-periods", 2, 0, 0, int(stormRegions.size()) - 1,
                       [](const TableRow& row, const QStringList& cells, const QList<int>& positions) {
                           const QString line = cells[1] == u"no line" ? QString() : quotedText(cells[1]);
                           for (const int position : positions) {
                               const DataPeriod period = stormRegions[std::size_t(position)].period;
                               row.expectText("line of position " + std::to_string(position),
                                              dataPeriodLines.at(std::size_t(period)), line);
                           }
                       });
}

} // namespace
} // namespace totalformula_table_test
