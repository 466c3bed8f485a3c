// veluna-cli plan as an installer runs it, whole processes. `plan diff` of
// a 40-pager, 228-binding plan against an image that differs in every
// pager, beside `--version` in the same run; then against the paced
// simulator program holding a full host: `plan apply` of the plan it
// follows (its floor: the read, 16 periods), and of a plan with two pager
// edits and one table the host does not hold (the read, two writes, one
// binding's 3 s period, the caller pressed at once).
//
//   plan_bench [diff-runs]
#include "processes.h"

#include "core/images/memoryimages.h"
#include "core/lists/xlsxwrite.h"
#include "core/plan/planexport.h"

#include "common/memorymap.h"

#include <QFile>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace veluna;
using veluna::bench::Finished;
using veluna::bench::median;
using veluna::bench::runToEnd;
using veluna::bench::spawn;

bool put(const std::string &path, const QByteArray &bytes)
{
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

MemoryImages::Image imageOf(const QByteArray &bytes)
{
    MemoryImages::Image image{};
    std::copy(bytes.begin(), bytes.end(), image.begin());
    return image;
}

// The full host's plan, with the address of pagers 3 and 9 changed.
QByteArray editedPlan(const QByteArray &host)
{
    std::vector<sitelist::ExportedSheet> sheets = plan::exportPlan(imageOf(host), QStringLiteral("bench")).sheets;
    for (sitelist::ExportedSheet &sheet : sheets)
        if (sheet.name == QStringLiteral("传呼机")) {
            sheet.rows[2][1] = QStringLiteral("1000003");
            sheet.rows[8][1] = QStringLiteral("1000009");
        }
    return sitelist::workbookOf(sheets).bytes;
}

// The full host with every pager's tone moved on.
QByteArray otherPagers(QByteArray host)
{
    using namespace memmap::host;
    for (int pager = 1; pager <= kPagerCount; ++pager) {
        char &tone = host[pagerRecord(pager) + memmap::pagerrec::kDigit7Tone];
        tone = char((tone & 0xF0) | ((tone + 1) & 0x03));
    }
    return host;
}

struct Simulator {
    pid_t pid;
    Simulator(const std::string &link, const std::string &image)
        : pid(spawn({VELUNA_HOSTSIM_PROGRAM, "--pace", "--key-delay", "0", "--link", link, "--load", image}))
    {
        for (int wait = 0; wait < 100 && access(link.c_str(), F_OK) != 0; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ~Simulator()
    {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
};

} // namespace

int main(int argc, char **argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 31;
    const std::string cli = VELUNA_CLI_PROGRAM;
    const std::string full = VELUNA_MEMORY_FIXTURES "/full-host.bin";
    const std::string stem = "/tmp/plan_bench-" + std::to_string(getpid());
    const std::string plan = stem + ".xlsx", edited = stem + "-edited.xlsx", other = stem + "-other.bin";
    const std::string fewer = stem + "-fewer.bin", link = stem + "-com1";
    QFile fixture(QString::fromStdString(full));
    fixture.open(QIODevice::ReadOnly);
    const QByteArray host = fixture.readAll();
    QByteArray withoutLast = host;
    withoutLast[memmap::host::kTableCount] = char(memmap::host::kTableCapacity - 1);
    const auto cleanUp = [&] {
        for (const std::string &file : {plan, edited, other, fewer})
            std::remove(file.c_str());
    };
    if (runToEnd({cli, "plan", "export", full, "-o", plan}).status != 0 || !put(edited, editedPlan(host))
        || !put(other, otherPagers(host)) || !put(fewer, withoutLast)) {
        std::fprintf(stderr, "the plans could not be made\n");
        cleanUp();
        return 1;
    }

    // Taken in turns, so that a busy machine weighs on both alike.
    std::vector<double> diffWall, versionWall, diffCpu, versionCpu;
    for (int run = 0; run < runs; ++run) {
        const Finished version = runToEnd({cli, "--version"});
        const Finished diff = runToEnd({cli, "plan", "diff", plan, other});
        if (version.status != 0 || diff.status != 1) {
            std::fprintf(stderr, "unexpected status: --version %d, plan diff %d (1 expected)\n", version.status, diff.status);
            cleanUp();
            return 1;
        }
        versionWall.push_back(version.wallSeconds), diffWall.push_back(diff.wallSeconds);
        versionCpu.push_back(version.cpuSeconds), diffCpu.push_back(diff.cpuSeconds);
    }
    std::printf("plan diff of a 40-pager, 228-binding plan against an image (40 pagers differ), whole process: "
                "median %.2f ms wall, %.2f ms CPU over %d runs\n",
                median(diffWall) * 1e3, median(diffCpu) * 1e3, runs);
    std::printf("--version in the same run: median %.2f ms wall, %.2f ms CPU; plan diff adds %.2f ms wall, %.2f ms CPU\n",
                median(versionWall) * 1e3, median(versionCpu) * 1e3, (median(diffWall) - median(versionWall)) * 1e3,
                (median(diffCpu) - median(versionCpu)) * 1e3);

    setenv("VELUNA_COM1", link.c_str(), 1);
    Finished unchanged, changed;
    {
        Simulator simulator(link, full);
        unchanged = runToEnd({cli, "plan", "apply", plan, "--yes", "--no-pause"});
    }
    {
        Simulator simulator(link, fewer); // the plan's last table not bound on the host
        changed = runToEnd({cli, "plan", "apply", edited, "--yes", "--no-pause"});
    }
    cleanUp();
    if (unchanged.status != 0 || changed.status != 0) {
        std::fprintf(stderr, "an apply failed: unchanged %d, edited %d\n", unchanged.status, changed.status);
        return 1;
    }
    // One 1 s period a host block and a pager write; a binding waits its
    // one period of 3 s (the caller pressed at once).
    constexpr double kUnchangedFloor = 16, kChangedFloor = 16 + 2 + 3;
    std::printf("plan apply against the paced simulator holding a full host, whole processes:\n");
    std::printf("  the plan it follows (the read):                         %.3f s, %.3f %% over its %.0f-period floor\n",
                unchanged.wallSeconds, (unchanged.wallSeconds / kUnchangedFloor - 1) * 100, kUnchangedFloor);
    std::printf("  two pager edits, one new table (read, 2 writes, 1 walk): %.3f s, %.3f %% over its %.0f-period floor\n",
                changed.wallSeconds, (changed.wallSeconds / kChangedFloor - 1) * 100, kChangedFloor);
    return 0;
}
