#include "waterpages.h"

#include "form33.h"
#include "form37.h"
#include "registry.h"

namespace vellacor {

void registerWaterPages(std::vector<PageInfo>& pages)
{
    pages.push_back(pageInfo<Form33>());
    // A lookup names rather than states: its rows end in no row ending, and
    // the empty row after the name stays when no river level follows.
    pages.push_back(pageInfo<Form37>({.endingEmptyRow = true, .unendedRows = true}));
}

} // namespace vellacor
