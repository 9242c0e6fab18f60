#pragma once

// Reading the cells of a second copy of a typed-in table (tablefile.h), and
// reporting each field where the program's table differs from it, named by
// its row, without stopping at the first.

#include "numbers.h"
#include "tablefile.h"

#include <QChar>
#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <map>
#include <string>
#include <type_traits>

namespace vellacor::test {

// The text of a cell that is one quoted text, without its quotes; any other
// cell as it stands, so that a comparison shows it.
inline QString unquoted(QStringView cell)
{
    if (cell.size() >= 2 && cell.front() == u'"' && cell.back() == u'"')
        return cell.mid(1, cell.size() - 2).toString();
    return cell.toString();
}

// Every quoted text of a cell, in its order: "a", "b" gives a and b.
inline QStringList quotedTexts(QStringView cell)
{
    static const QRegularExpression quoted(QStringLiteral("\"([^\"]*)\""));
    QStringList texts;
    for (const QRegularExpressionMatch& m : quoted.globalMatch(cell))
        texts.append(m.captured(1));
    return texts;
}

// The word that opens a cell, up to its first blank: the number of "25 (m3)",
// "0.0899 kg/m3" or "0 ℃".
inline QString firstWord(QStringView cell)
{
    const QStringView trimmed = cell.trimmed();
    const qsizetype blank = trimmed.indexOf(u' ');
    return (blank < 0 ? trimmed : trimmed.first(blank)).toString();
}

// The list positions a cell names: "0–4", "1 to 11", "14, 16", "1-9, 15",
// with any remark in brackets left out ("16 ("氢气")"). Empty for a cell
// that names none.
inline QList<int> positionsOf(QStringView cell)
{
    QString text = cell.toString();
    text.remove(QRegularExpression(QStringLiteral("\\([^)]*\\)")));
    text.replace(u'–', u'-').replace(QStringLiteral(" to "), QStringLiteral("-"));
    QList<int> positions;
    for (const QString& part : text.split(u',')) {
        const QStringList ends = part.trimmed().split(u'-');
        bool firstRead = false, lastRead = false;
        const int first = ends.first().trimmed().toInt(&firstRead);
        const int last = ends.last().trimmed().toInt(&lastRead);
        if (!firstRead || !lastRead || ends.size() > 2)
            return {};
        for (int p = first; p <= last; ++p)
            positions.append(p);
    }
    return positions;
}

// A double written so that it reads back as itself.
inline std::string exactText(double value)
{
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

// A row of a table as a mismatch names it: "row 17 (胶桶 35 L)". Rows are
// counted from 1, as a reader counts them in the table.
class TableRow {
public:
    TableRow(qsizetype index, QStringView label)
        : index_(index), name_("row " + std::to_string(index + 1) + " (" + label.toString().toStdString() + ")")
    {
    }

    // The row's place in the table, from 0.
    qsizetype index() const { return index_; }

    void fail(const std::string& what) const { ADD_FAILURE() << name_ << ": " << what; }

    // The positions a cell names (positionsOf), and a failure for a cell that names none.
    QList<int> positions(QStringView cell) const
    {
        const QList<int> named = positionsOf(cell);
        if (named.isEmpty())
            fail("cannot read the positions " + cell.toString().toStdString());
        return named;
    }

    void expectText(const char* field, QStringView program, QStringView table) const
    {
        if (program != table)
            fail(std::string(field) + " \"" + program.toString().toStdString() + "\", the table gives \"" +
                 table.toString().toStdString() + "\"");
    }

    // The cell that numbers the row, counted from `first`.
    void expectIndex(QStringView cell, qsizetype first = 0) const
    {
        expectText("index", QString::number(index_ + first), cell);
    }

    // Texts of the program's row against cells that quote them, one field a cell.
    struct QuotedField {
        const char* field;
        QStringView program;
        qsizetype cell;
    };
    void expectQuoted(const QStringList& cells, std::initializer_list<QuotedField> fields) const
    {
        for (const QuotedField& f : fields)
            expectText(f.field, f.program, unquoted(cells.value(f.cell)));
    }

    // A figure the program keeps as a double, against the decimal text the
    // table gives for it, read as the program reads decimal texts.
    void expectNumber(const char* field, double program, QStringView tableText) const
    {
        const double table = readLocaleNumber(tableText);
        if (!(program == table))
            fail(std::string(field) + " " + exactText(program) + ", the table gives " +
                 tableText.toString().toStdString());
    }

    // A value the program computes, against the value the table's figures give.
    void expectValue(const char* field, double program, double table) const
    {
        if (!(program == table))
            fail(std::string(field) + " " + exactText(program) + ", the table gives " + exactText(table));
    }

    template <class T>
    void expectEqual(const char* field, const T& program, const T& table) const
    {
        if (!(program == table))
            fail(std::string(field) + " " + ::testing::PrintToString(program) + ", the table gives " +
                 ::testing::PrintToString(table));
    }

private:
    qsizetype index_;
    std::string name_;
};

// Holds each row of the second copy `name` against the program's row at the
// same place of `table`: the same number of rows, and check(row, cells,
// programRow) for each row the two have in common. The row is named by its cell
// `label` (a column), or by the text `label` gives for the program's row. A
// row with another number of cells than the first is reported instead.
template <class Table, class Label, class Check>
void checkRows(const char* name, const Table& table, Label label, Check check)
{
    const QList<QStringList> rows = readTableRows(QString::fromLatin1(name));
    const qsizetype programRows = qsizetype(std::size(table));
    EXPECT_EQ(rows.size(), programRows) << "rows of " << name;
    for (qsizetype i = 0; i < std::min(rows.size(), programRows); ++i) {
        const auto& programRow = std::data(table)[i];
        QString text;
        if constexpr (std::is_integral_v<Label>)
            text = unquoted(rows[i].value(label));
        else
            text = QStringView(label(programRow)).toString();
        const TableRow row(i, text);
        if (rows[i].size() != rows.first().size())
            row.fail("the copy's row has " + std::to_string(rows[i].size()) + " cells");
        else
            check(row, rows[i], programRow);
    }
}

// Holds the rows of the second copy `name` whose cell positionColumn names
// list positions ("0–4", "14, 16") against the program:
// check(row, cells, positions) for each row, the row named by that cell and
// its positions from first to last. Each of those must stand in exactly one row.
template <class Check>
void checkPositionRows(const char* name, qsizetype positionColumn, int first, int last, Check check)
{
    const QList<QStringList> rows = readTableRows(QString::fromLatin1(name));
    std::map<int, qsizetype> rowOf;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QString cell = rows[i].value(positionColumn);
        const TableRow row(i, cell);
        QList<int> positions;
        for (const int position : row.positions(cell)) {
            if (position < first || position > last) {
                row.fail("no position " + std::to_string(position));
                continue;
            }
            if (!rowOf.emplace(position, i).second)
                row.fail("position " + std::to_string(position) + " stands in row " +
                         std::to_string(rowOf[position] + 1) + " too");
            positions.append(position);
        }
        if (!positions.isEmpty())
            check(row, rows[i], positions);
    }
    EXPECT_EQ(rowOf.size(), std::size_t(last - first + 1)) << "positions that " << name << " names";
}

// The value of a formula as a table writes it, for the values of its names:
// numbers, names (a name in backticks too), "×", "x" or "*" for a product,
// "/" or "÷" for a quotient, "+", "-", brackets and floor(…). Each operation
// is one double operation, left to right, products and quotients before sums,
// so that the value is exactly what arithmetic in the table's order gives.
// NaN, with a failure, for a formula it cannot read.
class FormulaValue {
public:
    FormulaValue(QStringView formula, const QHash<QString, double>& names) : text_(formula), names_(names) {}

