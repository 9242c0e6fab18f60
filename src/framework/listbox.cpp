#include "listbox.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace vellacor {

ListBox::ListBox(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

QStringList ListBox::lines() const
{
    QStringList out;
    out.reserve(count());
    for (int i = 0; i < count(); ++i)
        out.append(item(i)->text());
    return out;
}

void ListBox::mousePressEvent(QMouseEvent* event)
{
    QListWidget::mousePressEvent(event);
    pressedRow_ = event->button() == Qt::LeftButton ? indexAt(event->position().toPoint()).row() : -1;
}

// The line follows the pointer while the button is held, so a press on one
// line and a release on another chooses the other, with one Click; a release
// off the lines keeps the line chosen last. A press off the lines chooses none.
void ListBox::mouseReleaseEvent(QMouseEvent* event)
{
    QListWidget::mouseReleaseEvent(event);
    const bool chosen = event->button() == Qt::LeftButton && pressedRow_ >= 0 && !selectedItems().isEmpty();
    pressedRow_ = -1;
    if (chosen)
        Q_EMIT clicked();
}

// Tabbing into a list makes a line current without choosing it, and an arrow
// key would then move past it; so while nothing is chosen a move starts from
// before the first line, and chooses it.
void ListBox::keyPressEvent(QKeyEvent* event)
{
    const QList<QListWidgetItem*> before = selectedItems();
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        if (before.isEmpty())
            setCurrentRow(-1);
        break;
    default:
        break;
    }
    QListWidget::keyPressEvent(event);
    const QList<QListWidgetItem*> after = selectedItems();
    if (!after.isEmpty() && after != before)
        Q_EMIT clicked();
}

} // namespace vellacor
