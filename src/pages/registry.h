#pragma once

#include <QString>
#include <QStringView>

#include <functional>
#include <vector>

namespace vellacor {

class CalculatorPage;
class Desktop;

// One calculator the workbench offers: its window name, its caption, the
// menu item that opens it and how to build it.
struct PageInfo {
    QString windowName;
    QString caption;
    QString menuControl;
    std::function<CalculatorPage*(Desktop&)> create;
};

template <class Page>
PageInfo pageInfo()
{
    return {Page::windowName, Page::caption, Page::menuControl,
            [](Desktop& desktop) -> CalculatorPage* { return new Page(desktop); }};
}

// The pages in a known order. The menus, the tests and the benchmarks all
// walk it, so a page is offered and covered everywhere once it is added here.
class PageRegistry {
public:
    void add(PageInfo page);
    const std::vector<PageInfo>& pages() const { return pages_; }
    const PageInfo* byWindowName(QStringView windowName) const;
    const PageInfo* byMenuControl(QStringView menuControl) const;

private:
    std::vector<PageInfo> pages_;
};

PageRegistry buildPageRegistry();

} // namespace vellacor
