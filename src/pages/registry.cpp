/*
 * Keeps the page entries of a menu table in table order and finds one page by its exact window
 * name.
 */
#include "registry.h"

namespace vellacor {

PageInfo MenuPage::operator()() const { return info_(); }

PageRegistry::PageRegistry(std::span<const MenuEntry> menus) : menus_(menus)
{
    for (const MenuEntry& entry : menus_) {
        if (entry.kind == MenuEntryKind::Page)
            pages_.push_back(entry.page());
    }
}

const PageInfo* PageRegistry::byWindowName(QStringView windowName) const
{
    for (const PageInfo& page : pages_) {
        // The first page with the name wins, and a name that no page has yields nullptr.
        if (page.windowName == windowName)
            return &page;
    }
    return nullptr;
}

PageRegistry buildPageRegistry() { return PageRegistry(menuTable()); }

} // namespace vellacor
