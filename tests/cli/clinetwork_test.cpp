// The veluna-cli program on a network port: through ser2net in front of the
// simulated host (a pager write, a host read, a restore, VELUNA_COM1 naming
// the server, the server ending mid-read and coming back, the Telnet
// COM-PORT accepter), against loopback ports that refuse or never answer
// and a name server that never answers (the opening's bound).
#include "cliprocess.h"
#include "hostsimharness.h"
#include "networkporttesting.h"
#include "ser2netbridge.h"

#include "common/memorymap.h"
#include "line/frame.h"
#include "support/hostmemory.h"
#include "support/qtprinters.h"

#include <QFile>
#include <gtest/gtest.h>
#include <chrono>
#include <thread>

namespace veluna::test {
namespace {

using namespace std::chrono_literals;

constexpr int kNoNamespaces = 77; // silentnetwork's status where none may be made

const QString kPagerThree = QStringLiteral("传呼号     地址码       极性      机型      速率     音调\n"
                                           "  3     1 2 3 4 5 6 7     反     数字标准    1200    音调1\n");

// Pager 3's record holds the address 1234567.
bool holdsPagerThree(const QByteArray &memory)
{
    const int at = memmap::host::pagerRecord(3);
    return !memmap::pagerrec::isEmpty(std::uint8_t(memory[at]))
           && memory.mid(at + memmap::pagerrec::kAddress, 3) == QByteArray::fromHex("123456")
           && (std::uint8_t(memory[at + memmap::pagerrec::kDigit7Tone]) >> 4) == 7;
}

class CliThroughSer2Net : public ::testing::Test {
protected:
    explicit CliThroughSer2Net(Ser2NetBridge::Accepter accepter = Ser2NetBridge::Accepter::Raw,
                               const QString &line = QStringLiteral("9600n81"))
        : bridge(host.devicePath(), accepter, line)
    {
        program.com1 = program.file("no-such-com1"); // only --port names the server
    }

    // The command on the server's port.
    Ran cli(QStringList arguments)
    {
        return program.run(QStringList{"--port", bridge.portText()} + arguments);
    }

