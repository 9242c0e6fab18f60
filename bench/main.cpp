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
    void openWebLink(const QString&) override {}
    void openInExplorer(const QString&) override {}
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
std::pair<std::string, double> slowest(const std::string& figure)
{
    std::pair<std::string, double> worst{"", -1};
    for (const auto& [page, samples] : figures().subjects(figure)) {
        if (const double m = median(samples); m > worst.second)
            worst = {page, m};
    }
    return worst;
}

double medianOf(const std::string& figure, const std::string& subject)
{
    const auto* samples = figures().samples(figure, subject);
    return samples ? median(*samples) : -1;
}

void printSummary()
{
    std::printf("\nPer page (medians)\n  %-10s %14s %16s %12s\n", "page", "open + paint", "openPage alone", "recompute");
    for (const auto& [page, samples] : figures().subjects("open")) {
        std::printf("  %-10s %11.2f ms %13.2f ms %9.1f us\n", page.c_str(), median(samples) / 1e3,
                    medianOf("openPage", page) / 1e3, medianOf("recompute", page));
    }

    std::printf("\nThe five figures (medians)\n");
    if (const double ours = medianOf("startup", "program"), bare = medianOf("startup", "bare window"); ours > 0 && bare > 0)
        printFigure("start-up to the About page shown", format("%.1f ms = %.2f x bare window (%.1f ms)", ours, ours / bare, bare),
                    "<= 1.3 x", ours / bare <= 1.3);
    if (const auto [page, worst] = slowest("open"); worst >= 0)
        printFigure("page opening, slowest page", format("%.2f ms", worst / 1e3) + " (" + page + ")", "< 5 ms", worst < 5e3);
    if (const auto [page, worst] = slowest("recompute"); worst >= 0)
        printFigure("recompute, slowest page", format("%.1f us", worst) + " (" + page + ")", "< 100 us", worst < 100);
    if (const double share = medianOf("idle", "program"); share >= 0)
        printFigure("idle over 10 s", format("%.3f %% of one core", share), "< 0.5 %", share < 0.5);
    if (const double ours = medianOf("memory", "program"), bare = medianOf("memory", "bare window"); ours > 0 && bare > 0)
        printFigure("peak memory, every page opened", format("%+.1f MB (%.1f MB against %.1f MB)", ours - bare, ours, bare),
                    "<= +10 MB", ours - bare <= 10);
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

    registerProcessBenchmarks();
    registerPageBenchmarks(window, pages);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printSummary();
    return 0;
}
