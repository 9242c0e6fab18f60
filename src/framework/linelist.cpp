/*
 * Raises Click only when a left press and its release land on the same row. The row pressed is
 * kept between the two events.
 */
#include "linelist.h"

#include <QMouseEvent>

namespace vellacor {

LineList::LineList(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void LineList::mousePressEvent(QMouseEvent* event)
{
    QListWidget::mousePressEvent(event);
    // A press with another button, or a press off the rows (row -1), leaves nothing for the
    // release to match.
    pressedRow_ = event->button() == Qt::LeftButton ? indexAt(event->position().toPoint()).row() : -1;
}

void LineList::mouseReleaseEvent(QMouseEvent* event)
{
    QListWidget::mouseReleaseEvent(event);
    const int row = indexAt(event->position().toPoint()).row();
    const bool chosen = event->button() == Qt::LeftButton && row >= 0 && row == pressedRow_;
    // Cleared on every release, so a later release can never match an old press.
    pressedRow_ = -1;
    if (chosen)
        Q_EMIT clicked();
}

} // namespace vellacor
