#include "airpages.h"

#include "registry.h"

namespace vellacor {

// The pages of the 气 menu, in its order.
void registerAirPages(std::vector<PageInfo>& pages)
{
    (void)pages;
}

} // namespace vellacor
