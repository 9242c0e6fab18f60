#include "noisepages.h"

#include "form18.h"
#include "form20.h"
#include "form27.h"
#include "form46.h"
#include "form47.h"
#include "form5.h"
#include "registry.h"

namespace vellacor {

// The pages of the 声 menu, in its order.
void registerNoisePages(std::vector<PageInfo>& pages)
{
    pages.push_back(pageInfo<Form5>());
    pages.push_back(pageInfo<Form18>());
    pages.push_back(pageInfo<Form20>());
    pages.push_back(pageInfo<Form27>());
    pages.push_back(pageInfo<Form47>());
    pages.push_back(pageInfo<Form46>());
}

} // namespace vellacor
