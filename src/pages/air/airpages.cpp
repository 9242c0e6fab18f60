#include "airpages.h"

#include "form15.h"
#include "form16.h"
#include "form21.h"
#include "form22.h"
#include "registry.h"

namespace vellacor {

// The pages of the 气 menu, in its order.
void registerAirPages(std::vector<PageInfo>& pages)
{
    pages.push_back(pageInfo<Form22>({.colonLeadIn = true}));
    pages.push_back(pageInfo<Form21>());
    pages.push_back(pageInfo<Form15>());
    pages.push_back(pageInfo<Form16>());
}

} // namespace vellacor
