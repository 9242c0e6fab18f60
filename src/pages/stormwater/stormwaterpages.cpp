/*
 * Adds the info of the three stormwater page classes to the given page list, in the order Form10,
 * Form12, Form11.
 */
#include "stormwaterpages.h"

#include "form10.h"
#include "form11.h"
#include "form12.h"
#include "registry.h"

namespace vellacor {

void registerStormwaterPages(std::vector<PageInfo>& pages)
{
    pages.push_back(pageInfo<Form10>());
    pages.push_back(pageInfo<Form12>());
    pages.push_back(pageInfo<Form11>());
}

} // namespace vellacor
