#include "airpages.h"

#include "form13.h"
#include "form24.h"
#include "form4.h"
#include "form6.h"
#include "registry.h"

namespace vellacor {

// The pages of the 气 menu, in its order.
void registerAirPages(std::vector<PageInfo>& pages)
{
    pages.push_back(pageInfo<Form13>());
    pages.push_back(pageInfo<Form4>({.headlessLastBlock = true, .colonLeadInRows = true}));
    pages.push_back(pageInfo<Form6>({.headlessLastBlock = true, .colonLeadInRows = true}));
    pages.push_back(pageInfo<Form24>());
}

} // namespace vellacor
