#pragma once

// Holding the program's typed-in tables against their second copies
// (tablefile.h): walking a copy's rows, reading its cells (quoted texts,
// figures, list positions, formulas), and reporting each field where the
// program differs, named by its row, without stopping at the first.

#include "tablefile.h"
#include "tabletexts.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <gtest/gtest.h>

#include <initializer_list>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

namespace vellacor::test {

// Every text a cell quotes, in its order: "a", "b" gives a and b.
QStringList quotedTexts(QStringView cell);

// The one text a cell quotes: 铁桶 of 0 "铁桶", 相对交通量： of
// "相对交通量：" (`Label1`), the empty text of "" (the box is emptied). A
// cell that quotes no text, or several, stands as it is, so that a
// comparison shows it.
QString quotedText(QStringView cell);

// The word that opens a cell, up to its first blank: `Option1` of
// `Option1` "低氮燃烧".
QString firstWord(QStringView cell);

// Every figure of a cell, in its order, read as the program reads decimal
// texts, which is how the compiler reads the program's literals: 237,
// −0.1602 gives 237 and -0.1602. A "-" or the minus sign "−" right before
// the digits makes a figure negative; digits that end a word (the 2 of O2,
// the 3 of m3) are no figure.
QList<double> cellFigures(QStringView cell);

// The one figure of a cell, such as 25 of "25 (m3)"; NaN for a cell with
// none or several.
double cellFigure(QStringView cell);

// The list positions a cell names: "0–4", "1 to 11", "14, 16", "1-9, 15",
// with quoted texts and remarks in brackets left out (0 "铁桶", 16 ("氢气"),
// 2 (1000 m < L ≤ 2000 m)). Empty for a cell that names none.
QList<int> positionsOf(QStringView cell);

// The one position a cell names; -1 for a cell that names none or several.
int positionOf(QStringView cell);

// A double written so that it reads back as itself.
std::string exactText(double value);

// A value written with the decimals of a pattern the table gives, such as
// "0" or "0.000", rounded half away from zero: the number a row shows.
QString fixedText(double value, QStringView pattern);

// The value of a formula as a table writes it, for the values of its names:
// numbers, names (a name in backticks too), "×", "x" or "*" for a product,
// "/" or "÷" for a quotient, "+", "-", brackets and floor(…). Each operation
// is one double operation, left to right, products and quotients before sums,
// so that the value is exactly what arithmetic in the table's order gives.
// NaN, with a failure, for a formula it cannot read.
double formulaValue(QStringView formula, const QHash<QString, double>& names = {});

// A row of a copy as a mismatch names it: "containerweights row 17 (胶桶
// 35 L)". Rows are counted from 1, as a reader counts them in the table.
class TableRow {
public:
    TableRow(QStringView copy, qsizetype index, QStringView about);

    // The row's place in the copy, from 0.
    qsizetype index() const { return index_; }

    // The same row, named for one part of what it holds: "row 3 (Ⅰ 类标准, location 2)".
    TableRow part(QStringView what) const;

    void fail(std::string_view what) const;

    void expectText(std::string_view field, QStringView program, QStringView table) const;

    // The cell that numbers the row, counted from `first`.
    void expectIndex(QStringView cell, qsizetype first = 0) const;

    // Texts of the program's row against cells that quote them, one field a cell.
    struct QuotedField {
        const char* field;
        QStringView program;
        qsizetype cell;
    };
    void expectQuoted(const QStringList& cells, std::initializer_list<QuotedField> fields) const;

    // The figures the program keeps for a field against all the figures of a
    // cell (cellFigures), in their order.
    void expectFigures(std::string_view field, const QList<double>& program, QStringView cell) const;

    // A figure the program keeps against the one figure of a cell.
    void expectFigure(std::string_view field, double program, QStringView cell) const
    {
        expectFigures(field, {program}, cell);
    }

    // A value the program computes against the value the table's figures give.
    void expectValue(std::string_view field, double program, double table) const;

    template <class T> void expectEqual(std::string_view field, const T& program, const T& table) const
    {
        if (!(program == table))
            fail(std::string(field) + " " + ::testing::PrintToString(program) + ", the table gives " +
                 ::testing::PrintToString(table));
    }

    // The positions a cell names (positionsOf), and a failure for a cell that names none.
    QList<int> positions(QStringView cell) const;

