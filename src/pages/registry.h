#pragma once

#include "menutable.h"

#include <QString>
#include <QStringView>

#include <functional>
#include <span>
#include <vector>

namespace vellacor {

class CalculatorPage;
class Desktop;

// One calculator the workbench offers: its window name, its caption and how
// to build it. Its menu item is its entry of the menu table.
struct PageInfo {
    QString windowName;
    QString caption;
    std::function<CalculatorPage*(Desktop&)> create;
};

template <class Page>
PageInfo pageInfo()
{
    return {.windowName = Page::windowName,
            .caption = Page::caption,
            .create = [](Desktop& desktop) -> CalculatorPage* { return new Page(desktop); }};
}

// The pages of a menu table, in its order. The menus, the tests and the
// benchmarks all walk it, so a page is offered and covered everywhere once
// its item is listed. It is built once from the whole table and never grows,
// so an entry stays where it is for as long as the registry lives.
class PageRegistry {
public:
    // The table outlives the registry.
    explicit PageRegistry(std::span<const MenuEntry> menus);

    std::span<const MenuEntry> menus() const { return menus_; }
    // The page of each page item, in the order of the items.
    const std::vector<PageInfo>& pages() const { return pages_; }
    const PageInfo* byWindowName(QStringView windowName) const;

private:
    std::span<const MenuEntry> menus_;
    std::vector<PageInfo> pages_;
};

// The calculator pages of the program's menus.
PageRegistry buildPageRegistry();

} // namespace vellacor
