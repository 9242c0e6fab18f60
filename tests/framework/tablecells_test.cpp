// The helpers every table test holds the program's tables with
// (support/tablecells.h): a walk that reaches every row of a copy and names
// each mismatched row without stopping at the first, and the readers of the
// copies' cells.

#include "tablecells.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace vellacor::test;

// Named after the file, so that its local names stay apart in a unity batch.
namespace tablecells_test {
namespace {

// A program's table as the copy soundfields.tsv holds it: "自由声场" 11, "半自由声场" 8.
struct Field {
    // One row as the program holds it: a name, compared with the table's quoted text, and a
    // constant, compared with its figure.
    QStringView name;
    double constant;
};

// The messages of the failures the walk reports.
std::vector<std::string> failuresOfWalk(const std::vector<Field>& program)
{
    ::testing::TestPartResultArray results;
    {
        // Failures raised inside this block are caught into results rather than failing this test.
        // The reporter is gone once the block closes, before the messages are read.
        const ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        forEachProgramRow(u"soundfields", program, 2, 0,
                          [](const TableRow& row, const QStringList& cells, const Field& field) {
                              // Each program row is held against its table row: the name against
                              // the first cell's quoted text, the constant against the second
                              // cell's figure.
                              row.expectText("sound field", field.name, quotedText(cells[0]));
                              row.expectFigure("C", field.constant, cells[1]);
                          });
    }
    std::vector<std::string> messages;
    for (int i = 0; i < results.size(); ++i)
        messages.push_back(results.GetTestPartResult(i).message());
    return messages;
}

// One failure for each mismatched row, giving the table, the row from 1 and its name. A count
// mismatch comes first and the walk goes on: with a row more, row 2 still fails, and the third row
// is not compared.
TEST(TableCells, TheWalkNamesEveryMismatchedRowAndGoesOn)
{
    struct Case {
        const char* what;
        std::vector<Field> program;
        std::vector<std::string> failures; // a text each failure holds, in order
    };
    const Case cases[] = {
        {"the copy's rows", {{u"自由声场", 11}, {u"半自由声场", 8}}, {}},
        {"both rows wrong",
         {{u"自由场", 11}, {u"半自由声场", 8.5}},
         {"soundfields row 1 (自由声场): sound field \"自由场\", the table gives \"自由声场\"",
          "soundfields row 2 (半自由声场): C 8.5, the table gives 8"}},
        {"a row short", {{u"自由声场", 11}}, {"rows of soundfields"}},
        {"a row more, and the last wrong",
         {{u"自由声场", 11}, {u"半自由声场", 7}, {u"扩散声场", 0}},
         {"rows of soundfields", "soundfields row 2 (半自由声场): C 7, the table gives 8"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> failures = failuresOfWalk(c.program);
        // Stops this case before indexing past the shorter list.
        ASSERT_EQ(failures.size(), c.failures.size());
        for (std::size_t i = 0; i < failures.size(); ++i)
            EXPECT_NE(failures[i].find(c.failures[i]), std::string::npos) << failures[i];
    }
}

// One quoted text is returned without its quotes and whatever follows it. A cell with no quotes,
// or with several quoted texts, comes back whole. quotedTexts returns each quoted text.
TEST(TableCells, ReadTheQuotedTextAPlainCellOrOneWithSeveralStandsAsItIs)
{
    struct Case {
        QStringView cell;
        QStringView text;
    };
    const Case cases[] = {
        {u"0 \"铁桶\"", u"铁桶"},
        {u"\"相对交通量：\" (`Label1`)", u"相对交通量："},
        {u"\"\" (the box is emptied)", u""},
        {u"none", u"none"},
        {u"\"小型车：\", \"中型车：\"", u"\"小型车：\", \"中型车：\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell.toString().toStdString());
        EXPECT_EQ(quotedText(c.cell), c.text.toString());
    }
    EXPECT_EQ(quotedTexts(u"\" km/h(夜)；\" (\" km/h(夜)。\")"),
              QStringList({QStringLiteral(" km/h(夜)；"), QStringLiteral(" km/h(夜)。")}));
}

// Every figure in a cell is read, with a Unicode minus or a plus sign taken as the sign.
// cellFigure gives NaN unless the cell holds exactly one figure. Position ranges written with "–",
// "-" or "to" expand inclusively, and figures in brackets or quotes are ignored.
TEST(TableCells, ReadTheFiguresOfACellAndTheListPositionsItNames)
{
    struct FigureCase {
        QStringView cell;
        QList<double> figures;
    };
    const FigureCase figureCases[] = {
        {u"237, −0.1602", {237, -0.1602}},
        {u"-0.000023696", {-0.000023696}},
        {u"6 (% O2)", {6}},
        {u"10000 (the amount is typed in 万m3, the ratio counts m3)", {10000}},
        {u"+2 dB when s ≥ 60, else +1 dB", {2, 60, 1}},
        {u"any accepted value", {}},
    };
    for (const FigureCase& c : figureCases) {
        SCOPED_TRACE(c.cell.toString().toStdString());
        EXPECT_EQ(cellFigures(c.cell), c.figures);
    }
    EXPECT_TRUE(std::isnan(cellFigure(u"1 ≤ n < 3"))) << "two figures are not one";

    struct PositionCase {
        QStringView cell;
        QList<int> positions;
    };
    const PositionCase positionCases[] = {
        {u"0–4", {0, 1, 2, 3, 4}},        {u"1 to 3", {1, 2, 3}},
        {u"1-2, 15", {1, 2, 15}},          {u"16 (\"氢气\")", {16}},
        {u"0 \"铁桶\"", {0}},              {u"2 (1000 m < L ≤ 2000 m)", {2}},
        {u"any other", {}},
    };
    for (const PositionCase& c : positionCases) {
        SCOPED_TRACE(c.cell.toString().toStdString());
        EXPECT_EQ(positionsOf(c.cell), c.positions);
    }
}

TEST(TableCells, FormulasTakeEachOperationInTheTablesOrder)
{
    struct Case {
        QStringView formula;
        double value;
    };
    // Names in a formula take their values from this table: Q is 7, D is 10 and T is 3.
    const QHash<QString, double> names = {{QStringLiteral("Q"), 7}, {QStringLiteral("D"), 10}, {QStringLiteral("T"), 3}};
    // Operations run as written, with "x", "×" and "÷" read as multiplication and division: "Q - 1
    // - 2" is (7 − 1) − 2 = 4.
    const Case cases[] = {
        {u"(22.4 x 293.15) / 273.15", (22.4 * 293.15) / 273.15},
        {u"Q ÷ 15 × 100", 7.0 / 15 * 100},
        {u"floor(D / (T × 0.2)) + 1", std::floor(10 / (3 * 0.2)) + 1},
        {u"Q - 1 - 2", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula.toString().toStdString());
        EXPECT_EQ(formulaValue(c.formula, names), c.value);
    }
    double unread = 0;
    // A formula it cannot read raises a non-fatal failure and gives NaN. Unlike the fatal form,
    // the non-fatal check may assign to a local, so the value can be tested afterwards.
    EXPECT_NONFATAL_FAILURE(unread = formulaValue(u"Q ^ 2", names), "cannot read the formula Q ^ 2");
    EXPECT_TRUE(std::isnan(unread));
}

} // namespace
} // namespace tablecells_test
