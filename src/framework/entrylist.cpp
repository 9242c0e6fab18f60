#include "entrylist.h"

#include "listbox.h"
#include "placeholderbox.h"

#include <QEvent>
#include <QKeyEvent>

namespace vellacor {

EntryList::EntryList(PlaceholderBox* box, ListBox* list, EntryListSteps steps)
    : QObject(box), box_(box), list_(list), steps_(std::move(steps))
{
    box_->installEventFilter(this);
    connect(list_, &ListBox::clicked, this, &EntryList::removeSelectedEntries);
}

QStringList EntryList::lines() const { return list_->lines(); }

qsizetype EntryList::count() const { return list_->count(); }

void EntryList::clearEntries() { list_->clear(); }

// Key presses are looked at before the box sees them: Enter never reaches it
// (no line break, no default button), every other key does, unchanged. The
// update of a page that recomputes on every key runs before that key reaches
// the box; it reads the list, which no key but Enter changes.
bool EntryList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != box_ || event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) {
        if (steps_.updates == EntryUpdates::AfterEveryKeyAndClick)
            update();
        return false;
    }
    addEntry();
    return true;
}

void EntryList::addEntry()
{
    const QString text = box_->text();
    if (text.isEmpty()) {
        // The box and the caret stay as they are.
        list_->clear();
        update();
        return;
    }
    const std::optional<QString> line = steps_.makeEntryLine(text);
    if (line) {
        list_->insertItem(0, *line);
        // As after a list filled anew: its first line in view, none chosen.
        list_->clearSelection();
        list_->setCurrentRow(-1);
        list_->scrollToTop();
    }
    box_->clear();
    box_->setFocus(Qt::OtherFocusReason);
    if (line || steps_.updates == EntryUpdates::AfterEveryKeyAndClick)
        update();
}

void EntryList::removeSelectedEntries()
{
    // The chosen lines first, and nothing current while they go: the view
    // would choose the neighbour of a removed current line, which would then
    // go too.
    QList<int> chosen;
    for (int i = list_->count() - 1; i >= 0; --i) {
        if (list_->item(i)->isSelected())
            chosen.append(i);
    }
    if (!chosen.isEmpty()) {
        list_->clearSelection();
        list_->setCurrentRow(-1);
        // From the last line up, so that the lines still to go keep their places.
        for (const int row : std::as_const(chosen))
            delete list_->takeItem(row);
    }
    if (!chosen.isEmpty() || steps_.updates == EntryUpdates::AfterEveryKeyAndClick)
        update();
}

void EntryList::update()
{
    if (steps_.entriesUpdated)
        steps_.entriesUpdated();
}

} // namespace vellacor
