#include "airpages.h"

#include "form25.h"
#include "form28.h"
#include "form29.h"
#include "form31.h"
#include "form32.h"
#include "form36.h"
#include "form38.h"
#include "registry.h"

namespace vellacor {

// The pages of the 气 menu, in its order.
void registerAirPages(std::vector<PageInfo>& pages)
{
    // 卫生防护距离
    pages.push_back(pageInfo<Form25>());
    // VOC content of coatings, adhesives and cleaning agents
    pages.push_back(pageInfo<Form28>());
    pages.push_back(pageInfo<Form29>());
    pages.push_back(pageInfo<Form31>());
    pages.push_back(pageInfo<Form32>());
    // 臭气强度, 饮食业油烟
    pages.push_back(pageInfo<Form36>());
    pages.push_back(pageInfo<Form38>());
}

} // namespace vellacor
