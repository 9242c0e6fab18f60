#pragma once

#include "listbox.h"

#include <optional>

namespace vellacor {

class ResultRows;
class RowDelegate;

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
    // Shows the rows in place of those the list holds, as emptying it and
    // writing them does: what every recompute does with its rows.
    void showRows(const ResultRows& rows);
    void showRows(const QStringList& rows);
    QStringList rows() const { return lines(); }

protected:
    void changeEvent(QEvent* event) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;

private:
    // The width of the list's contents once the rows are written in place
    // of those it holds, where each row keeps its height and place and the
    // scroll bars stay as they are; none where the list must be laid out again.
    std::optional<int> widthInPlace(const QStringList& rows) const;

    RowDelegate* rowDelegate_;
    bool rewritingInPlace_ = false;
};

} // namespace vellacor
