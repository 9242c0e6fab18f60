/*
 * Registers the pages of one menu by appending a PageInfo for each page type to the caller's list.
 * The order of the appends is the order in which the pages land in the list.
 */
#include "airpages.h"

#include "form13.h"
#include "form15.h"
#include "form16.h"
#include "form21.h"
#include "form22.h"
#include "form24.h"
#include "form25.h"
#include "form28.h"
#include "form29.h"
#include "form30.h"
#include "form31.h"
#include "form32.h"
#include "form36.h"
#include "form38.h"
#include "form4.h"
#include "form40.h"
#include "form45.h"
#include "form48.h"
#include "form6.h"
#include "registry.h"

namespace vellacor {

// The pages of the 气 menu, in its order.
void registerAirPages(std::vector<PageInfo>& pages)
{
    // Appending keeps any pages already in the vector ahead of these.
    pages.push_back(pageInfo<Form13>());
    pages.push_back(pageInfo<Form45>());
    pages.push_back(pageInfo<Form4>());
    pages.push_back(pageInfo<Form6>());
    pages.push_back(pageInfo<Form24>());
    pages.push_back(pageInfo<Form30>());
    pages.push_back(pageInfo<Form22>());
    pages.push_back(pageInfo<Form21>());
    pages.push_back(pageInfo<Form15>());
    pages.push_back(pageInfo<Form16>());
    pages.push_back(pageInfo<Form25>());
    pages.push_back(pageInfo<Form28>());
    pages.push_back(pageInfo<Form29>());
    pages.push_back(pageInfo<Form31>());
    pages.push_back(pageInfo<Form32>());
    pages.push_back(pageInfo<Form36>());
    pages.push_back(pageInfo<Form38>());
    pages.push_back(pageInfo<Form40>());
    pages.push_back(pageInfo<Form48>());
}

} // namespace vellacor
