// A host read through the read window against the simulated host program,
// at real timing: 16 blocks, one-second periods, replies paced at 9600
// baud. Prints the wall time and this process's CPU time.
#include "benchsupport.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    veluna::bench::runOffscreenByDefault();
    QApplication app(argc, argv);
    using namespace veluna;

    bench::HostSimulator host(bench::pacedServing(bench::kServedFixture));
    if (host.device().isEmpty())
        return 1;
    host.exportAsCom1();

    bench::ReadWindowOnCom1 tool;
    const bench::HostRead read = bench::timeHostRead(tool, bench::kServedFixture);
    std::printf("host read against the simulator on %s\n", host.device().constData());
    std::printf("  wall %.3f s (target 16.0 to 16.3 s)\n", read.took.wallSeconds);
    bench::printCpuAndImage(read, 2);
    return read.matches && read.read ? 0 : 1;
}
