#include "solidwastepages.h"

#include "form17.h"
#include "form44.h"
#include "form8.h"
#include "registry.h"
#include "utilizationrate.h"
#include "utilizationratepage.h"

namespace vellacor {

// The pages of the 固废 menu, in its order.
void registerSolidWastePages(std::vector<PageInfo>& pages)
{
    // An outlet concentration below the inlet's.
    pages.push_back(pageInfo<Form17>({}, {{"Text1", u"100"}, {"Text2", u"10"}, {"Text3", u"1000"}, {"Text4", u"100"},
                                          {"Text5", u"15"}, {"Text6", u"8"}}));
    // Sludge wetter before dewatering than after.
    pages.push_back(pageInfo<Form44>({}, {{"Text1", u"100"}, {"Text2", u"98"}, {"Text3", u"80"}}));
    pages.push_back(pageInfo<Form8>());
    pages.push_back(utilizationRatePageInfo(generalSolidWasteTexts));
    pages.push_back(utilizationRatePageInfo(hazardousWasteTexts));
}

} // namespace vellacor
