/*
 * Declares the hook that appends the conversion pages to the page list.
 */
#pragma once

#include <vector>

namespace vellacor {
struct PageInfo;
void registerConversionPages(std::vector<PageInfo>& pages);
} // namespace vellacor
