// The device goes away in the middle of an exchange (the simulated host is
// ended while the tool waits): the command ends in its own message without
// hanging, the tool closes the port, and the next command opens it again by
// itself on the device that is there now.
#include "faultmatrixcommands.h"

#include "support/qtprinters.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>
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

    EXPECT_EQ(window->Label11->text(), QString::fromUtf8("串口关闭"));
    EXPECT_EQ(window->Command15->text(), QString::fromUtf8("打开"));

    // The device is back on the same path.
    host.exportAsComPort(1);
    run.prepare(*this);
    EXPECT_EQ(press(*this, run), QStringList{QString::fromUtf8(run.success)});
    run.verify(*this, true, true);
}

TEST_P(PortVanishing, WhileIdleIsClosedAndTheNextCommandOpensTheDeviceThatIsBack)
{
    const MatrixCommand &run = command();
    auto gone = std::make_unique<HostSimHarness>();
    gone->exportAsComPort(1);
    window->Command15->click();
    ASSERT_EQ(window->Label11->text(), QString::fromUtf8("COM1已打开"));
    gone.reset();
    QTest::qWait(300); // the event loop runs, as it does between commands
    host.exportAsComPort(1);
    run.prepare(*this);
    EXPECT_EQ(press(*this, run), QStringList{QString::fromUtf8(run.success)}) << "the first command after it works";
    EXPECT_EQ(window->Label11->text(), QString::fromUtf8("COM1已打开"));
}

INSTANTIATE_TEST_SUITE_P(OneCommandOfEachWindow, PortVanishing, ::testing::Values("PagerWrite", "ReadHost", "VoicePrompts", "HandheldByTable"),
                         [](const auto &info) { return std::string(info.param); });

} // namespace
} // namespace veluna::test
