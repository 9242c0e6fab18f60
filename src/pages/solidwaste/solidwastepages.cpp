#include "solidwastepages.h"

#include "registry.h"

namespace vellacor {

// The pages of the 固废 menu, in its order.
void registerSolidWastePages(std::vector<PageInfo>& pages)
{
    (void)pages;
}

} // namespace vellacor
