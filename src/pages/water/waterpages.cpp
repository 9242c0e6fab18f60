#include "waterpages.h"

#include "form3.h"
#include "form19.h"
#include "form33.h"
#include "registry.h"

namespace vellacor {

void registerWaterPages(std::vector<PageInfo>& pages)
{
    pages.push_back(pageInfo<Form3>());
    pages.push_back(pageInfo<Form33>());
    pages.push_back(pageInfo<Form19>());
}

} // namespace vellacor
