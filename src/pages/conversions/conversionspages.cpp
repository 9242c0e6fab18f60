#include "conversionspages.h"

#include "registry.h"

namespace vellacor {

void registerConversionPages(PageRegistry& registry)
{
    (void)registry;
}

} // namespace vellacor
