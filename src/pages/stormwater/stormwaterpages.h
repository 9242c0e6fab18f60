#pragma once

namespace vellacor {
class PageRegistry;
void registerStormwaterPages(PageRegistry& registry);
} // namespace vellacor
