/*
 * Starts a program for measuring and reads what it reports: the constructor spawns it with
 * standard output on a pipe and standard error on /dev/null. readLine gathers pipe bytes in
 * buffer_ until a line end, and waitFor builds on it to pick out one tagged line's numbers.
 * peakResidentBytes and processorTime read the child's /proc entries while it runs. The destructor
 * ends and reaps the child, then closes the pipe.
 */
#include "childprocess.h"

#include "shownprobe.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

extern char** environ;

namespace vellacor::bench {

namespace {

// Zero or negative once the deadline has passed; readLine treats that as the time being up.
std::chrono::milliseconds left(std::chrono::steady_clock::time_point deadline)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
}

} // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments)
{
    int fds[2];
    // If the pipe cannot be made, nothing is started: pid_ stays -1, so running() is false and
    // readLine returns nothing.
    if (pipe2(fds, O_CLOEXEC) != 0)
        return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    // Taken before the spawn, so a time the child reports is never earlier than this start.
    startedAt_ = monotonicNanoseconds();
    pid_t pid = -1;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0)
        pid_ = pid;
    posix_spawn_file_actions_destroy(&actions);
    // The parent drops its write end so that the child holds the only writer; read then returns 0
    // once the child exits, and readLine reports the end.
    close(fds[1]);
    output_ = fds[0];
}

ChildProcess::~ChildProcess()
{
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        int status = 0;
        // Checks every 10 ms; after 500 checks (about 5 s) without an exit, SIGKILL follows
        // SIGTERM.
        for (int waited = 0; waitpid(pid_, &status, WNOHANG) == 0; ++waited) {
            if (waited == 500)
                kill(pid_, SIGKILL);
            usleep(10'000);
        }
    }
    if (output_ >= 0)
        close(output_);
}

std::optional<std::string> ChildProcess::readLine(std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // Lines already buffered are served first, so one read that brought several lines feeds
        // several calls.
        if (const auto end = buffer_.find('\n'); end != std::string::npos) {
            std::string line = buffer_.substr(0, end);
            buffer_.erase(0, end + 1);
            return line;
        }
        const auto wait = left(deadline);
        if (output_ < 0 || wait.count() <= 0)
            return std::nullopt;
        pollfd p{output_, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(wait.count())) <= 0)
            return std::nullopt;
        char chunk[256];
        const ssize_t got = read(output_, chunk, sizeof chunk);
        if (got <= 0)
            return std::nullopt;
        buffer_.append(chunk, static_cast<std::size_t>(got));
    }
}

std::optional<std::vector<long long>> ChildProcess::waitFor(const std::string& word, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // Each readLine gets only what is left of the overall deadline; lines whose first word differs
    // are dropped.
    while (const auto line = readLine(left(deadline))) {
        std::istringstream words(*line);
        std::string first;
        if (!(words >> first) || first != word)
            continue;
        std::vector<long long> numbers;
        // Stops at the first word that is not a number, e.g. "opened 3 12345" gives {3, 12345}.
        for (long long n; words >> n;)
            numbers.push_back(n);
        return numbers;
    }
    return std::nullopt;
}

std::optional<long long> ChildProcess::peakResidentBytes() const
{
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    for (std::string key; status >> key;) {
        // VmHWM is given in kB, e.g. "VmHWM: 51200 kB" gives 52428800 bytes.
        if (key == "VmHWM:") {
            long long kib = 0;
            if (status >> kib)
                return kib * 1024;
            return std::nullopt;
        }
        // Skips the rest of a line whose key is not wanted.
        status.ignore(1 << 20, '\n');
    }
    return std::nullopt;
}

std::optional<long long> ChildProcess::processorTime() const
{
    // schedstat's first field: nanoseconds on a processor, per thread.
    const std::string tasks = "/proc/" + std::to_string(pid_) + "/task";
    DIR* dir = opendir(tasks.c_str());
    if (!dir)
        return std::nullopt;
    long long total = 0;
    bool any = false;
    while (const dirent* entry = readdir(dir)) {
        // Skips "." and "..", which are not threads.
        if (entry->d_name[0] == '.')
            continue;
        std::ifstream stat(tasks + '/' + entry->d_name + "/schedstat");
        long long ns = 0;
        if (stat >> ns) {
            total += ns;
            any = true;
        }
    }
    closedir(dir);
    // Nothing when no thread's schedstat could be read.
    return any ? std::optional<long long>(total) : std::nullopt;
}

} // namespace vellacor::bench
