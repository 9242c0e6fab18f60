#include "resultlist.h"

#include "resultrows.h"

namespace vellacor {

ResultList::ResultList(QWidget* parent) : ListBox(parent)
{
    // Rows differ in width: with uniform sizes the list would take every row
    // to be as wide as its last and cut the wider ones short, with no scroll
    // bar. A row wider than the list shows whole behind the scroll bar.
    setUniformItemSizes(false);
    setTextElideMode(Qt::ElideNone);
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
