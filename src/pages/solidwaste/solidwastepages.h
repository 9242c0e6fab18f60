/*
 * Declares the function that appends the solid-waste calculator pages to the page registry list.
 */
#pragma once

#include <vector>

namespace vellacor {
struct PageInfo;
void registerSolidWastePages(std::vector<PageInfo>& pages);
} // namespace vellacor
