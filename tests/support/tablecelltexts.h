#pragma once

// Naming a row of a table's second copy (tablecells.h), finding the
// program's entry at the position a cell gives, reading a cell that holds
// more than one text or figure, such as "小型车：", "中型车：" or
// 237, −0.1602, and holding a figure read from it against the program's.

#include "tablecells.h"
#include "tabletexts.h"

#include <QList>
#include <QLocale>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

namespace vellacor::test {

// How a failure names a row: its number and what it is about.
inline QString rowLabel(qsizetype row, const QString& about)
{
    return QStringLiteral("row %1 (%2)").arg(row).arg(about);
}

// The entry of a program's table at the position a cell gives (the number
// it begins with), or nullptr after a failure that names the row.
template <class Table>
auto entryAt(const Table& table, const QString& positionCell, const QString& row) -> decltype(std::data(table))
{
    bool ok = false;
    const int position = positionCell.section(u' ', 0, 0).toInt(&ok);
    const auto entry = ok ? tableRow(table, position) : nullptr;
    if (!entry)
        ADD_FAILURE() << row.toStdString() << ": the program has no entry at position " << positionCell.toStdString();
    return entry;
}

// Every text between a pair of double quotes, in the order of the cell.
inline QStringList quotedTexts(const QString& cell)
{
    QStringList texts;
    static const QRegularExpression quoted(QStringLiteral("\"([^\"]*)\""));
    for (const QRegularExpressionMatch& m : quoted.globalMatch(cell))
        texts.append(m.captured(1));
    return texts;
}

// Every decimal figure of the cell, in its order, read the way the compiler
// reads the program's literal. A "-" or the minus sign "−" right before the
// digits makes it negative; digits that end a word (the 2 of O2) are no figure.
inline QList<double> cellFigures(const QString& cell)
{
    QList<double> figures;
    static const QRegularExpression figure(QStringLiteral("(?<![\\w.])([-\u2212]?)(\\d+(?:\\.\\d+)?)(?![\\w])"));
    for (const QRegularExpressionMatch& m : figure.globalMatch(cell)) {
        const double value = m.captured(2).toDouble();
        figures.append(m.capturedLength(1) > 0 ? -value : value);
    }
    return figures;
}

// A value written with the decimals of a pattern the table gives, such as
// "0" or "0.000", rounded half away from zero: the number a row shows.
inline QString fixedText(double value, const QString& pattern)
{
    const int decimals = pattern.contains(u'.') ? int(pattern.size() - pattern.indexOf(u'.') - 1) : 0;
    const double scale = std::pow(10.0, decimals);
    return QString::number(std::round(value * scale) / scale, 'f', decimals);
}

// The shortest text that reads back as the value, for a failure message.
inline QString figureText(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// A figure the program keeps against one read from the table's text.
inline void expectFigure(const QString& row, const char* field, double program, double table)
{
    if (program != table)
        ADD_FAILURE() << row.toStdString() << ": " << field << " " << figureText(program).toStdString()
                      << ", the table gives " << figureText(table).toStdString();
}

// The figures the program keeps for a row against all the figures of a cell, in order.
inline void expectFigures(const QString& row, const char* field, const QList<double>& program, const QString& cell)
{
    const QList<double> table = cellFigures(cell);
    if (program.size() != table.size()) {
        QStringList shown;
        for (double value : program)
            shown.append(figureText(value));
        ADD_FAILURE() << row.toStdString() << ": " << field << " " << shown.join(u", ").toStdString()
                      << ", the table gives " << cell.toStdString();
        return;
    }
    for (qsizetype i = 0; i < table.size(); ++i)
        expectFigure(row, field, program[i], table[i]);
}

} // namespace vellacor::test
