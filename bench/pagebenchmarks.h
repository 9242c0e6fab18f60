#pragma once

namespace vellacor {
class MDIForm1;
class PageRegistry;
}

namespace vellacor::bench {

class Figures;

// Opening and recomputing, for every page of the registry, in this process's
// running main window.
void registerPageBenchmarks(MDIForm1& window, const PageRegistry& pages, Figures& figures);

} // namespace vellacor::bench
