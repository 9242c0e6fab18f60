#include "resultlist.h"

#include "resultrows.h"

#include <QKeyEvent>

namespace vellacor {

ResultList::ResultList(QWidget* parent) : LineList(parent)
{
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void ResultList::clearRows() { clear(); }

void ResultList::addRow(const QString& row) { addItem(row); }

void ResultList::addRows(const ResultRows& rows) { addItems(rows.rows()); }

QStringList ResultList::rows() const
{
    QStringList out;
    out.reserve(count());
    for (int i = 0; i < count(); ++i)
        out.append(item(i)->text());
    return out;
}

void ResultList::keyPressEvent(QKeyEvent* event)
{
    const int before = currentRow();
    LineList::keyPressEvent(event);
    if (currentRow() != before && currentRow() >= 0)
        Q_EMIT clicked();
}

} // namespace vellacor
