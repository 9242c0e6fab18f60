// The first-flush rules against second copies of their three tables in
// tests/data, typed apart from the program's (each copy's first line says
// what it holds): the captions, default depth and accepted depths, the
// messages, and the notes of each industry.

#include "stormwater/firstflush.h"
#include "tablecells.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace vellacor;
using namespace vellacor::test;

// Named after the file, so that its local names stay apart in a unity batch.
namespace firstflush_table_test {
namespace {

// "15 ≤ depth ≤ 30" or "depth ≥ 5, no upper bound".
void expectAcceptedDepths(const TableRow& row, const FirstFlushRule& rule, const QString& cell)
{
    static const QRegularExpression bounded(QStringLiteral("^(\\S+) ≤ depth ≤ (\\S+)$"));
    static const QRegularExpression unbounded(QStringLiteral("^depth ≥ (\\S+), no upper bound$"));
    const QRegularExpressionMatch b = bounded.match(cell);
    const QRegularExpressionMatch u = unbounded.match(cell);
    if (!b.hasMatch() && !u.hasMatch()) {
        row.fail("cannot read the accepted depths " + cell.toStdString());
        return;
    }
    row.expectFigure("lowest depth", rule.lowestDepth, (b.hasMatch() ? b : u).captured(1));
    if (u.hasMatch() && rule.highestDepth)
        row.fail("highest depth " + exactText(*rule.highestDepth) + ", the table gives none");
    else if (b.hasMatch() && !rule.highestDepth)
        row.fail("no highest depth, the table gives " + b.captured(2).toStdString());
    else if (b.hasMatch())
        row.expectFigure("highest depth", *rule.highestDepth, b.captured(2));
}

TEST(FirstFlushTables, RulesHaveTheCaptionsAndDepthsOfTheTable)
{
    forEachProgramRow(u"first-flush-rules", firstFlushRules, 6, 1,
                      [](const TableRow& row, const QStringList& cells, const FirstFlushRule& rule) {
                          row.expectIndex(cells[0]);
                          row.expectQuoted(cells, {{"industry", rule.industry, 1},
                                                   {"area caption", rule.areaCaption, 2},
                                                   {"depth caption", rule.depthCaption, 3},
                                                   {"default depth", rule.defaultDepth, 4}});
                          expectAcceptedDepths(row, rule, cells[5]);
                      });
}

QStringView industry(const FirstFlushRule& rule) { return rule.industry; }

TEST(FirstFlushTables, MessagesMatchTheirCopy)
{
    forEachProgramRow(
        u"first-flush-messages", firstFlushRules, 4, industry,
        [](const TableRow& row, const QStringList& cells, const FirstFlushRule& rule) {
            row.expectIndex(cells[0]);
            row.expectQuoted(cells, {{"area message", rule.areaMessage, 1}, {"depth message", rule.depthMessage, 2}});
            // "the same text": the depth message once more.
            row.expectText("depth message after an area message", rule.depthMessageAfterArea,
                           cells[3] == u"the same text" ? quotedText(cells[2]) : quotedText(cells[3]));
        });
}

TEST(FirstFlushTables, NotesMatchTheirCopy)
{
    forEachProgramRow(u"first-flush-notes", firstFlushRules, 3, industry,
                      [](const TableRow& row, const QStringList& cells, const FirstFlushRule& rule) {
                          row.expectIndex(cells[0]);
                          row.expectQuoted(cells, {{"note 1", rule.note1, 1}, {"note 2", rule.note2, 2}});
                      });
}

} // namespace
} // namespace firstflush_table_test
