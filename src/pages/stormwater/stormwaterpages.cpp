#include "stormwaterpages.h"

#include "registry.h"

namespace vellacor {

void registerStormwaterPages(PageRegistry& registry)
{
    (void)registry;
}

} // namespace vellacor
