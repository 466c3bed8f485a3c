// A restore of a full host (40 pagers and every setting of a voice unit)
// through the read window against the simulated host program, its replies
// not paced. Each command waits whole periods and the host answers within
// the first, so the floor is one period per command: prints the wall time
// against that sum.
#include "benchsupport.h"

#include "core/series/restorecommands.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>

namespace {

using namespace veluna;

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

QByteArray withoutTableCallers(QByteArray memory)
{
    memory.replace(memmap::host::kTableRecords, memmap::host::kPromptLanguage - memmap::host::kTableRecords,
                   QByteArray());
    memory.chop(1);
    return memory;
}

} // namespace

int main(int argc, char **argv)
{
    bench::runOffscreenByDefault();
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("default.info=false"));

    QTemporaryDir dir;
    const QString after = dir.filePath(QStringLiteral("after.bin"));
    QProcess host;
    const QByteArray device = bench::startHostSimulator(host, {QStringLiteral("--save"), after});
    if (device.isEmpty())
        return 1;
    qputenv("VELUNA_COM1", device);

    const QByteArray original = bench::readFixture(QStringLiteral("full-host"));
    RestorePlan plan;
    double wallSeconds = 0;
    {
        bench::ReadWindowOnCom1 tool;
        takeFromFile(tool.images, ImageKind::Host, original);
        plan = hostRestorePlan(tool.images.mainram);

        QElapsedTimer wall;
        wall.start();
        tool.window.Command8->click();
        wallSeconds = wall.nsecsElapsed() / 1e9;
    }
    host.terminate();
    host.waitForFinished(5000);
    QFile saved(after);
    const bool exact = saved.open(QIODevice::ReadOnly) && withoutTableCallers(saved.readAll()) == withoutTableCallers(original);

    const double floor = periodsSum(plan);
    std::printf("restore of a full host against the simulator on %s, replies not paced\n", device.constData());
    std::printf("  commands %zu, one waiting period each: %.3f s\n", plan.steps.size(), floor);
    std::printf("  wall %.3f s, %.3f s over (%.2f %%; target within 2 %%), %.1f ms a command\n", wallSeconds,
                wallSeconds - floor, 100.0 * (wallSeconds - floor) / floor,
                1000.0 * (wallSeconds - floor) / double(plan.steps.size()));
    std::printf("  host memory %s the image but its table callers\n", exact ? "matches" : "DOES NOT match");
    return exact ? 0 : 1;
}
