#include "waterpages.h"

#include "form33.h"
#include "form37.h"
#include "registry.h"

namespace vellacor {

// The pages of the 水 menu, in its order.
void registerWaterPages(std::vector<PageInfo>& pages)
{
    pages.push_back(pageInfo<Form33>());
    pages.push_back(pageInfo<Form37>({.endingEmptyRow = true, .unendedRows = true}));
}

} // namespace vellacor
