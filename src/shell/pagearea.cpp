#include "pagearea.h"

#include "calculatorpage.h"
#include "registry.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace vellacor {

CalculatorPage* showPageMaximised(QMdiArea& area, const PageInfo& info, Desktop& desktop)
{
    CalculatorPage* page = info.create(desktop);
    auto* window = new QMdiSubWindow;
    // Frameless: no caption bar, no system menu and no buttons of its own,
    // and Qt puts no window buttons into the main window's menu bar either.
    window->setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
    window->setSystemMenu(nullptr); // and with it the Close shortcut
    window->setWidget(page);
    area.addSubWindow(window);
    page->open([&area, window](CalculatorPage&) {
        if (!window->isVisible())
            window->showMaximized();
        area.setActiveSubWindow(window);
    });
    return page;
}

void unloadPages(QMdiArea& area)
{
    for (QMdiSubWindow* window : area.subWindowList())
        delete window;
}

} // namespace vellacor
