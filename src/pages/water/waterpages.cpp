#include "waterpages.h"

#include "form19.h"
#include "form3.h"
#include "form33.h"
#include "form37.h"
#include "form43.h"
#include "registry.h"

namespace vellacor {

// The pages of the 水 menu, in its order.
void registerWaterPages(std::vector<PageInfo>& pages)
{
    pages.push_back(pageInfo<Form43>());
    pages.push_back(pageInfo<Form3>());
    pages.push_back(pageInfo<Form33>());
    pages.push_back(pageInfo<Form19>());
    pages.push_back(pageInfo<Form37>());
}

} // namespace vellacor
