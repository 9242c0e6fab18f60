#include "resultlist.h"

#include "resultrows.h"

namespace vellacor {

ResultList::ResultList(QWidget* parent) : ListBox(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void ResultList::clearRows() { clear(); }

void ResultList::addRow(const QString& row) { addItem(row); }

void ResultList::addRows(const ResultRows& rows) { addItems(rows.rows()); }

void ResultList::showRows(const ResultRows& rows)
{
    clearRows();
    addRows(rows);
}

} // namespace vellacor
