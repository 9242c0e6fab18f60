#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace vellacor::bench {

// A program started for measuring: no shell, its standard output read line
// by line through a pipe, its standard error discarded. Ended (SIGTERM, then
// SIGKILL) and reaped when this goes.
class ChildProcess {
public:
    ChildProcess(const std::string& program, const std::vector<std::string>& arguments);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool running() const { return pid_ > 0; }
    // The monotonic clock (ns) just before the process was created.
    long long startedAt() const { return startedAt_; }

    // The next line of its output without the line end; nothing when the
    // output ends or the time runs out first.
    std::optional<std::string> readLine(std::chrono::milliseconds timeout);
    // The first line that starts with `word`, its words after `word`.
    std::optional<std::vector<long long>> waitFor(const std::string& word, std::chrono::milliseconds timeout);

    // Peak resident set size so far (VmHWM), in bytes.
    std::optional<long long> peakResidentBytes() const;
    // Processor time all its threads have used so far, in nanoseconds.
    std::optional<long long> processorTime() const;

private:
    pid_t pid_ = -1;
    int output_ = -1;
    long long startedAt_ = 0;
    std::string buffer_;
};

} // namespace vellacor::bench
