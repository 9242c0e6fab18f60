/*
 * Wraps a non-editable combo box so that Click comes from the user's activation or from a changed
 * program selection. Filling the list runs under a signal blocker and stays silent.
 */
#include "choicelist.h"

#include <QSignalBlocker>

namespace vellacor {

ChoiceList::ChoiceList(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QComboBox::activated, this, [this] { Q_EMIT clicked(); });
}

void ChoiceList::select(int index)
{
    if (index == currentIndex())
        return;
    {
        // The blocker silences the index-change signals, so Click is raised once, by hand, below.
        const QSignalBlocker blocker(this);
        setCurrentIndex(index);
    }
    Q_EMIT clicked();
}

void ChoiceList::setEntries(const QStringList& entries)
{
    const QSignalBlocker blocker(this);
    clear();
    addItems(entries);
    setCurrentIndex(-1);
}

} // namespace vellacor
