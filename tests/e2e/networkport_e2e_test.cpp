// The tool on a network port: through ser2net in front of the simulated
// host (the commands, the server going away and coming back, VELUNA_COM<n>
// holding a tcp:// text), against loopback ports that refuse or never
// answer and a name server that never answers (the opening's bound).
#include "faultmatrixcommands.h"
#include "networkporttesting.h"
#include "toolthroughser2net.h"

#include "support/loggedwarnings.h"
#include "support/qtprinters.h"

#include "windows/read/form3.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace veluna::test {
namespace {

using namespace std::chrono_literals;

const QString kCannotOpen = QStringLiteral("没发现此端口或端口已被其它程序占用!");

// Runs the command, which must succeed and leave what it wrote.
void succeeds(ToolOnTheHost &tool, const char *name)
{
    const MatrixCommand &command = matrixCommand(name);
    command.prepare(tool);
    EXPECT_EQ(press(tool, command), QStringList{QString::fromUtf8(command.success)}) << name;
    command.verify(tool, true, true);
}

class ThroughSer2Net : public ::testing::Test, protected ToolThroughSer2Net {};

TEST_F(ThroughSer2Net, APagerWriteAHostReadAndARestore)
{
    succeeds(*this, "PagerWrite");
    EXPECT_EQ(window->Label11->text(), bridge.portText() + QStringLiteral("已打开"));
    succeeds(*this, "ReadHost");

    // The host with pager 3 read, the host initialised, then put back.
    succeeds(*this, "PagerWrite");
    form3 &read = reader();
    ASSERT_EQ(boxesOf(read.Command1).size(), 1);
    const QByteArray kept = host.hostMemory();
    const QList<ShownBox> init = boxesOf(window->Command7);
    ASSERT_EQ(init.size(), 2);
    EXPECT_EQ(init[1].text, "初始化主机成功！");
    ASSERT_NE(host.hostMemory(), kept);
    const QList<ShownBox> restore = boxesOf(read.Command8);
    ASSERT_EQ(restore.size(), 2);
    EXPECT_EQ(restore[0].kind, BoxKind::Question);
    EXPECT_EQ(restore[1].kind, BoxKind::Plain) << restore[1].text.toStdString();
    EXPECT_EQ(host.hostMemory(), kept);
}

TEST_F(ThroughSer2Net, TheServerEndingMidReadIsThePortGoneAndItOpensAgainOnceBack)
{
    const MatrixCommand &read = matrixCommand("ReadHost");
    read.prepare(*this);
    host.setPaced(true); // a read that lasts long enough to be cut
    std::thread ending([this] {
        std::this_thread::sleep_for(700ms);
        bridge.signalStop();
    });
    QElapsedTimer timer;
    timer.start();
    LoggedWarnings warnings;
    const QStringList shown = press(*this, read);
    ending.join();
    EXPECT_EQ(shown, QStringList{QString::fromUtf8(read.timeout)}) << "as for a device gone";
    EXPECT_TRUE(warnings.lines().contains(bridge.portText() + QStringLiteral(": 设备已断开 (The remote host closed the connection)")))
        << warnings.lines().join(QLatin1Char('\n')).toStdString();
    EXPECT_LT(timer.elapsed(), 10000) << "nothing hangs";
    read.verify(*this, true, false);

    EXPECT_EQ(window->Label11->text(), QStringLiteral("串口关闭")) << "the tool closed the port that went away";

    bridge.stop();
    bridge.start();
    host.setPaced(false);
    succeeds(*this, "ReadHost"); // the command opens the port again by itself
    EXPECT_EQ(window->Label11->text(), bridge.portText() + QStringLiteral("已打开"));
}

TEST_F(ThroughSer2Net, AComPortMayNameTheServer)
{
    bridge.exportAsComPort(1);
    window->Combo5->setCurrentIndex(0);
    succeeds(*this, "PagerWrite");
    EXPECT_EQ(window->Label11->text(), "COM1已打开");
}

// Pressing 打开 on a typed port: the boxes, how long it took, and how often
// a 50 ms timer fired meanwhile (the event loop ran: the window repainted).
struct Opening {
    QList<ShownBox> shown;
    qint64 elapsedMs;
    int ticks;
};
Opening pressOpen(ToolOnTheHost &tool, const QString &text)
{
    tool.window->Combo5->setEditText(text);
    int ticks = 0;
    QTimer ticking;
    QObject::connect(&ticking, &QTimer::timeout, [&ticks] { ++ticks; });
    ticking.start(50);
    QElapsedTimer timer;
    timer.start();
    QList<ShownBox> shown = tool.boxesOf(tool.window->Command15);
    return {shown, timer.elapsed(), ticks};
}

// ser2net's Telnet accepter with the COM-PORT option, its device at other
// settings: the tool sets it to 9600 8N1 and carries the data, FF bytes and
// all (an erased host is all FF).
class ThroughRfc2217 : public ::testing::Test, protected ToolThroughSer2Net {
protected:
    ThroughRfc2217() : ToolThroughSer2Net(kTelnetAccepter, kTelnetDeviceLine) {}
};

TEST_F(ThroughRfc2217, SetsTheFarLineAndCarriesTheCommands)
{
    ASSERT_TRUE(bridge.portText().startsWith(QStringLiteral("rfc2217://")));
    succeeds(*this, "PagerWrite");
    EXPECT_EQ(window->Label11->text(), bridge.portText() + QStringLiteral("已打开"));
    EXPECT_TRUE(setTo9600n81(host.devicePath()));
    succeeds(*this, "ReadHost");
    succeeds(*this, "VoicePrompts");
}

// A raw port where Telnet is spoken, and a Telnet port that never sets
// the line (a raw server): the opening fails with the reason.
TEST(NetworkPortOpening, ATelnetPortThatSetsNoLineDoesNotOpen)
{
    ToolOnTheHost tool;
    Ser2NetBridge raw(tool.host.devicePath());
    LoggedWarnings warnings;
    const QString text = QStringLiteral("rfc2217://127.0.0.1:%1").arg(raw.port());
    const Opening opening = pressOpen(tool, text);
    EXPECT_EQ(opening.shown, QList<ShownBox>({{BoxKind::Error, "错误", kCannotOpen}}));
    EXPECT_GE(opening.elapsedMs, 2900);
    EXPECT_LE(opening.elapsedMs, 3500);
    EXPECT_GE(opening.ticks, 25) << "the event loop ran while the line was being set";
    EXPECT_TRUE(warnings.lines().contains(text + QStringLiteral(": 服务器3秒内没有确认线路设置（RFC 2217）")))
        << warnings.lines().join(QLatin1Char('\n')).toStdString();
}

// A port that refuses, and one that never answers: the failure box within
// the bound, the reason in the log, and the event loop running meanwhile
// (the window repaints; the operator's input waits).
TEST(NetworkPortOpening, ARefusedOrUnansweredPortFailsWithinTheBound)
{
    ToolOnTheHost tool;
    const FailingOpenings openings;
    for (const FailingOpening &c : openings.cases()) {
        LoggedWarnings warnings;
        const Opening opening = pressOpen(tool, c.text);
        EXPECT_EQ(opening.shown, QList<ShownBox>({{BoxKind::Error, "错误", kCannotOpen}})) << c.what;
        EXPECT_GE(opening.elapsedMs, c.atLeastMs) << c.what;
        EXPECT_LE(opening.elapsedMs, c.windowAtMostMs) << c.what;
        EXPECT_EQ(tool.window->Label11->text(), c.text + QStringLiteral("：连不上服务器")) << c.what;
        ASSERT_EQ(warnings.lines().size(), 1) << c.what;
        EXPECT_TRUE(warnings.lines()[0].startsWith(c.text + QStringLiteral(": "))) << warnings.lines()[0].toStdString();
        EXPECT_TRUE(warnings.lines()[0].contains(QString::fromUtf8(c.windowReason), Qt::CaseInsensitive))
            << warnings.lines()[0].toStdString();
        if (c.atLeastMs > 1000) {
            EXPECT_GE(opening.ticks, c.atLeastMs / 50 / 2) << "the event loop ran while connecting";
        }
    }
}

// Run by the test below, inside a network whose name server never answers:
// the lookup is left at the bound, the box shown.
TEST(NetworkPortOpening, DISABLED_ANameNoServerAnswersForInsideItsNetwork)
{
    ToolOnTheHost tool;
    LoggedWarnings warnings;
    const QString text = QStringLiteral("tcp://foo.example.com:4001");
    const Opening opening = pressOpen(tool, text);
    EXPECT_EQ(opening.shown, QList<ShownBox>({{BoxKind::Error, "错误", kCannotOpen}}));
    EXPECT_GE(opening.elapsedMs, 2900);
    EXPECT_LE(opening.elapsedMs, 3500);
    EXPECT_GE(opening.ticks, 25) << "the event loop ran during the lookup";
    EXPECT_EQ(warnings.lines(), QStringList{text + QStringLiteral(": 3秒内没有连上")});
}

// The system's lookup would give up after 30 s; neither the opening nor the
// program's end waits for it.
TEST(NetworkPortOpening, ANameNoServerAnswersForIsLeftAtTheBound)
{
    constexpr int kNoNamespaces = 77; // silentnetwork's status where none may be made
    QProcess inside;
    inside.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer timer;
    timer.start();
    inside.start(QStringLiteral(VELUNA_SILENT_NETWORK),
                 {QCoreApplication::applicationFilePath(), QStringLiteral("--gtest_also_run_disabled_tests"),
                  QStringLiteral("--gtest_filter=NetworkPortOpening.DISABLED_ANameNoServerAnswersForInsideItsNetwork")});
    ASSERT_TRUE(inside.waitForFinished(60000));
    const qint64 elapsedMs = timer.elapsed();
    const QString output = QString::fromUtf8(inside.readAll());
    if (inside.exitCode() == kNoNamespaces)
        GTEST_SKIP() << "no network namespace here: " << output.toStdString();
    EXPECT_EQ(inside.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QLatin1String("[  PASSED  ] 1 test"))) << output.toStdString();
    EXPECT_LE(elapsedMs, 10000) << "the program's end waited for the lookup";
}

// ser2net keeps running without a word when its port is taken; the bridge
// tells its own listener from another program's on that port, so a test
// never talks to another test's server.
TEST(Ser2NetPort, AServerWhosePortAnotherProgramTookIsToldAndNotTakenForListening)
{
    HostSimHarness host;
    Ser2NetBridge bridge(host.devicePath());
    bridge.stop();
    const int other = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(bridge.port());
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(other, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(other, 1), 0);
    EXPECT_THROW(bridge.start(), std::runtime_error);
    ::close(other);

    Ser2NetBridge second(host.devicePath());
    EXPECT_NE(second.port(), 0);
}

} // namespace
} // namespace veluna::test
