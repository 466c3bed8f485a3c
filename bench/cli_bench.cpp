// veluna-cli as a user runs it, whole processes: `show` of a full host image
// (40 pagers, 228 table callers), and `read host` against the paced
// simulator program (its wall time against the 16-period floor, its CPU and
// its peak resident memory).
//
//   cli_bench [show-runs]
#include "processes.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <signal.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>


namespace {


using veluna::bench::Finished;
using veluna::bench::median;
using veluna::bench::runToEnd;
using veluna::bench::spawn;

} // namespace

int main(int argc, char **argv)
{
    // Text that atoi cannot read gives 0, which is raised to 1, so the median and the minimum
    // below have at least one sample.
    const int showRuns = argc > 1 ? std::max(1, std::atoi(argv[1])) : 31;
    const std::string cli = VELUNA_CLI_PROGRAM;

    std::vector<double> shows;
    for (int run = 0; run < showRuns; ++run) {
        // Wall time covers the whole process, its start included; one failed run ends the
        // benchmark, so no failure enters the median.
        const Finished shown = runToEnd({cli, "show", VELUNA_MEMORY_FIXTURES "/full-host.bin"});
        if (shown.status != 0) {
            std::fprintf(stderr, "show failed: status %d\n", shown.status);
            return 1;
        }
        shows.push_back(shown.wallSeconds);
    }
    std::printf("show full-host.bin (40 pagers, 228 table callers), whole process: median %.1f ms over %d runs "
                "(fastest %.1f ms)\n",
                median(shows) * 1e3, showRuns, *std::min_element(shows.begin(), shows.end()) * 1e3);

    // The process id in both names keeps benchmarks running at the same time from sharing a link
    // or an image.
    const std::string link = "/tmp/cli_bench-com1-" + std::to_string(getpid());
    const std::string image = "/tmp/cli_bench-host-" + std::to_string(getpid()) + ".bin";
    const pid_t host = spawn({VELUNA_HOSTSIM_PROGRAM, "--pace", "--link", link, "--load",
                              VELUNA_MEMORY_FIXTURES "/full-host.bin"},
                             true);
    // Polls until the simulator's link exists, for at most 100 waits of 20 ms, about 2 s. If it
    // never appears, the read is tried all the same and its status tells the outcome.
    for (int wait = 0; wait < 100 && access(link.c_str(), F_OK) != 0; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Set before the read is started, since a child process gets its environment at its start.
    setenv("VELUNA_COM1", link.c_str(), 1);
    const Finished read = runToEnd({cli, "read", "host", "-o", image});
    // Stops and reaps the simulator and removes the image before the status is looked at, so a
    // failed read leaves neither behind.
    kill(host, SIGTERM);
    waitpid(host, nullptr, 0);
    std::remove(image.c_str());
    if (read.status != 0) {
        std::fprintf(stderr, "read host failed: status %d\n", read.status);
        return 1;
    }
    // The excess is wall time over this floor: 16.08 s / 16 s - 1 gives 0.5 %. CPU is a share of
    // the wall time instead, so 0.16 s in 16 s would be 1 %.
    constexpr double kFloorSeconds = 16; // one 1 s period a block
    std::printf("read host against the paced simulator: %.3f s, %.3f %% over the 16-period floor; CPU %.3f s "
                "(%.2f %%); peak resident memory %.1f MB\n",
                read.wallSeconds, (read.wallSeconds / kFloorSeconds - 1) * 100, read.cpuSeconds,
                read.cpuSeconds / read.wallSeconds * 100, double(read.peakKiB) / 1024);
    return 0;
}
