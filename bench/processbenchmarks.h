#pragma once

namespace vellacor::bench {

class Figures;

// Start-up, idle processor time and peak memory: the built program and the
// bare window, each started as a process of its own.
void registerProcessBenchmarks(Figures& figures);

} // namespace vellacor::bench
