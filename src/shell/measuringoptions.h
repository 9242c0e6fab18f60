#pragma once

#include <QStringList>

namespace vellacor {

class MDIForm1;
class PageRegistry;

// Command-line options through which the benchmarks time and size the running
// program from outside (bench/). Without them nothing changes; with them the
// program still works as usual, it only writes lines to its standard output:
//   --report-shown     once the About page is first on screen: "shown <ns>"
//   --open-every-page  once the About page is on screen, opens every page of
//                      the menus once, in their order, each until it is on
//                      screen, then writes "opened <count> <ns>"
// <ns> is the system's monotonic clock in nanoseconds. Runs after start().
void applyMeasuringOptions(MDIForm1& window, const PageRegistry& pages, const QStringList& arguments);

} // namespace vellacor
