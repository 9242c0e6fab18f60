#include "waterpages.h"

#include "form33.h"
#include "form43.h"
#include "registry.h"

namespace vellacor {

void registerWaterPages(std::vector<PageInfo>& pages)
{
    pages.push_back(pageInfo<Form43>());
    pages.push_back(pageInfo<Form33>());
}

} // namespace vellacor
