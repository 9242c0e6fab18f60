#include "processbenchmarks.h"

#include "childprocess.h"
#include "figures.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <thread>

namespace vellacor::bench {

namespace {

using namespace std::chrono_literals;

const std::string program = VELLACOR_PROGRAM;
const std::string bareWindow = VELLACOR_BARE_WINDOW;

constexpr int startupSamples = 25;
constexpr int memorySamples = 5;
constexpr auto idleSettling = 2s;
constexpr auto idleSpan = 10s;
constexpr auto patience = 30s;

// Milliseconds from the process's creation to its "shown" line.
std::optional<double> timeToShown(const std::string& path)
{
    ChildProcess child(path, {"--report-shown"});
    const auto shown = child.waitFor("shown", patience);
    if (!shown || shown->size() != 1)
        return std::nullopt;
    return double(shown->front() - child.startedAt()) / 1e6;
}

// Start-up of the program against the bare window, taken in turns so that
// both meet the same load on the machine.
void startUp(benchmark::State& state, Figures& figures)
{
    // The first start of each reads fonts and libraries from the disk.
    (void)timeToShown(bareWindow);
    (void)timeToShown(program);
    int turn = 0;
    for (auto _ : state) {
        std::optional<double> ours, bare;
        if (turn++ % 2 == 0) {
            bare = timeToShown(bareWindow);
            ours = timeToShown(program);
        } else {
            ours = timeToShown(program);
            bare = timeToShown(bareWindow);
        }
        if (!ours || !bare) {
            state.SkipWithError("a process did not report its window shown");
            return;
        }
        state.SetIterationTime(*ours / 1e3);
        figures.record("startup", "program", *ours);
        figures.record("startup", "bare window", *bare);
    }
}

// Processor time of the running program, About page shown and the status-bar
// clock ticking, over ten seconds once start-up has settled. The time shown
// for it is the processor time used in those ten seconds.
void idle(benchmark::State& state, Figures& figures)
{
    for (auto _ : state) {
        ChildProcess child(program, {"--report-shown"});
        if (!child.waitFor("shown", patience)) {
            state.SkipWithError("the program did not report its window shown");
            return;
        }
        std::this_thread::sleep_for(idleSettling);
        const auto before = child.processorTime();
        const auto start = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(idleSpan);
        const auto after = child.processorTime();
        const double span = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!before || !after) {
            state.SkipWithError("no processor time for the program");
            return;
        }
        state.SetIterationTime(double(*after - *before) / 1e9);
        figures.record("idle", "program", double(*after - *before) / 1e9 / span * 100);
    }
}

// Peak resident size: the program once it has opened every page, the bare
// window once it is shown. In megabytes (10^6 bytes).
void memory(benchmark::State& state, Figures& figures)
{
    for (auto _ : state) {
        std::optional<long long> ours, bare;
        double opening = 0;
        {
            ChildProcess child(program, {"--open-every-page"});
            if (const auto opened = child.waitFor("opened", patience); opened && opened->size() == 2) {
                ours = child.peakResidentBytes();
                opening = double(opened->back() - child.startedAt()) / 1e9;
            }
        }
        {
            ChildProcess child(bareWindow, {"--report-shown"});
            if (child.waitFor("shown", patience))
                bare = child.peakResidentBytes();
        }
        if (!ours || !bare) {
            state.SkipWithError("a process did not report or has no peak resident size");
            return;
        }
        // The time shown for it: from the start to every page opened.
        state.SetIterationTime(opening);
        state.counters["program_MB"] = double(*ours) / 1e6;
        state.counters["bare_MB"] = double(*bare) / 1e6;
        figures.record("memory", "program", double(*ours) / 1e6);
        figures.record("memory", "bare window", double(*bare) / 1e6);
    }
}

} // namespace

void registerProcessBenchmarks(Figures& figures)
{
    const auto with = [&figures](void (*run)(benchmark::State&, Figures&)) {
        return [&figures, run](benchmark::State& state) { run(state, figures); };
    };
    benchmark::RegisterBenchmark("startup", with(startUp))
        ->UseManualTime()
        ->Iterations(startupSamples)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("idle", with(idle))->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("memory", with(memory))
        ->UseManualTime()
        ->Iterations(memorySamples)
        ->Unit(benchmark::kMillisecond);
}

} // namespace vellacor::bench
