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
    return {.windowName = Page::windowName,
            .caption = Page::caption,
            .menuControl = Page::menuControl,
            .create = [](Desktop& desktop) -> CalculatorPage* { return new Page(desktop); }};
}

// The pages in a known order. The menus, the tests and the benchmarks all
// walk it, so a page is offered and covered everywhere once it is listed.
// It is built once from the complete list and never grows, so an entry stays
// where it is for as long as the registry lives.
class PageRegistry {
public:
    PageRegistry() = default;
    explicit PageRegistry(std::vector<PageInfo> pages) : pages_(std::move(pages)) {}

    const std::vector<PageInfo>& pages() const { return pages_; }
    const PageInfo* byWindowName(QStringView windowName) const;
    const PageInfo* byMenuControl(QStringView menuControl) const;

private:
    std::vector<PageInfo> pages_;
};

// The calculator pages, in the order of the menus.
PageRegistry buildPageRegistry();

} // namespace vellacor
