#include "noisepages.h"

#include "registry.h"

namespace vellacor {

// The pages of the 声 menu, in its order.
void registerNoisePages(std::vector<PageInfo>& pages)
{
    (void)pages;
}

} // namespace vellacor
