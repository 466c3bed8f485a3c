// A host read through the read window against the simulated host program,
// at real timing: 16 blocks, one-second periods, replies paced at 9600
// baud. Prints the wall time and this process's CPU time.
#include "benchsupport.h"

#include "windows/widgets/commandroad.h"
#include "windows/read/form3.h"
#include "core/images/memoryimages.h"
#include "line/clock.h"
#include "line/qtlineport.h"
#include "line/seriallink.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <cstdio>
#include <ctime>

namespace {

double processCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    using namespace veluna;

    QProcess host;
    const QByteArray device = bench::startHostSimulator(
        host, {QStringLiteral("--pace"), QStringLiteral("--load"), bench::fixturePath(QStringLiteral("pagers-0"))});
    if (device.isEmpty())
        return 1;
    qputenv("VELUNA_COM1", device);

    int status = 0;
    {
        bench::ReadWindowOnCom1 tool;
        MemoryImages &images = tool.images;

        const double cpuBefore = processCpuSeconds();
        QElapsedTimer wall;
        wall.start();
        tool.window.Command1->click();
        const double wallSeconds = wall.nsecsElapsed() / 1e9;
        const double cpuSeconds = processCpuSeconds() - cpuBefore;

        const QByteArray expected = bench::readFixture(QStringLiteral("pagers-0"));
        const bool exact = QByteArray(reinterpret_cast<const char *>(images.mainram.data()), 2048) == expected;
        std::printf("host read against the simulator on %s\n", device.constData());
        std::printf("  wall %.3f s (target 16.0 to 16.3 s)\n", wallSeconds);
        std::printf("  process CPU %.3f s = %.2f %% of wall (target at most 2 %%)\n", cpuSeconds,
                    100.0 * cpuSeconds / wallSeconds);
        std::printf("  image %s the host's memory\n", exact ? "matches" : "DOES NOT match");
        status = exact && images.mainread ? 0 : 1;
    }
    host.terminate();
    host.waitForFinished(5000);
    return status;
}
