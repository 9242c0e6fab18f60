#pragma once

// The menu bar of the main window as one table, in menu order. A page item
// carries the page it opens: the main window builds its menus from the table
// and the page registry takes its pages from it, so a page is offered exactly
// where it is listed. Each entry's control name becomes the objectName of its
// action (and of its menu, for a menu).

#include <QStringView>

#include <cstddef>
#include <optional>
#include <span>

namespace vellacor {

struct PageInfo;

enum class MenuEntryKind {
    Menu,      // opens the entries of the next level below it
    Page,      // opens the page of its entry
    About,     // opens the main window's own About page
    Link,      // opens a web address through its link window
    Separator, // caption "-"
};

// The link windows behind the Help items, by the address each opens: Form39
// the home page, Form42 the document library, Form41 the site search and
// Form9 the article on the newest version.
enum class HelpLink { HomePage, DocumentLibrary, SiteSearch, NewVersionArticle };
inline constexpr std::size_t helpLinkCount = std::size_t(HelpLink::NewVersionArticle) + 1;

// The registry entry of the page a page item opens. Only a function can name
// one, never a null pointer, so an entry that names a page has one to open;
// and whether it names one is known while the table is compiled.
class MenuPage {
public:
    constexpr MenuPage() = default;
    constexpr MenuPage(PageInfo (&info)()) : info_(&info), named_(true) {}

    constexpr bool named() const { return named_; }
    PageInfo operator()() const;

private:
    PageInfo (*info_)() = nullptr;
    bool named_ = false;
};

struct MenuEntry {
    int level; // 0: a menu of the bar; 1: an entry of that menu; 2 and 3: nested deeper
    MenuEntryKind kind;
    QStringView caption;
    const char* control;
    std::optional<HelpLink> link = std::nullopt; // Link only
    MenuPage page = {};                          // Page only: the registry entry of its page
};

constexpr MenuEntry pageItem(int level, QStringView caption, const char* control, PageInfo (&page)())
{
    return {level, MenuEntryKind::Page, caption, control, std::nullopt, page};
}

constexpr MenuEntry separator(int level, const char* control)
{
    return {level, MenuEntryKind::Separator, u"-", control};
}

// Every entry sits in a menu of the bar: the tree goes down one level at a
// time, only into a menu, and no menu is empty. Every link item, and only a
// link item, names its link window; every page item, and only a page item,
// names its page.
constexpr bool isMenuTree(std::span<const MenuEntry> entries)
{
    int previousLevel = -1;
    MenuEntryKind previousKind = MenuEntryKind::Menu;
    for (const MenuEntry& entry : entries) {
        const bool inPlace = previousKind == MenuEntryKind::Menu ? entry.level == previousLevel + 1
                                                                 : entry.level <= previousLevel;
        if (!inPlace)
            return false;
        if (entry.level == 0 && entry.kind != MenuEntryKind::Menu)
            return false;
        if ((entry.kind == MenuEntryKind::Link) != entry.link.has_value())
            return false;
        if ((entry.kind == MenuEntryKind::Page) != entry.page.named())
            return false;
        previousLevel = entry.level;
        previousKind = entry.kind;
    }
    return previousKind != MenuEntryKind::Menu;
}

// The program's menu bar, with every calculator page.
std::span<const MenuEntry> menuTable();

} // namespace vellacor
