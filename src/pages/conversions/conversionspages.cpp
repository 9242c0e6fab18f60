#include "conversionspages.h"

#include "form2.h"
#include "registry.h"

namespace vellacor {

void registerConversionPages(PageRegistry& registry)
{
    registry.add(pageInfo<Form2>());
}

} // namespace vellacor
