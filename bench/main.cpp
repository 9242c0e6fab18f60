// The program's speed and size: start-up (in time and in instructions),
// page opening, recompute, keystroke to drawn, idle processor time and peak
// memory. Google Benchmark runs each; the summary at the end gives the
// figures against their targets: start-up, idle and memory against two
// yardsticks, a bare window and a plain window that draws the same kind of
// Chinese text with a ticking clock (the targets are against the latter).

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
    std::printf("  %-34s %-72s %-10s %s\n", figure, value.c_str(), target, met ? "met" : "MISSED");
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

// The median over the pages of each page's median.
double medianPage(const Figures& figures, const std::string& figure)
{
    std::vector<double> medians;
    for (const auto& [page, samples] : figures.subjects(figure))
        medians.push_back(median(samples));
    return median(medians);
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

// A start-up figure of the program against its two yardsticks; the target is
// against the CJK window.
void printStartUp(const Figures& figures, const char* title, const std::string& figure, const char* unit)
{
    const double ours = medianOf(figures, figure, "program");
    const double bare = medianOf(figures, figure, "bare window");
    const double cjk = medianOf(figures, figure, "CJK window");
    if (ours <= 0 || bare <= 0 || cjk <= 0)
        return;
    const std::string u = unit;
    printFigure(title,
                format(("%.1f " + u + " = %.2f x CJK window (%.1f " + u + ")").c_str(), ours, ours / cjk, cjk) +
                    format((", %.2f x bare (%.1f " + u + ")").c_str(), ours / bare, bare),
                "<= 1.1 x", ours / cjk <= 1.1);
}

void printSummary(const Figures& figures)
{
    std::printf("\nPer page (medians)\n  %-10s %14s %16s %12s %12s\n", "page", "open + paint", "openPage alone",
                "recompute", "key drawn");
    auto pages = figures.subjects("open");
    for (const char* figure : {"recompute", "drawn"}) {
        if (pages.empty())
            pages = figures.subjects(figure);
    }
    for (const auto& subject : pages) {
        const std::string& page = subject.first;
        std::printf("  %-10s %14s %16s %12s %12s\n", page.c_str(),
                    cell(medianOf(figures, "open", page), 1e3, "ms").c_str(),
                    cell(medianOf(figures, "openPage", page), 1e3, "ms").c_str(),
                    cell(medianOf(figures, "recompute", page), 1, "us").c_str(),
                    cell(medianOf(figures, "drawn", page), 1, "us").c_str());
    }

    std::printf("\nThe figures on the %s platform (medians)\n", qPrintable(QGuiApplication::platformName()));
    printStartUp(figures, "start-up to the About page shown", "startup", "ms");
    printStartUp(figures, "start-up, instructions to shown", "instructions", "M");
    if (const auto [page, worst] = slowest(figures, "open"); worst >= 0)
        printFigure("page opening, slowest page", format("%.2f ms", worst / 1e3) + " (" + page + ")", "< 5 ms",
                    worst < 5e3);
    if (const auto [page, worst] = slowest(figures, "recompute"); worst >= 0)
        printFigure("recompute, slowest page", format("%.1f us", worst) + " (" + page + ")", "< 100 us", worst < 100);
    if (const auto [page, worst] = slowest(figures, "drawn"); worst >= 0) {
        const double typical = medianPage(figures, "drawn");
        printFigure("keystroke to drawn, slowest page",
                    format("%.0f us", worst) + " (" + page + ")" + format(" = %.2f x the median page (%.0f us)", worst / typical, typical),
                    "<= 2 x", worst <= 2 * typical);
    }
    const double share = medianOf(figures, "idle", "program");
    const double cjkShare = medianOf(figures, "idle", "CJK window");
    if (share >= 0 && cjkShare >= 0)
        printFigure("idle over 10 s",
                    format("%.3f %% of one core (CJK window %.3f %%)", share, cjkShare), "<= +0.1 %",
                    share - cjkShare <= 0.1);
    const double peak = medianOf(figures, "memory", "program");
    const double barePeak = medianOf(figures, "memory", "bare window");
    const double cjkPeak = medianOf(figures, "memory", "CJK window");
    if (peak > 0 && barePeak > 0 && cjkPeak > 0)
        printFigure("peak memory, every page opened",
                    format("%+.1f MB over CJK window (%.1f MB against %.1f MB)", peak - cjkPeak, peak, cjkPeak) +
                        format(", %+.1f MB over bare", peak - barePeak),
                    "<= +5 MB", peak - cjkPeak <= 5);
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
