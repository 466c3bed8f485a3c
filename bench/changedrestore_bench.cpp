// veluna-cli restore as an installer runs it months later, whole processes
// against the paced simulator program holding a full host (40 pagers, 228
// table callers, every setting of a voice unit) with two pagers edited
// since the image was saved: `restore --changed` (the host read first,
// then only what differs) beside a full restore, in one run, each against
// its floor of waiting periods.
#include "processes.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>


namespace {


using veluna::bench::Finished;
using veluna::bench::runToEnd;
using veluna::bench::spawn;

bool ran(const std::vector<std::string> &arguments)
{
    return runToEnd(arguments).status == 0;
}

} // namespace

int main()
{
    const std::string cli = VELUNA_CLI_PROGRAM;
    const std::string link = "/tmp/changedrestore_bench-com1-" + std::to_string(getpid());
    const std::string saved = "/tmp/changedrestore_bench-host-" + std::to_string(getpid()) + ".bin";
    const pid_t host = spawn({VELUNA_HOSTSIM_PROGRAM, "--pace", "--link", link, "--load", VELUNA_MEMORY_FIXTURES "/full-host.bin"});
    for (int wait = 0; wait < 100 && access(link.c_str(), F_OK) != 0; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    setenv("VELUNA_COM1", link.c_str(), 1);

    const auto editTwoPagers = [&cli] {
        return ran({cli, "pager", "set", "3", "1234567", "--tone", "音调3"}) && ran({cli, "pager", "set", "9", "7654321"});
    };
    Finished changed, full;
    const bool ready = ran({cli, "read", "host", "-o", saved}) && editTwoPagers();
    if (ready)
        changed = runToEnd({cli, "restore", saved, "--changed", "--yes"});
    if (ready && changed.status == 0 && editTwoPagers())
        full = runToEnd({cli, "restore", saved, "--yes"});
    kill(host, SIGTERM);
    waitpid(host, nullptr, 0);
    std::remove(saved.c_str());
    if (changed.status != 0 || full.status != 0) {
        std::fprintf(stderr, "a restore failed: --changed status %d, full status %d\n", changed.status, full.status);
        return 1;
    }
    // One 1 s period a host block and a command: the host answers within the first.
    constexpr double kChangedFloor = 16 + 2, kFullFloor = 46;
    std::printf("restore after two pager edits against the paced simulator, whole processes:\n");
    std::printf("  restore --changed (16 blocks read, 2 pagers written): %.3f s, %.3f %% over its %.0f-period floor\n",
                changed.wallSeconds, (changed.wallSeconds / kChangedFloor - 1) * 100, kChangedFloor);
    std::printf("  restore (46 commands written):                      %.3f s, %.3f %% over its %.0f-period floor\n",
                full.wallSeconds, (full.wallSeconds / kFullFloor - 1) * 100, kFullFloor);
    std::printf("  --changed takes %.1f %% of the full restore's time\n", changed.wallSeconds / full.wallSeconds * 100);
    return 0;
}