    double value()
    {
        const double v = sum();
        skipBlanks();
        if (!ok_ || pos_ != text_.size()) {
            ADD_FAILURE() << "cannot read the formula " << text_.toString().toStdString();
            return std::numeric_limits<double>::quiet_NaN();
        }
        return v;
    }

private:
    void skipBlanks()
    {
        while (pos_ < text_.size() && (text_[pos_] == u' ' || text_[pos_] == u'`'))
            ++pos_;
    }

    QChar peek()
    {
        skipBlanks();
        return pos_ < text_.size() ? text_[pos_] : QChar();
    }

    QString name()
    {
        const qsizetype start = pos_;
        while (pos_ < text_.size() && text_[pos_].isLetter() && text_[pos_].unicode() < 128)
            ++pos_;
        return text_.sliced(start, pos_ - start).toString();
    }

    // "x" is a product sign wherever it is not one of the names.
    bool productSign()
    {
        const QChar c = peek();
        if (c == u'×' || c == u'*')
            return true;
        if (c != u'x' || names_.contains(QStringLiteral("x")))
            return false;
        return pos_ + 1 >= text_.size() || !text_[pos_ + 1].isLetter();
    }

    double sum()
    {
        double v = product();
        while (peek() == u'+' || peek() == u'-') {
            const bool plus = text_[pos_++] == u'+';
            const double w = product();
            v = plus ? v + w : v - w;
        }
        return v;
    }

    double product()
    {
        double v = factor();
        while (productSign() || peek() == u'/' || peek() == u'÷') {
            const bool times = productSign();
            ++pos_;
            const double w = factor();
            v = times ? v * w : v / w;
        }
        return v;
    }

    double factor()
    {
        const QChar c = peek();
        if (c == u'(') {
            ++pos_;
            const double v = sum();
            closeBracket();
            return v;
        }
        if (c.isDigit()) {
            const qsizetype start = pos_;
            while (pos_ < text_.size() && (text_[pos_].isDigit() || text_[pos_] == u'.'))
                ++pos_;
            return readLocaleNumber(text_.sliced(start, pos_ - start));
        }
        if (c.isLetter()) {
            const QString n = name();
            if (n == u"floor" && peek() == u'(') {
                ++pos_;
                const double v = std::floor(sum());
                closeBracket();
                return v;
            }
            if (names_.contains(n))
                return names_.value(n);
        }
        ok_ = false;
        pos_ = text_.size();
        return std::numeric_limits<double>::quiet_NaN();
    }

    void closeBracket()
    {
        if (peek() == u')')
            ++pos_;
        else
            ok_ = false;
    }

    QStringView text_;
    const QHash<QString, double>& names_;
    qsizetype pos_ = 0;
    bool ok_ = true;
};

inline double formulaValue(QStringView formula, const QHash<QString, double>& names = {})
{
    return FormulaValue(formula, names).value();
}

} // namespace vellacor::test
