#include "processbenchmarks.h"

#include "childprocess.h"
#include "figures.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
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

// A process measured: the program, or one of its two yardsticks.
struct Subject {
    const char* name;
    const std::string& path;
    std::vector<std::string> arguments;
};

const Subject ours{"program", program, {}};
const Subject bare{"bare window", bareWindow, {}};
const Subject cjk{"CJK window", bareWindow, {"--cjk"}};

std::vector<std::string> withArgument(const Subject& subject, const std::string& argument)
{
    std::vector<std::string> arguments = subject.arguments;
    arguments.push_back(argument);
    return arguments;
}

// Milliseconds from the process's creation to its "shown" line.
std::optional<double> timeToShown(const Subject& subject)
{
    ChildProcess child(subject.path, withArgument(subject, "--report-shown"));
    const auto shown = child.waitFor("shown", patience);
    if (!shown || shown->size() != 1)
        return std::nullopt;
    return double(shown->front() - child.startedAt()) / 1e6;
}

// Start-up of the program against both yardsticks, taken in turns (the order
// rotating) so that all three meet the same load on the machine.
void startUp(benchmark::State& state, Figures& figures)
{
    const Subject* subjects[] = {&bare, &cjk, &ours};
    // The first start of each reads fonts and libraries from the disk.
    for (const Subject* subject : subjects)
        (void)timeToShown(*subject);
    int turn = 0;
    for (auto _ : state) {
        std::optional<double> times[3];
        for (int i = 0; i < 3; ++i) {
            const int which = (i + turn) % 3;
            times[which] = timeToShown(*subjects[which]);
        }
        ++turn;
        for (int i = 0; i < 3; ++i) {
            if (!times[i]) {
                state.SkipWithError("a process did not report its window shown");
                return;
            }
            figures.record("startup", subjects[i]->name, *times[i]);
        }
        state.SetIterationTime(*times[2] / 1e3);
    }
}

// Instructions the process runs from its start to its "shown" line, counted
// by callgrind (the dynamic loader and every thread included): a figure the
// machine's load does not move. None where valgrind is missing.
std::optional<double> instructionsToShown(const Subject& subject)
{
    const std::string valgrind = "/usr/bin/valgrind";
    if (access(valgrind.c_str(), X_OK) != 0)
        return std::nullopt;
    char name[] = "/tmp/vellacor-callgrind-XXXXXX";
    const int file = mkstemp(name);
    if (file < 0)
        return std::nullopt;
    close(file);
    std::vector<std::string> arguments = {"--tool=callgrind", std::string("--callgrind-out-file=") + name,
                                          subject.path};
    for (const std::string& argument : withArgument(subject, "--report-shown"))
        arguments.push_back(argument);
    bool shown = false;
    {
        // Ended at once on its line: callgrind writes its counts as the process ends.
        ChildProcess child(valgrind, arguments);
        shown = child.waitFor("shown", 10 * patience).has_value();
    }
    std::optional<double> total;
    std::ifstream counts(name);
    for (std::string line; shown && std::getline(counts, line);) {
        if (line.rfind("summary:", 0) == 0 || line.rfind("totals:", 0) == 0) {
            total = std::stod(line.substr(line.find(':') + 1));
            break;
        }
    }
    std::remove(name);
    return total;
}

// Instructions to the first frame of the program and its yardsticks, once each.
void startUpInstructions(benchmark::State& state, Figures& figures)
{
    for (auto _ : state) {
        double programCount = 0;
        for (const Subject* subject : {&bare, &cjk, &ours}) {
            const auto count = instructionsToShown(*subject);
            if (!count) {
                state.SkipWithError("no instruction count (is valgrind installed?)");
                return;
            }
            figures.record("instructions", subject->name, *count / 1e6);
            if (subject == &ours)
                programCount = *count;
        }
        state.SetIterationTime(programCount / 1e9);
    }
}

// Processor time of a running process over ten seconds once start-up has
// settled, in per cent of one core.
std::optional<double> idleShare(const Subject& subject)
{
    ChildProcess child(subject.path, withArgument(subject, "--report-shown"));
    if (!child.waitFor("shown", patience))
        return std::nullopt;
    std::this_thread::sleep_for(idleSettling);
    const auto before = child.processorTime();
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(idleSpan);
    const auto after = child.processorTime();
    const double span = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!before || !after)
        return std::nullopt;
    return double(*after - *before) / 1e9 / span * 100;
}

// The program with its About page shown and the status-bar clock ticking,
// against the CJK yardstick. The time shown for it is the program's share.
void idle(benchmark::State& state, Figures& figures)
{
    for (auto _ : state) {
        const auto program = idleShare(ours);
        const auto reference = idleShare(cjk);
        if (!program || !reference) {
            state.SkipWithError("no processor time for a process");
            return;
        }
        state.SetIterationTime(*program / 100 * std::chrono::duration<double>(idleSpan).count());
        figures.record("idle", ours.name, *program);
        figures.record("idle", cjk.name, *reference);
    }
}

std::optional<long long> peakOnceShown(const Subject& subject)
{
    ChildProcess child(subject.path, withArgument(subject, "--report-shown"));
    if (!child.waitFor("shown", patience))
        return std::nullopt;
    return child.peakResidentBytes();
}

// Peak resident size: the program once it has opened every page, the two
// yardsticks once they are shown. In megabytes (10^6 bytes).
void memory(benchmark::State& state, Figures& figures)
{
    for (auto _ : state) {
        std::optional<long long> program;
        double opening = 0;
        {
            ChildProcess child(ours.path, {"--open-every-page"});
            if (const auto opened = child.waitFor("opened", patience); opened && opened->size() == 2) {
                program = child.peakResidentBytes();
                opening = double(opened->back() - child.startedAt()) / 1e9;
            }
        }
        const auto bareSize = peakOnceShown(bare);
        const auto cjkSize = peakOnceShown(cjk);
        if (!program || !bareSize || !cjkSize) {
            state.SkipWithError("a process did not report or has no peak resident size");
            return;
        }
        // The time shown for it: from the start to every page opened.
        state.SetIterationTime(opening);
        state.counters["program_MB"] = double(*program) / 1e6;
        state.counters["cjk_MB"] = double(*cjkSize) / 1e6;
        figures.record("memory", ours.name, double(*program) / 1e6);
        figures.record("memory", bare.name, double(*bareSize) / 1e6);
        figures.record("memory", cjk.name, double(*cjkSize) / 1e6);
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
    benchmark::RegisterBenchmark("startup instructions", with(startUpInstructions))
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
    benchmark::RegisterBenchmark("idle", with(idle))->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("memory", with(memory))
        ->UseManualTime()
        ->Iterations(memorySamples)
        ->Unit(benchmark::kMillisecond);
}

} // namespace vellacor::bench
