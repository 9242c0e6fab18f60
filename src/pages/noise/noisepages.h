/*
 * Declares the hook that appends the noise menu's pages to a list.
 */
#pragma once

#include <vector>

namespace vellacor {
struct PageInfo;
void registerNoisePages(std::vector<PageInfo>& pages);
} // namespace vellacor
