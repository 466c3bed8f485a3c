// A restore of a full host (40 pagers and every setting of a voice unit)
// through the read window against the simulated host program, its replies
// not paced. Each command waits whole periods and the host answers within
// the first, so the floor is one period per command: prints the wall time
// against that sum.
#include "benchsupport.h"

#include "core/series/restorecommands.h"
#include "support/hostmemory.h"

#include <QApplication>
#include <QLoggingCategory>
#include <cstdio>

namespace {

using namespace veluna;
using test::withoutTableCallers;

// One waiting period of each command, as its rules (or its request's) set it.
double periodsSum(const RestorePlan &plan)
{
    double seconds = 0;
    for (const RestoreStep &step : plan.steps) {
        const BuiltRequest request = step.build();
        seconds += (request.rules ? request.rules : step.rules)->waitsecs;
    }
    return seconds;
}

} // namespace

int main(int argc, char **argv)
{
    bench::runOffscreenByDefault();
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("default.info=false"));

    bench::SavingHostSimulator host;
    if (host.device().isEmpty())
        return 1;
    host.exportAsCom1();

    const QByteArray original = bench::readFixture(QStringLiteral("full-host"));
    RestorePlan plan;
    double wallSeconds = 0;
    {
        bench::ReadWindowOnCom1 tool;
        takeFromFile(tool.images, ImageKind::Host, original);
        plan = hostRestorePlan(tool.images.mainram);
        wallSeconds = bench::timeClick(tool.window.Command8).wallSeconds;
    }
    const QByteArray memory = host.memoryAtEnd();
    const bool exact = !memory.isEmpty() && withoutTableCallers(memory) == withoutTableCallers(original);

    const double floor = periodsSum(plan);
    std::printf("restore of a full host against the simulator on %s, replies not paced\n", host.device().constData());
    std::printf("  commands %zu, one waiting period each: %.3f s\n", plan.steps.size(), floor);
    bench::printOverFloor(wallSeconds, floor, int(plan.steps.size()), "a command");
    std::printf("  host memory %s the image but its table callers\n", exact ? "matches" : "DOES NOT match");
    return exact ? 0 : 1;
}
