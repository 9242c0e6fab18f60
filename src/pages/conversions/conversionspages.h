#pragma once

namespace vellacor {
class PageRegistry;
void registerConversionPages(PageRegistry& registry);
} // namespace vellacor
