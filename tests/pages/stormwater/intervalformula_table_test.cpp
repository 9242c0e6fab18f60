// The return-period interval formulas against second copies of their tables
// in tests/data, typed apart from the program's (each copy's first line says
// what it holds): the region list, the groups of positions that share
// formulas, the coefficients, the notes and the duration limits.

#include "stormwater/intervalformula.h"
#include "tablecells.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace vellacor;
using namespace vellacor::test;

// Named after the file, so that its local names stay apart in a unity batch.
namespace intervalformula_table_test {
namespace {

// The list texts of the positions a row names, as the region list holds them.
void expectRegionTexts(const TableRow& row, const QList<int>& positions, const QString& textsCell)
{
    // The cell's quoted texts pair with the row's positions by order, so the counts must agree
    // first. On a mismatch the row fails once and no text is compared, which also keeps texts[k]
    // from reading past the end of the list.
    const QStringList texts = quotedTexts(textsCell);
    if (texts.size() != positions.size()) {
        row.fail(std::to_string(positions.size()) + " positions and " + std::to_string(texts.size()) + " texts");
        return;
    }
    for (qsizetype k = 0; k < positions.size(); ++k) {
        // A null entry from tableRow is compared as an empty view rather than dereferenced, so a
        // position the region list lacks shows up as a text mismatch.
        const QStringView* entry = tableRow(intervalStormRegions, positions[k]);
        row.expectText("text of position " + std::to_string(positions[k]), entry ? *entry : QStringView(), texts[k]);
    }
}

// The first and last position of a row of positions, as a row of the program keeps them.
template <class ProgramRow>
void expectPositions(const TableRow& row, const ProgramRow* program, const QList<int>& positions)
{
    // Without a program row nothing can be compared. The message names the row's first position,
    // or -1 when the list of positions is empty, since QList::value returns its default then.
    if (!program) {
        row.fail("no row of the program for position " + std::to_string(positions.value(0, -1)));
        return;
    }
    // Only the ends are checked: a table row listing 3, 4 and 5 passes against a program row whose
    // first and last positions are 3 and 5.
    row.expectEqual("first position", program->firstPosition, positions.first());
    row.expectEqual("last position", program->lastPosition, positions.last());
}

TEST(IntervalFormulaTables, RegionListMatchesItsCopy)
{
    // Each row of the copy gives a region's index and its quoted text, and the text is compared
    // with the program's entry for that index.
    forEachProgramRow(u"interval-regions", intervalStormRegions, 2, 1,
                      [](const TableRow& row, const QStringList& cells, QStringView region) {
                          row.expectIndex(cells[0]);
                          row.expectText("text", region, quotedText(cells[1]));
                      });
}

// The highest position the region list holds. It is passed, with 0 as the lower end, to each
// reading of a position table below.
const int lastRegion = int(intervalStormRegions.size()) - 1;

// Through the lookup the page takes a position's formulas with.
TEST(IntervalFormulaTables, GroupsShareThePositionsOfTheTable)
{
    // Every listed position is looked up on its own, so each must reach a group whose first and
    // last positions are the row's own. A position filed in a neighbouring group fails here.
    forEachPositionRow(u"interval-groups", 2, 0, 0, lastRegion,
                       [](const TableRow& row, const QStringList& cells, const QList<int>& positions) {
                           for (const int position : positions)
                               expectPositions(row, intervalFormulaGroup(position), positions);
                           expectRegionTexts(row, positions, cells[1]);
                       });
}

// "56.414 + 21.398·ln(P - 0.509)": base, signed slope, logarithm and shift;
// "P + 1" is a shift of -1.
void expectCoefficient(const TableRow& row, const char* parameter, const IntervalCoefficient& program,
                       const QString& cell)
{
    // The captures, in order, are the base, the sign, the slope magnitude, ln or lg, the sign
    // inside the parentheses and the shift magnitude. The pattern is static, so it is compiled
    // once for all rows.
    static const QRegularExpression formula(
        QStringLiteral("^(\\S+) ([+-]) (\\S+)·(ln|lg)\\(P ([+-]) (\\S+)\\)$"));
    const QRegularExpressionMatch m = formula.match(cell);
    if (!m.hasMatch()) {
        row.fail(std::string("cannot read the formula of ") + parameter + ": " + cell.toStdString());
        return;
    }
    const std::string p = parameter;
    row.expectFigure(p + " base", program.base, m.captured(1));
    // The sign is glued to the magnitude, so the " + 21.398" of the example reads as +21.398.
    row.expectFigure(p + " slope", program.slope, m.captured(2) + m.captured(3));
    row.expectText(p + " logarithm", program.log == IntervalLog::Lg ? u"lg" : u"ln", m.captured(4));
    // The shift is the amount subtracted from P: "P - 0.509" gives 0.509, while "P + 1" gets a
    // minus in front and gives -1.
    row.expectFigure(p + " shift", program.shift,
                     (m.captured(5) == u"-" ? QString() : QStringLiteral("-")) + m.captured(6));
}

TEST(IntervalFormulaTables, CoefficientsAreTheFormulasOfTheTable)
{
    // Each group, keyed by its first position, may appear once per interval; emplace reports false
    // for a second row with the same key.
    std::set<std::pair<int, bool>> seen;
    const auto groupAndInterval = [](const QStringList& cells) { return cells[0] + u' ' + cells[1]; };
    // Two intervals a group.
    forEachTableRow(u"interval-coefficients", qsizetype(2 * intervalFormulaGroups.size()), 5, groupAndInterval,
                    [&seen](const TableRow& row, const QStringList& cells) {
                        const QList<int> positions = row.positions(cells[0]);
                        // A group cell that yields no positions leaves the group null, which the
                        // check below reports, instead of calling first() on an empty list.
                        const IntervalFormulaGroup* group =
                            positions.isEmpty() ? nullptr : intervalFormulaGroup(positions.first());
                        const bool shortPeriods = cells[1] == u"1 ≤ P < 10";
                        // Only the two interval texts are recognised. Any other spelling fails the
                        // row rather than being read as the long interval.
                        if (!group || (!shortPeriods && cells[1] != u"10 ≤ P ≤ 100")) {
                            row.fail("no group or interval of the program for the row");
                            return;
                        }
                        expectPositions(row, group, positions);
                        if (!seen.emplace(group->firstPosition, shortPeriods).second)
                            row.fail("a second row for the group and interval");
                        const IntervalFormulas& formulas = shortPeriods ? group->shortPeriods : group->longPeriods;
                        expectCoefficient(row, "A", formulas.a, cells[2]);
                        expectCoefficient(row, "b", formulas.b, cells[3]);
                        expectCoefficient(row, "n", formulas.n, cells[4]);
                    });
}

TEST(IntervalFormulaTables, NotesMatchTheirCopy)
{
    forEachPositionRow(u"interval-notes", 2, 0, 0, lastRegion,
                       [](const TableRow& row, const QStringList& cells, const QList<int>& positions) {
                           for (const int position : positions) {
                               const IntervalFormulaSource* source = intervalFormulaSource(position);
                               expectPositions(row, source, positions);
                               // A missing source was already reported by expectPositions, and
                               // skipping it here avoids dereferencing null.
                               if (source)
                                   row.expectText("note of position " + std::to_string(position), source->note,
                                                  quotedText(cells[1]));
                           }
                       });
}

TEST(IntervalFormulaTables, DurationLimitsMatchTheirCopy)
{
    forEachPositionRow(u"interval-duration-limits", 3, 0, 0, lastRegion,
                       [](const TableRow& row, const QStringList& cells, const QList<int>& positions) {
                           for (const int position : positions)
                               row.expectEqual("limit of position " + std::to_string(position),
                                               intervalDurationLimit(position), std::optional<int>(cells[2].toInt()));
                           expectRegionTexts(row, positions, cells[1]);
                       });
}

} // namespace
} // namespace intervalformula_table_test
