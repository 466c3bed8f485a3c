// Stops by signal: SIGINT, SIGTERM and SIGHUP sent to a real veluna-cli
// during each of its series on the simulated host stop it at its next
// step with the summary of what was done and what was not, status 1, and
// its lock file gone; a walk's record is on standard output row by row as
// each row ends. Ctrl-C at a question cancels it with nothing sent.
#include "cliatterminal.h"
#include "cliprocess.h"

#include "fixtures/memoryfixtures.h"
#include "support/testfiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>

namespace veluna::test {
namespace {

constexpr char kTables[] = "餐桌号,传呼号1\r\n12,3\r\n13,4\r\n14,5\r\n";

struct Stop {
    const char *name;
    QStringList arguments; // "LIST", "IMAGE", "OUT" stand for the test's files
    // The signal goes once standard error has said this, `afterMs` later.
    const char *cue;
    int afterMs;
    int signal;
    const char *out;   // standard output holds it
    const char *err;   // standard error holds it
};

void PrintTo(const Stop &stop, std::ostream *os)
{
    *os << stop.name;
}

class CliStopSignal : public ::testing::TestWithParam<Stop> {
protected:
    CliProcess files;
    QString link = files.file("com1");
    QString locks = files.file("locks");

    QStringList arguments(const QStringList &given)
    {
        QStringList made;
        for (const QString &argument : given) {
            if (argument == QLatin1String("LIST"))
                made.append(files.file("tables.csv"));
            else if (argument == QLatin1String("PAGERS"))
                made.append(files.file("pagers.csv"));
            else if (argument == QLatin1String("IMAGE"))
                made.append(files.file("site.bin"));
            else if (argument == QLatin1String("OUT"))
                made.append(files.file("out.bin"));
            else
                made.append(argument);
        }
        return made;
    }
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(locks));
        putFile(files.file("tables.csv"), kTables);
        putFile(files.file("pagers.csv"), "传呼号,地址码\r\n1,1234567\r\n2,1234568\r\n3,1234569\r\n4,1234570\r\n");
        putFile(files.file("site.bin"), readMemoryFixture(kFullHost));
    }
};

TEST_P(CliStopSignal, TheSeriesStopsAtItsNextStepAndSaysWhatWasDone)
{
    const Stop &stop = GetParam();
    HostProgram host(link, files.file("host.log"), {"--key-delay", "0"});
    CliAtATerminal cli;
    cli.variables = {{QStringLiteral("VELUNA_LOCK_DIR"), locks}};
    cli.start(link, QStringList{"-v"} + arguments(stop.arguments), false);
    ASSERT_TRUE(cli.heard(QString::fromUtf8(stop.cue))) << cli.err.toStdString();
    const QString lock = awaitedLock(locks);
    ASSERT_FALSE(lock.isEmpty()) << "the port is held meanwhile";
    QThread::msleep(stop.afterMs);
    ::kill(pid_t(cli.process.processId()), stop.signal);
    const auto [status, out] = cli.finish();
    EXPECT_EQ(status, 1) << cli.err.toStdString();
    EXPECT_TRUE(QString::fromUtf8(out).contains(QString::fromUtf8(stop.out))) << out.toStdString();
    EXPECT_TRUE(cli.err.contains(QString::fromUtf8(stop.err))) << cli.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(lock));
    EXPECT_FALSE(QFileInfo::exists(files.file("out.bin"))) << "a read stopped writes no file";
}

INSTANTIATE_TEST_SUITE_P(
    EachSeries, CliStopSignal,
    ::testing::Values(
        Stop{"ReadHost", {"read", "host", "-o", "OUT"}, "veluna-cli: ", 1500, SIGHUP,
             "读取已停止，没有读完，读到的内容没有保留。\n", "之前停止"},
        Stop{"Restore", {"restore", "IMAGE", "--yes"}, "恢复第2步（共", 0, SIGINT, "恢复到主机已取消。\n已写入：",
             "恢复在第"},
        Stop{"PagerImport", {"pager", "import", "PAGERS", "--yes"}, "导入第1步（共", 0, SIGTERM, "未写入（已取消）：",
             "导入在第"},
        Stop{"Walk", {"table", "import", "LIST", "--yes", "--no-pause"}, "第 2 个，共 3 个", 0, SIGTERM,
             "第 2 行：餐桌号 12，传呼号 3：已绑定 A1 B2 C3\n第 3 行：餐桌号 13，传呼号 4：已绑定 A1 B2 C4\n"
             "第 4 行：餐桌号 14，传呼号 5：待绑定\n导入餐桌呼叫器已停止",
             "绑定在第3行（共3行）停止"},
        Stop{"WalksReadBack", {"table", "import", "LIST", "--yes", "--no-pause", "--check"}, "餐桌号 14，传呼号 5：已绑定", 1500,
             SIGINT, "导入餐桌呼叫器已结束。\n已绑定：3 个\n跳过：0 个\n未响应：0 个\n失败：0 个\n读取核对：没有读到主机内容，无法核对。\n",
             "读取已停止，没有读完，读到的内容没有保留。"}),
    [](const auto &info) { return std::string(info.param.name); });

// The walk's record is on standard output as each row ends: a walk cut
// short leaves its record so far, whatever ends it.
TEST_F(CliStopSignal, TheWalksRecordIsWrittenRowByRow)
{
    HostProgram host(link, files.file("host.log"), {"--key-delay", "0"});
    CliAtATerminal cli;
    cli.variables = {{QStringLiteral("VELUNA_LOCK_DIR"), locks}};
    cli.start(link, arguments({"table", "import", "LIST", "--yes", "--no-pause", "--csv"}), false);
    ASSERT_TRUE(cli.heard(QStringLiteral("第 3 个，共 3 个"))) << cli.err.toStdString();
    QByteArray so = cli.process.readAllStandardOutput();
    for (int look = 0; look < 40 && !so.contains("13,A1 B2 C4"); ++look) {
        cli.process.waitForReadyRead(50);
        so += cli.process.readAllStandardOutput();
    }
    EXPECT_TRUE(so.endsWith("12,A1 B2 C3,3,无,无\r\n13,A1 B2 C4,4,无,无\r\n")) << so.toStdString();
    ::kill(pid_t(cli.process.processId()), SIGKILL);
    cli.finish();
}

// Ctrl-C at a question is a No: nothing is sent and the port is never
// taken.
TEST_F(CliStopSignal, CtrlCAtAQuestionCancelsIt)
{
    HostProgram host(link, files.file("host.log"), {"--key-delay", "0"});
    CliAtATerminal cli;
    cli.variables = {{QStringLiteral("VELUNA_LOCK_DIR"), locks}};
    cli.start(link, {"host", "init"}, true);
    ASSERT_TRUE(cli.heard(QStringLiteral("确定(y) / 取消(n)? "))) << cli.err.toStdString();
    ::kill(pid_t(cli.process.processId()), SIGINT);
    const auto [status, out] = cli.finish();
    EXPECT_EQ(status, 2) << cli.err.toStdString();
    EXPECT_TRUE(cli.err.endsWith(QStringLiteral("取消(n)? \n已取消，没有发送\n"))) << cli.err.toStdString();
    EXPECT_TRUE(out.isEmpty());
    EXPECT_TRUE(QDir(locks).isEmpty()) << "the port was never opened";
}

} // namespace
} // namespace veluna::test
