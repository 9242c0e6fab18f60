#pragma once

namespace vellacor {
class PageRegistry;
void registerWaterPages(PageRegistry& registry);
} // namespace vellacor
