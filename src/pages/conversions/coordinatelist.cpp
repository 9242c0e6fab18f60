#include "coordinatelist.h"

#include "systemcolour.h"

#include <QKeyEvent>

namespace vellacor {

CoordinateList::CoordinateList(QWidget* parent) : LineList(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette pal = palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(group, QPalette::Base, systemColour(SystemColour::Menu));
    setPalette(pal);
}

void CoordinateList::setLine(const QString& line)
{
    clear();
    addItem(line);
}

void CoordinateList::clearLine() { clear(); }

QString CoordinateList::line() const { return count() > 0 ? item(0)->text() : QString(); }

// Tabbing into the list makes its line current without choosing it, and an
// arrow key would then find no other line to move to; so while nothing is
// chosen a move starts from before the line, and chooses it.
void CoordinateList::keyPressEvent(QKeyEvent* event)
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
    LineList::keyPressEvent(event);
    const QList<QListWidgetItem*> after = selectedItems();
    if (!after.isEmpty() && after != before)
        Q_EMIT clicked();
}

} // namespace vellacor
