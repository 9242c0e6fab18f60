#pragma once

// Constant tables of texts. Every text of a page's tables is a QStringView of
// a UTF-16 literal (u"…"): the table stays constexpr data, and a text becomes
// a QString only when the page shows it, with toString().

#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstddef>
#include <functional>
#include <iterator>
#include <string_view>

namespace vellacor {

// The row of a table at a list position, or nullptr for a position outside
// it (-1: nothing chosen).
template <class Table>
constexpr auto tableRow(const Table& table, int position) -> decltype(std::data(table))
{
    return position >= 0 && static_cast<std::size_t>(position) < std::size(table) ? std::data(table) + position
                                                                                    : nullptr;
}

// The texts of a table's column, in the table's order: the entries a page
// writes into a drop-down list from the table beside it. field picks the text
// of a row (a member pointer, or std::identity for a table of texts).
template <class Table, class Field>
QStringList tableTexts(const Table& table, Field field)
{
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(std::size(table)));
    for (const auto& row : table)
        texts.append(QStringView(std::invoke(field, row)).toString());
    return texts;
}

// Whether two table texts are the same; unlike QStringView's ==, it serves
// where the compiler checks a table (static_assert).
constexpr bool sameText(QStringView a, QStringView b)
{
    return std::u16string_view(a.utf16(), static_cast<std::size_t>(a.size())) ==
           std::u16string_view(b.utf16(), static_cast<std::size_t>(b.size()));
}

} // namespace vellacor
