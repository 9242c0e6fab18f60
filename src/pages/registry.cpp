#include "registry.h"

#include "conversions/conversionspages.h"
#include "stormwater/stormwaterpages.h"
#include "water/waterpages.h"

namespace vellacor {

void PageRegistry::add(PageInfo page) { pages_.push_back(std::move(page)); }

const PageInfo* PageRegistry::byWindowName(QStringView windowName) const
{
    for (const PageInfo& page : pages_) {
        if (page.windowName == windowName)
            return &page;
    }
    return nullptr;
}

const PageInfo* PageRegistry::byMenuControl(QStringView menuControl) const
{
    for (const PageInfo& page : pages_) {
        if (page.menuControl == menuControl)
            return &page;
    }
    return nullptr;
}

PageRegistry buildPageRegistry()
{
    PageRegistry registry;
    // In the order of the menus.
    registerConversionPages(registry);
    registerStormwaterPages(registry);
    registerWaterPages(registry);
    return registry;
}

} // namespace vellacor