    HostSimHarness host;
    Ser2NetBridge bridge;
    CliProcess program;
};

TEST_F(CliThroughSer2Net, APagerWriteAHostReadAndARestore)
{
    const Ran written = cli({"pager", "set", "3", "1234567"});
    ASSERT_EQ(written.status, 0) << written.err.toStdString() << bridge.log().toStdString();
    EXPECT_EQ(written.out, "设置传呼号成功！\n");
    EXPECT_TRUE(holdsPagerThree(host.hostMemory()));
    const Ran bound = cli({"table", "bind", "12", "3"});
    ASSERT_EQ(bound.status, 0) << bound.err.toStdString();

    const Ran read = cli({"read", "host", "-o", program.file("site.bin")});
    ASSERT_EQ(read.status, 0) << read.err.toStdString();
    EXPECT_EQ(read.out, "读取主机内容成功！\n");
    QFile saved(program.file("site.bin"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray kept = host.hostMemory();
    EXPECT_EQ(saved.readAll(), kept);
    const Ran shown = program.run({"show", program.file("site.bin"), "传呼号"});
    EXPECT_EQ(shown.status, 0) << shown.err.toStdString();
    EXPECT_EQ(shown.out, kPagerThree);

    const Ran init = cli({"host", "init", "--yes"});
    ASSERT_EQ(init.status, 0) << init.err.toStdString();
    ASSERT_FALSE(holdsPagerThree(host.hostMemory()));
    const Ran restored = cli({"restore", program.file("site.bin"), "--yes"});
    EXPECT_EQ(restored.status, 0) << restored.err.toStdString();
    EXPECT_TRUE(restored.out.contains(QStringLiteral("以下餐桌呼叫器需在每个呼叫器上按服务键重新绑定："))) << restored.out.toStdString();
    EXPECT_TRUE(restored.out.contains(QStringLiteral(" 12       A1  B2  C3"))) << restored.out.toStdString();
    EXPECT_EQ(withoutTableCallers(host.hostMemory()), withoutTableCallers(kept));
    EXPECT_EQ(host.hostMemory().at(memmap::host::kTableCount), char(memmap::kErased)) << "no table caller was bound";
}

TEST_F(CliThroughSer2Net, VelunaCom1MayNameTheServer)
{
    program.com1 = bridge.portText();
    const Ran written = program.run({"pager", "set", "3", "1234567"}); // COM1 by default
    EXPECT_EQ(written.status, 0) << written.err.toStdString();
    EXPECT_TRUE(holdsPagerThree(host.hostMemory()));
    const Ran verbose = program.run({"-v", "pager", "delete", "3"});
    EXPECT_EQ(verbose.status, 0) << verbose.err.toStdString();
    EXPECT_TRUE(verbose.err.contains(QStringLiteral("veluna-cli: COM1 (%1)已打开").arg(bridge.portText()))) << verbose.err.toStdString();
    EXPECT_FALSE(holdsPagerThree(host.hostMemory()));
}

// The read is cut by the server ending: the line failed, with the reason;
// nothing is written; a read once the server is back succeeds.
TEST_F(CliThroughSer2Net, TheServerEndingMidReadFailsTheReadAndTheNextOneSucceeds)
{
    host.setPaced(true); // a read that lasts long enough to be cut
    std::thread ending([this] {
        ASSERT_TRUE(host.waitForRequests(2, 10s));
        bridge.signalStop();
    });
    const Ran cut = cli({"read", "host", "-o", program.file("cut.bin")});
    ending.join();
    EXPECT_EQ(cut.status, 1) << cut.err.toStdString();
    EXPECT_EQ(cut.out, "通讯失败！请检查连线！\n");
    EXPECT_TRUE(cut.err.contains(bridge.portText() + QStringLiteral(": 设备已断开"))) << cut.err.toStdString();
    EXPECT_LT(cut.elapsedMs, 10000) << "nothing hangs";
    EXPECT_FALSE(QFile::exists(program.file("cut.bin")));

    bridge.stop();
    bridge.start();
    host.setPaced(false);
    const Ran read = cli({"read", "host", "-o", program.file("host.bin")});
    EXPECT_EQ(read.status, 0) << read.err.toStdString();
    EXPECT_EQ(read.out, "读取主机内容成功！\n");
    EXPECT_TRUE(QFile::exists(program.file("host.bin")));
}

// ser2net's Telnet accepter with the COM-PORT option, its device at other
// settings: the program sets it to 9600 8N1 and carries the commands.
class CliThroughRfc2217 : public CliThroughSer2Net {
protected:
    CliThroughRfc2217() : CliThroughSer2Net(kTelnetAccepter, kTelnetDeviceLine) {}
};

TEST_F(CliThroughRfc2217, SetsTheFarLineAndCarriesTheCommands)
{
    ASSERT_TRUE(bridge.portText().startsWith(QStringLiteral("rfc2217://")));
    const Ran written = cli({"pager", "set", "3", "1234567"});
    ASSERT_EQ(written.status, 0) << written.err.toStdString() << bridge.log().toStdString();
    EXPECT_TRUE(holdsPagerThree(host.hostMemory()));
    EXPECT_TRUE(setTo9600n81(host.devicePath()));
    const Ran read = cli({"read", "host", "-o", program.file("host.bin")}); // an erased host is FF bytes, Telnet's IAC
    EXPECT_EQ(read.status, 0) << read.err.toStdString();
    EXPECT_EQ(program.run({"show", program.file("host.bin"), "传呼号"}).out, kPagerThree);
}

// A port that refuses, and one that never answers: status 3 within the
// bound, the reason on standard error, nothing written.
TEST(CliNetworkOpening, ARefusedOrUnansweredPortGivesStatusThreeWithinTheBound)
{
    const FailingOpenings openings;
    CliProcess program;
    for (const FailingOpening &c : openings.cases()) {
        SCOPED_TRACE(c.what);
        const Ran ran = program.run({"--port", c.text, "read", "host", "-o", program.file("never.bin")});
        EXPECT_EQ(ran.status, 3);
        EXPECT_EQ(ran.out, "");
        EXPECT_EQ(ran.err, QStringLiteral("veluna-cli: %1: %2\n").arg(c.text, QString::fromUtf8(c.programReason)));
        EXPECT_GE(ran.elapsedMs, c.atLeastMs);
        EXPECT_LE(ran.elapsedMs, c.programAtMostMs);
        EXPECT_FALSE(QFile::exists(program.file("never.bin")));
    }
}

// An empty pager slot is the byte FF, Telnet's IAC: doubled on the way
// out, it reaches the host as one FF, and the host hears the request byte
// for byte.
TEST_F(CliThroughRfc2217, EmptySlotsReachTheHostAsTheyAreSent)
{
    const Ran bound = cli({"table", "bind", "12", "5"});
    ASSERT_EQ(bound.status, 0) << bound.err.toStdString() << bridge.log().toStdString();
    EXPECT_EQ(bound.out, "设置餐桌号成功！\n");
    ASSERT_FALSE(host.requests().isEmpty());
    EXPECT_EQ(host.requests().last(), frame::request(3, QByteArray::fromHex("00000C05FFFF")));
    EXPECT_EQ(host.hostMemory().mid(memmap::host::tableRecord(0) + memmap::tablerec::kTableHigh, 5),
              QByteArray::fromHex("000C05FFFF"));
}

// A name the name server never answers for (it would give up after 30 s):
// the lookup is left at the bound and the program ends there.
TEST(CliNetworkOpening, ANameNoServerAnswersForEndsAtTheBound)
{
    CliProcess program;
    program.through = {QStringLiteral(VELUNA_SILENT_NETWORK)};
    const Ran ran = program.run({"--port", "tcp://foo.example.com:4001", "pager", "delete", "1"});
    if (ran.status == kNoNamespaces)
        GTEST_SKIP() << "no network namespace here: " << ran.err.toStdString();
    EXPECT_EQ(ran.status, 3);
    EXPECT_EQ(ran.err, "veluna-cli: tcp://foo.example.com:4001: 3秒内没有连上\n");
    EXPECT_GE(ran.elapsedMs, 2900);
    EXPECT_LE(ran.elapsedMs, 3800);
}

} // namespace
} // namespace veluna::test
