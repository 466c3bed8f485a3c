// The device goes away in the middle of an exchange (the simulated host is
// ended while the tool waits): the command ends in its own message without
// hanging, and once the port is closed and opened again on a device that is
// there, the next exchange works.
#include "faultmatrixcommands.h"

#include "support/qtprinters.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <gtest/gtest.h>
#include <thread>

namespace veluna::test {
namespace {

using namespace std::chrono_literals;

class PortVanishing : public ::testing::TestWithParam<const char *>, protected ToolOnTheHost {
protected:
    const MatrixCommand &command() const { return matrixCommand(GetParam()); }
};

TEST_P(PortVanishing, EndsInTheCommandsOwnMessageAndRecovers)
{
    const MatrixCommand &run = command();
    run.prepare(*this);
    auto gone = std::make_unique<HostSimHarness>();
    gone->exportAsComPort(1);
    gone->setReplyDelay(5s);
    std::thread vanish([&gone] {
        std::this_thread::sleep_for(300ms);
        gone.reset();
    });
    QElapsedTimer timer;
    timer.start();
    const QStringList shown = press(*this, run);
    vanish.join();
    EXPECT_EQ(shown, QStringList{QString::fromUtf8(run.timeout)});
    EXPECT_LT(timer.elapsed(), 10000) << "nothing hangs";

    // Closed and opened again, on the device that is there now.
    host.exportAsComPort(1);
    window->Command15->click(); // closes
    window->Command15->click(); // opens
    run.prepare(*this);
    EXPECT_EQ(press(*this, run), QStringList{QString::fromUtf8(run.success)});
    run.verify(*this, true, true);
}

INSTANTIATE_TEST_SUITE_P(OneCommandOfEachWindow, PortVanishing, ::testing::Values("PagerWrite", "ReadHost", "VoicePrompts", "HandheldByTable"),
                         [](const auto &info) { return std::string(info.param); });

} // namespace
} // namespace veluna::test
