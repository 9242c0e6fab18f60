/*
 * Declares the function that appends these pages to a page list.
 */
#pragma once

#include <vector>

namespace vellacor {
struct PageInfo;
void registerAirPages(std::vector<PageInfo>& pages);
} // namespace vellacor
