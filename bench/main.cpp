// The program's speed and size: start-up, page opening, recompute, idle
// processor time and peak memory. Google Benchmark runs each; the summary at
// the end gives the five figures against their targets.

#include "application.h"
#include "desktop.h"
#include "figures.h"
#include "mdiform1.h"
#include "pagebenchmarks.h"
#include "processbenchmarks.h"
#include "registry.h"

#include <QApplication>
#include <QDeadlineTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

using namespace vellacor;
using namespace vellacor::bench;

namespace {

// Message boxes take their default answer; nothing leaves the process.
class QuietDesktop final : public Desktop {
public:
    Answer messageBox(const QString&, const QString&, Buttons, Icon, Answer defaultButton) override
    {
        return defaultButton;
    }
    void setClipboardText(const QString&) override {}
    bool openWebLink(const QString&) override { return true; }
    bool openInExplorer(const QString&) override { return true; }
};


void printFigure(const char* figure, const std::string& value, const char* target, bool met)
{
    std::printf("  %-34s %-46s %-10s %s\n", figure, value.c_str(), target, met ? "met" : "MISSED");
}

std::string format(const char* pattern, double a, double b = 0, double c = 0)
{
    char text[128];
    std::snprintf(text, sizeof text, pattern, a, b, c);
    return text;
}

// The page with the largest median of a figure, and that median.
std::pair<std::string, double> slowest(const Figures& figures, const std::string& figure)
{
    std::pair<std::string, double> worst{"", -1};
    for (const auto& [page, samples] : figures.subjects(figure)) {
        if (const double m = median(samples); m > worst.second)
            worst = {page, m};
    }
    return worst;
}

double medianOf(const Figures& figures, const std::string& figure, const std::string& subject)
{
    const auto* samples = figures.samples(figure, subject);
    return samples ? median(*samples) : -1;
}

// "-" for a figure that was not taken (filtered out of the run).
std::string cell(double value, double scale, const char* unit)
{
    return value < 0 ? std::string("-") : format("%.2f ", value / scale) + unit;
}

void printSummary(const Figures& figures)
{
    std::printf("\nPer page (medians)\n  %-10s %14s %16s %12s\n", "page", "open + paint", "openPage alone",
                "recompute");
    auto pages = figures.subjects("open");
    if (pages.empty())
        pages = figures.subjects("recompute");
    for (const auto& subject : pages) {
        const std::string& page = subject.first;
        std::printf("  %-10s %14s %16s %12s\n", page.c_str(), cell(medianOf(figures, "open", page), 1e3, "ms").c_str(),
                    cell(medianOf(figures, "openPage", page), 1e3, "ms").c_str(),
                    cell(medianOf(figures, "recompute", page), 1, "us").c_str());
    }

    std::printf("\nThe five figures (medians)\n");
    const double ours = medianOf(figures, "startup", "program");
    const double bare = medianOf(figures, "startup", "bare window");
    if (ours > 0 && bare > 0)
        printFigure("start-up to the About page shown",
                    format("%.1f ms = %.2f x bare window (%.1f ms)", ours, ours / bare, bare), "<= 1.3 x",
                    ours / bare <= 1.3);
    if (const auto [page, worst] = slowest(figures, "open"); worst >= 0)
        printFigure("page opening, slowest page", format("%.2f ms", worst / 1e3) + " (" + page + ")", "< 5 ms",
                    worst < 5e3);
    if (const auto [page, worst] = slowest(figures, "recompute"); worst >= 0)
        printFigure("recompute, slowest page", format("%.1f us", worst) + " (" + page + ")", "< 100 us", worst < 100);
    if (const double share = medianOf(figures, "idle", "program"); share >= 0)
        printFigure("idle over 10 s", format("%.3f %% of one core", share), "< 0.5 %", share < 0.5);
    const double peak = medianOf(figures, "memory", "program");
    const double barePeak = medianOf(figures, "memory", "bare window");
    if (peak > 0 && barePeak > 0)
        printFigure("peak memory, every page opened",
                    format("%+.1f MB (%.1f MB against %.1f MB)", peak - barePeak, peak, barePeak), "<= +10 MB",
                    peak - barePeak <= 10);
}

} // namespace

int main(int argc, char* argv[])
{
    // The in-process benchmarks and every started process draw offscreen
    // unless the caller names a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    QApplication app(argc, argv);
    prepareApplication();

    QuietDesktop desktop;
    const PageRegistry pages = buildPageRegistry();
    MDIForm1 window(desktop, pages);
    window.start();
    window.activateWindow();
    for (const QDeadlineTimer deadline(5000); !window.isActiveWindow() && !deadline.hasExpired();)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);

    Figures figures;
    registerProcessBenchmarks(figures);
    registerPageBenchmarks(window, pages, figures);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printSummary(figures);
    return 0;
}
