// The tool on a network port. A host read through ser2net against the
// simulated host program at real timing (one-second periods, replies paced
// at 9600 baud): wall time against the 16-period floor, and this process's
// CPU time. Then the time from pressing 打开 to the failure box for a
// loopback port that never answers, against the 3 s bound.
#include "benchsupport.h"
#include "ser2netbridge.h"

#include "windows/widgets/listcombo.h"
#include "windows/main/form1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <cstdio>
#include <vector>

namespace {

using namespace veluna;

constexpr double kFloorSeconds = 16.0;  // 16 blocks, one period each

bool hostRead(const QByteArray &device)
{
    test::Ser2NetBridge bridge(QString::fromLocal8Bit(device));
    bridge.exportAsComPort(1);
    bench::ReadWindowOnCom1 tool;
    const bench::HostRead read = bench::timeHostRead(tool, bench::kServedFixture);
    std::printf("host read through ser2net (%s) to the simulator on %s\n", qPrintable(bridge.portText()),
                device.constData());
    std::printf("  wall %.3f s, %.2f %% over the %.0f s floor (target at most 0.5 %%)\n", read.took.wallSeconds,
                100.0 * (read.took.wallSeconds - kFloorSeconds) / kFloorSeconds, kFloorSeconds);
    bench::printCpuAndImage(read, 1);
    return read.matches && read.read;
}

void unansweredOpening()
{
    test::UnansweredLoopbackPort unanswered;
    SteadyClock clock;
    AnyLinePort port;
    bench::LoggedBoxes boxes;
    SerialLink link{port, clock};
    MemoryImages images;
    Form1 window{link, boxes, images};
    window.show();
    QApplication::processEvents();
    window.Combo5->setEditText(unanswered.portText());
    std::printf("打开 on %s, which never answers (target 3 s ± 0.2 s)\n", qPrintable(unanswered.portText()));
    std::vector<double> seconds;
    for (int run = 0; run < 5; ++run) {
        boxes.shown.clear();
        QElapsedTimer wall;
        wall.start();
        window.Command15->click();
        seconds.push_back(wall.nsecsElapsed() / 1e9);
        if (boxes.shown.size() != 1)
            std::printf("  run %d: %lld boxes\n", run, static_cast<long long>(boxes.shown.size()));
    }
    std::printf("  to the failure box: median %.3f s, min %.3f s, max %.3f s\n", bench::median(seconds),
                *std::min_element(seconds.begin(), seconds.end()), *std::max_element(seconds.begin(), seconds.end()));
}

} // namespace

int main(int argc, char **argv)
{
    bench::runOffscreenByDefault();
    QApplication app(argc, argv);

    bench::HostSimulator host(bench::pacedServing(bench::kServedFixture));
    if (host.device().isEmpty())
        return 1;
    int status = 0;
    try {
        status = hostRead(host.device()) ? 0 : 1;
        unansweredOpening();
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        status = 1;
    }
    return status;
}
