#include "conversionspages.h"

#include "form14.h"
#include "form2.h"
#include "form23.h"
#include "form26.h"
#include "form7.h"
#include "registry.h"

namespace vellacor {

void registerConversionPages(PageRegistry& registry)
{
    registry.add(pageInfo<Form2>());
    registry.add(pageInfo<Form7>());
    registry.add(pageInfo<Form14>());
    registry.add(pageInfo<Form23>());
    registry.add(pageInfo<Form26>());
}

} // namespace vellacor
