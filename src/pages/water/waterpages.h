/*
 * Declares the hook that appends the water menu's pages.
 */
#pragma once

#include <vector>

namespace vellacor {
struct PageInfo;
void registerWaterPages(std::vector<PageInfo>& pages);
} // namespace vellacor
