#include "airpages.h"

#include "form28.h"
#include "registry.h"

namespace vellacor {

// The pages of the 气 menu, in its order.
void registerAirPages(std::vector<PageInfo>& pages)
{
    // VOC content of coatings, adhesives and cleaning agents
    pages.push_back(pageInfo<Form28>());
}

} // namespace vellacor
