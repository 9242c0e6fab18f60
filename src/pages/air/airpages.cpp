#include "airpages.h"

#include "form36.h"
#include "form38.h"
#include "registry.h"

namespace vellacor {

// The pages of the 气 menu, in its order.
void registerAirPages(std::vector<PageInfo>& pages)
{
    // 臭气强度, 饮食业油烟
    pages.push_back(pageInfo<Form36>());
    pages.push_back(pageInfo<Form38>());
}

} // namespace vellacor
