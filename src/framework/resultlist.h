#pragma once

#include "listbox.h"

namespace vellacor {

class ResultRows;

// The results list of a page: one text row per line, in the sections of the
// results grammar, written only by the program; a row the user chooses raises
// Click, which copies the rows.
class ResultList : public ListBox {
    Q_OBJECT
public:
    explicit ResultList(QWidget* parent = nullptr);

    void clearRows();
    void addRow(const QString& row);
    void addRows(const ResultRows& rows);
    // Empties the list, then writes the rows: what every recompute does with its rows.
    void showRows(const ResultRows& rows);
    QStringList rows() const { return lines(); }
};

} // namespace vellacor
