#pragma once

// The second copies of the program's typed-in tables: tests/data/<name>.tsv,
// typed apart from the program's tables, one row a line, cells joined by
// tabs. A line that begins with "#" says what the copy holds and is no row.

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace vellacor::test {

inline QList<QStringList> readTableRows(const QString& name)
{
    QFile file(QStringLiteral(VELLACOR_TEST_DATA "/") + name + QStringLiteral(".tsv"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error((QStringLiteral("cannot read ") + file.fileName()).toStdString());
    QList<QStringList> rows;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        if (!line.startsWith(u'#'))
            rows.append(line.split(u'\t'));
    }
    return rows;
}

} // namespace vellacor::test