    // The entry of a program's table at the position a cell names, or
    // nullptr after a failure.
    template <class Table>
    auto entryAt(const Table& table, QStringView positionCell) const -> decltype(std::data(table))
    {
        const auto entry = tableRow(table, positionOf(positionCell));
        if (!entry)
            fail("the program has no entry at position " + positionCell.toString().toStdString());
        return entry;
    }

private:
    QString copy_;
    qsizetype index_;
    QString about_;
    std::string name_;
};

// For a copy whose number of rows the program does not give.
inline constexpr qsizetype anyRows = -1;

namespace tablecells_detail {

// What a row is about, for its name: the text of its cell `label` (a
// column), or what `label` gives for its cells or for the program's row.
template <class Label, class... ProgramRow>
QString rowAbout(const Label& label, const QStringList& cells, const ProgramRow&... programRow)
{
    if constexpr (std::is_integral_v<Label>)
        return quotedText(cells.value(qsizetype(label)));
    else if constexpr (std::is_invocable_v<const Label&, const QStringList&>)
        return QString(label(cells));
    else
        return QStringView(label(programRow...)).toString();
}

} // namespace tablecells_detail

// Holds each row of the copy tests/data/<copy>.tsv: check(row, cells), the
// row named by `label` (a column, or a function of the cells). Expects
// `rows` rows (anyRows for no count). A row with another number of cells
// than cellsPerRow fails, named, and is skipped.
template <class Label, class Check>
void forEachTableRow(QStringView copy, qsizetype rows, qsizetype cellsPerRow, const Label& label, Check&& check)
{
    const QList<QStringList> table = readTableRows(copy.toString());
    if (rows != anyRows) {
        EXPECT_EQ(table.size(), rows) << "rows of " << copy.toString().toStdString();
    }
    for (qsizetype i = 0; i < table.size(); ++i) {
        const QStringList& cells = table[i];
        if (cells.size() != cellsPerRow) {
            TableRow(copy, i, cells.value(0))
                .fail(std::to_string(cells.size()) + " cells, not " + std::to_string(cellsPerRow));
            continue;
        }
        check(TableRow(copy, i, tablecells_detail::rowAbout(label, cells)), cells);
    }
}

// Holds each row of the copy against the program's row at the same place of
// `table`: the same number of rows, and check(row, cells, programRow) for
// each row the two have in common. The row is named by `label`: a column, a
// function of the cells, or a function of the program's row.
template <class Table, class Label, class Check>
void forEachProgramRow(QStringView copy, const Table& table, qsizetype cellsPerRow, const Label& label, Check&& check)
{
    const qsizetype programRows = qsizetype(std::size(table));
    forEachTableRow(copy, programRows, cellsPerRow, 0, [&](const TableRow& row, const QStringList& cells) {
        if (row.index() >= programRows)
            return;
        const auto& programRow = std::data(table)[row.index()];
        check(TableRow(copy, row.index(), tablecells_detail::rowAbout(label, cells, programRow)), cells, programRow);
    });
}

// Holds the rows of the copy whose cell positionColumn names list positions
// ("0–4", "14, 16"): check(row, cells, positions) for each row, the row named
// by that cell and its positions from first to last. Each of those must
// stand in exactly one row.
template <class Check>
void forEachPositionRow(QStringView copy, qsizetype cellsPerRow, qsizetype positionColumn, int first, int last,
                        Check&& check)
{
    std::map<int, qsizetype> rowOf;
    forEachTableRow(copy, anyRows, cellsPerRow, positionColumn, [&](const TableRow& row, const QStringList& cells) {
        QList<int> positions;
        for (const int position : row.positions(cells[positionColumn])) {
            if (position < first || position > last) {
                row.fail("no position " + std::to_string(position));
                continue;
            }
            if (!rowOf.emplace(position, row.index()).second)
                row.fail("position " + std::to_string(position) + " stands in row " +
                         std::to_string(rowOf[position] + 1) + " too");
            positions.append(position);
        }
        if (!positions.isEmpty())
            check(row, cells, positions);
    });
    EXPECT_EQ(rowOf.size(), std::size_t(last - first + 1))
        << "positions that " << copy.toString().toStdString() << " names";
}

} // namespace vellacor::test
