#pragma once

// The texts of a constant table's column, in the table's order: the entries
// a page writes into a drop-down list from the table beside it.

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

namespace vellacor {

// field picks the text of a row (a member pointer, or std::identity for a table of texts).
template <class Table, class Field>
QStringList tableTexts(const Table& table, Field field)
{
    QStringList texts;
    for (const auto& row : table)
        texts.append(QStringView(std::invoke(field, row)).toString());
    return texts;
}

} // namespace vellacor
