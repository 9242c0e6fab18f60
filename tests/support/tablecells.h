#pragma once

// Reading the cells of a table's second copy (tablefile.h) and holding the
// program's rows against them: a failure names the row, the field, what the
// program has and what the table gives, and the comparison goes on.

#include "tablefile.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace vellacor::test {

// Reads the copy tests/data/<name>.tsv, expects as many rows as the
// program's table holds, and hands each row, numbered from 1, to check: as
// many as both have, so that a check may take the program's row of the same
// place. A row with another number of cells fails, named, and is skipped.
inline void forEachTableRow(const QString& name, qsizetype programRows, qsizetype cellsPerRow,
                            const std::function<void(qsizetype row, const QStringList& cells)>& check)
{
    const QList<QStringList> table = readTableRows(name);
    EXPECT_EQ(table.size(), programRows) << name.toStdString() << ": rows";
    for (qsizetype i = 0; i < std::min(table.size(), programRows); ++i) {
        if (table[i].size() != cellsPerRow) {
            ADD_FAILURE() << name.toStdString() << " row " << i + 1 << ": " << table[i].size() << " cells, not "
                          << cellsPerRow;
            continue;
        }
        check(i + 1, table[i]);
    }
}

// The text between the first and the last double quote of a cell, such as
// 0 "铁桶" or "" (the box is emptied); empty where the cell quotes nothing.
inline QString quotedText(const QString& cell)
{
    const qsizetype open = cell.indexOf(u'"');
    const qsizetype close = cell.lastIndexOf(u'"');
    if (open < 0 || close == open)
        return QString();
    return cell.sliced(open + 1, close - open - 1);
}

// The whole number a cell begins with, up to its first blank (0 "铁桶" gives 0); -1 where there is none.
inline int leadingNumber(const QString& cell)
{
    bool ok = false;
    const int number = cell.section(u' ', 0, 0).toInt(&ok);
    return ok ? number : -1;
}

inline void expectCell(const QString& row, const char* field, QStringView program, QStringView table)
{
    if (program != table)
        ADD_FAILURE() << row.toStdString() << ": " << field << " " << program.toString().toStdString()
                      << ", the table gives " << table.toString().toStdString();
}

inline void expectCell(const QString& row, const char* field, int program, int table)
{
    if (program != table)
        ADD_FAILURE() << row.toStdString() << ": " << field << " " << program << ", the table gives " << table;
}

// A figure the program keeps as a double, against the decimal text of the
// table read the same way the compiler reads the program's literal.
inline void expectCell(const QString& row, const char* field, double program, const QString& table)
{
    bool ok = false;
    const double value = table.toDouble(&ok);
    if (!ok || program != value)
        ADD_FAILURE() << row.toStdString() << ": " << field << " "
                      << QString::number(program, 'g', QLocale::FloatingPointShortest).toStdString()
                      << ", the table gives " << table.toStdString();
}

} // namespace vellacor::test
