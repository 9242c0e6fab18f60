#include "stormwaterpages.h"

#include "form10.h"
#include "form11.h"
#include "registry.h"

namespace vellacor {

void registerStormwaterPages(PageRegistry& registry)
{
    registry.add(pageInfo<Form10>());
    registry.add(pageInfo<Form11>());
}

} // namespace vellacor
