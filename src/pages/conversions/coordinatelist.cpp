#include "coordinatelist.h"

#include "systemcolour.h"

namespace vellacor {

CoordinateList::CoordinateList(QWidget* parent) : ListBox(parent)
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

} // namespace vellacor
