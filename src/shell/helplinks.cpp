/*
 * Maps each Help item to the window name, caption and web address of its link window, and runs
 * that window. followHelpLink creates a hidden, page-sized LinkWindow under the main window. Its
 * load step hands the address to the desktop. The window is then hidden and deleted before the
 * call returns.
 */
#include "helplinks.h"

#include "desktop.h"
#include "fonts.h"
#include "pageoperations.h"
#include "settings.h"
#include "twips.h"

#include <memory>

namespace vellacor {

// The table is static, so the references it returns stay valid for the whole run. The menus keep
// these references in their slots.
const LinkWindowInfo& linkWindowInfo(HelpLink link)
{
    // In the order of HelpLink.
    static const LinkWindowInfo windows[] = {
        {QStringLiteral("Form39"), QStringLiteral("访问 ") + settings::publisherSiteDomain, settings::homePageAddress},
        {QStringLiteral("Form42"), QStringLiteral("访问 Tessavault"), settings::documentLibraryAddress},
        {QStringLiteral("Form41"), QStringLiteral("必应 Quillmarsh"), settings::siteSearchAddress},
        {QStringLiteral("Form9"), QStringLiteral("更新版本"), settings::newVersionArticleAddress},
    };
    // This keeps the row count equal to the number of HelpLink values. The row order must still
    // match the enum by hand.
    static_assert(sizeof windows / sizeof windows[0] == helpLinkCount);
    // Rows are indexed by the enum's value. For example, HelpLink::SiteSearch is 2, so it selects
    // the third row, Form41.
    return windows[static_cast<std::size_t>(link)];
}

LinkWindow::LinkWindow(Desktop& desktop, const LinkWindowInfo& info, QWidget* parent)
    : QWidget(parent), desktop_(desktop), address_(info.address)
{
    setObjectName(info.windowName);
    setWindowTitle(info.caption);
    setFont(pageFont());
    resize(toPixels(pageSize).size());
    setVisible(false);
}

void LinkWindow::runLoadStep() { openWebLinkOrWarn(desktop_, address_); }

void followHelpLink(Desktop& desktop, const LinkWindowInfo& info, QWidget* mainWindow)
{
    // The unique_ptr deletes the window when this function returns, which also detaches it from
    // the main window.
    const auto window = std::make_unique<LinkWindow>(desktop, info, mainWindow);
    window->runLoadStep();
    window->hide();
    // Unloaded as the step ends.
}

} // namespace vellacor
