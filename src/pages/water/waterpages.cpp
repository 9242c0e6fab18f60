#include "waterpages.h"

#include "form33.h"
#include "registry.h"

namespace vellacor {

void registerWaterPages(PageRegistry& registry)
{
    registry.add(pageInfo<Form33>());
}

} // namespace vellacor
