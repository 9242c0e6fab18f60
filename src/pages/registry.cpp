#include "registry.h"

#include "air/airpages.h"
#include "conversions/conversionspages.h"
#include "noise/noisepages.h"
#include "solidwaste/solidwastepages.h"
#include "stormwater/stormwaterpages.h"
#include "water/waterpages.h"

namespace vellacor {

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
    std::vector<PageInfo> pages;
    // In the order of the menus.
    registerConversionPages(pages);
    registerStormwaterPages(pages);
    registerWaterPages(pages);
    registerAirPages(pages);
    registerNoisePages(pages);
    registerSolidWastePages(pages);
    return PageRegistry(std::move(pages));
}

} // namespace vellacor
