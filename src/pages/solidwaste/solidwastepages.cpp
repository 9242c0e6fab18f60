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
    pages.push_back(pageInfo<Form17>());
    pages.push_back(pageInfo<Form44>());
    pages.push_back(pageInfo<Form8>());
    pages.push_back(utilizationRatePageInfo(generalSolidWasteTexts));
    pages.push_back(utilizationRatePageInfo(hazardousWasteTexts));
}

} // namespace vellacor
