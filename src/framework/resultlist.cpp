#include "resultlist.h"

#include "resultrows.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace vellacor {

ResultList::ResultList(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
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

void ResultList::mousePressEvent(QMouseEvent* event)
{
    QListWidget::mousePressEvent(event);
    pressedRow_ = event->button() == Qt::LeftButton ? indexAt(event->position().toPoint()).row() : -1;
}

void ResultList::mouseReleaseEvent(QMouseEvent* event)
{
    QListWidget::mouseReleaseEvent(event);
    const int row = indexAt(event->position().toPoint()).row();
    const bool chosen = event->button() == Qt::LeftButton && row >= 0 && row == pressedRow_;
    pressedRow_ = -1;
    if (chosen)
        Q_EMIT clicked();
}

void ResultList::keyPressEvent(QKeyEvent* event)
{
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    if (currentRow() != before && currentRow() >= 0)
        Q_EMIT clicked();
}

} // namespace vellacor
