/*
 * Shows a coordinate converter's result as one line, without scroll bars, on a greyed background.
 */
#include "coordinatelist.h"

#include "pageoperations.h"
#include "systemcolour.h"

namespace vellacor {

CoordinateList::CoordinateList(QWidget* parent) : ListBox(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setInputBackground(this, systemColour(SystemColour::Menu));
}

void CoordinateList::setLine(const QString& line)
{
    // Clearing first keeps the list at a single line whatever was there before.
    clear();
    addItem(line);
}

void CoordinateList::clearLine() { clear(); }

QString CoordinateList::line() const { return count() > 0 ? item(0)->text() : QString(); }

} // namespace vellacor
