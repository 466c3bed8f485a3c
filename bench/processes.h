#pragma once
// Whole processes for the benchmarks: started with their output thrown
// away, and run to their end with the time and memory they took; a busy
// machine made of them; the middle of a run's figures.
#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <thread>
#include <vector>

extern char **environ;

namespace veluna::bench {

// Started in the background; -1 when it could not be.
inline pid_t spawn(const std::vector<std::string> &arguments, bool quiet = true)
{
    std::vector<char *> argv;
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (quiet) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

struct Finished {
    int status = -1; // -1: it did not start or did not end by itself
    double wallSeconds = 0;
    double cpuSeconds = 0; // user and system
    long peakKiB = 0;
};

// Run to its end, output thrown away.
inline Finished runToEnd(const std::vector<std::string> &arguments)
{
    using Clock = std::chrono::steady_clock;
    Finished finished;
    const auto start = Clock::now();
    const pid_t pid = spawn(arguments);
    if (pid < 0)
        return finished;
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    finished.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    finished.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    finished.cpuSeconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
                          + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    finished.peakKiB = usage.ru_maxrss;
    return finished;
}

// The middle of a run's figures.
inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A busy machine: one process spinning on each core while this lives, and
// never longer than `most` (each ends itself by its alarm).
class BusyCores {
public:
    explicit BusyCores(unsigned most)
    {
        for (unsigned core = 0; core < std::max(1u, std::thread::hardware_concurrency()); ++core) {
            const pid_t pid = ::fork();
            if (pid == 0) {
                ::alarm(most);
                for (;;)
                    __asm__ __volatile__("");
            }
            if (pid > 0)
                spinning_.push_back(pid);
        }
    }
    ~BusyCores()
    {
        for (const pid_t pid : spinning_)
            ::kill(pid, SIGKILL);
        for (const pid_t pid : spinning_)
            ::waitpid(pid, nullptr, 0);
    }
    BusyCores(const BusyCores &) = delete;
    BusyCores &operator=(const BusyCores &) = delete;
    std::size_t count() const { return spinning_.size(); }

private:
    std::vector<pid_t> spinning_;
};

} // namespace veluna::bench
