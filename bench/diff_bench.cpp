// veluna-cli diff as a user runs it, whole processes: two full host images
// (40 pagers, 228 table callers) that differ in every pager and hold their
// bindings in the opposite order, beside `veluna-cli --version` in the same
// run, so that what the comparison adds to the program's start shows.
//
//   diff_bench [runs]
#include "processes.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>


namespace {


using veluna::bench::median;
using veluna::bench::runToEnd;

double fastest(const std::vector<double> &values)
{
    return *std::min_element(values.begin(), values.end());
}

// The full host with every pager's tone moved on and its 228 bindings in
// the opposite order.
std::vector<char> otherFullHost(const std::vector<char> &full)
{
    constexpr int kPagerRecords = 0, kPagerSize = 5, kPagers = 40, kToneByte = 4;
    constexpr int kTableRecords = 200, kTableSize = 8, kTables = 228;
    std::vector<char> other = full;
    for (int pager = 0; pager < kPagers; ++pager) {
        char &tone = other[kPagerRecords + kPagerSize * pager + kToneByte];
        tone = char((tone & 0xF0) | ((tone + 1) & 0x03));
    }
    for (int i = 0; i < kTables; ++i)
        std::copy_n(full.begin() + kTableRecords + kTableSize * (kTables - 1 - i), kTableSize,
                    other.begin() + kTableRecords + kTableSize * i);
    return other;
}

} // namespace

int main(int argc, char **argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 31;
    const std::string cli = VELUNA_CLI_PROGRAM;
    const std::string full = VELUNA_MEMORY_FIXTURES "/full-host.bin";
    std::ifstream in(full, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    const std::vector<char> changed = otherFullHost(bytes);
    const std::string other = "/tmp/diff_bench-" + std::to_string(getpid()) + ".bin";
    std::ofstream(other, std::ios::binary).write(changed.data(), std::streamsize(changed.size()));

    // Taken in turns, so that a busy machine weighs on both alike.
    std::vector<double> diffWall, versionWall, diffCpu, versionCpu;
    for (int run = 0; run < runs; ++run) {
        const auto version = runToEnd({cli, "--version"});
        const auto diff = runToEnd({cli, "diff", full, other});
        if (version.status != 0 || diff.status != 1) {
            std::fprintf(stderr, "unexpected status: --version %d, diff %d (1 expected)\n", version.status, diff.status);
            std::remove(other.c_str());
            return 1;
        }
        versionWall.push_back(version.wallSeconds);
        diffWall.push_back(diff.wallSeconds);
        versionCpu.push_back(version.cpuSeconds);
        diffCpu.push_back(diff.cpuSeconds);
    }
    std::remove(other.c_str());
    std::printf("diff of two full host images (40 pagers changed, 228 bindings in the opposite order), whole process: "
                "median %.2f ms wall, %.2f ms CPU over %d runs\n",
                median(diffWall) * 1e3, median(diffCpu) * 1e3, runs);
    std::printf("--version in the same run, whole process: median %.2f ms wall, %.2f ms CPU\n", median(versionWall) * 1e3,
                median(versionCpu) * 1e3);
    std::printf("the comparison adds %.2f ms wall, %.2f ms CPU (medians); %.2f ms wall between the fastest runs\n",
                (median(diffWall) - median(versionWall)) * 1e3, (median(diffCpu) - median(versionCpu)) * 1e3,
                (fastest(diffWall) - fastest(versionWall)) * 1e3);
    return 0;
}
