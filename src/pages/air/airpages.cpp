#include "airpages.h"

#include "form30.h"
#include "form45.h"
#include "registry.h"

namespace vellacor {

// The pages of the 气 menu, in its order.
void registerAirPages(std::vector<PageInfo>& pages)
{
    pages.push_back(pageInfo<Form45>());
    pages.push_back(pageInfo<Form30>());
}

} // namespace vellacor
