/*
 * Declares the stormwater page registration; PageInfo is only forward-declared here.
 */
#pragma once

#include <vector>

namespace vellacor {
struct PageInfo;
void registerStormwaterPages(std::vector<PageInfo>& pages);
} // namespace vellacor
