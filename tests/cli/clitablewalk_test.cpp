// veluna-cli table import on a scripted line with the host model behind it:
// the rows announced and bound by the operator's keys (or straight through
// with --no-pause), the summary and the caller codes on standard output, a
// Ctrl-C that stops between waits, the read-back check, the exit status.
#include "clirun.h"

#include "support/testfiles.h"

#include "common/memorymap.h"
#include "hostsim/commands.h"
#include "hostsim/hoststate.h"
#include "line/frame.h"

#include <QSet>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>

namespace veluna::test {
namespace {

using namespace std::chrono_literals;
using namespace memmap;

// The three rows differ in which pager columns are filled: all three, the first alone, the second
// alone. The last row shows that an empty first column keeps its place and does not move pager 5
// forward.
constexpr char kThreeTables[] = "餐桌号,传呼号1,传呼号2,传呼号3\n12,3,74,145\n13,4,,\n14,,5,\n";
constexpr char kSummaryAllBound[] = "导入餐桌呼叫器已结束。\n已绑定：3 个\n跳过：0 个\n未响应：0 个\n失败：0 个\n";
constexpr char kRowsAllBound[] = "第 2 行：餐桌号 12，传呼号 3、74、145：已绑定 A1 B2 C3\n"
                                 "第 3 行：餐桌号 13，传呼号 4：已绑定 A1 B2 C4\n"
                                 "第 4 行：餐桌号 14，传呼号 5：已绑定 A1 B2 C5\n";

// Joins the scripted port to the host model: each request the program sends is taken apart,
// offered to the test's hook, and answered by the model unless it is a binding marked silent. The
// model's state, the binding count and the port's requests outlive a run, so a test with several
// runs must reset what it compares.
class CliTableWalk : public ::testing::Test {
protected:
    QTemporaryDir dir;
    CliOnScriptedLine cli;
    hostsim::HostState device;
    hostsim::Surroundings around;
    QSet<int> silentBindings; // by their order among the bindings heard, from 1
    int bindingsHeard = 0;
    std::function<void(const frame::Request &)> onRequest;

    void SetUp() override
    {
        cli.port.onRequest = [this](const QByteArray &bytes) {
            // Byte 4 is the command, byte 5 the payload's length, and the payload starts at byte
            // 6. The cast to an unsigned byte matters where char is signed: a length above 127
            // would otherwise turn negative.
            const frame::Request request{std::uint8_t(bytes[4]), bytes.mid(6, std::uint8_t(bytes[5]))};
            // The hook runs before the model answers, so a test can change the device in time for
            // this very request.
            if (onRequest)
                onRequest(request);
            // The count goes up for command 3 alone, since the right side is not evaluated
            // otherwise. A silent binding returns before the model hears it, so nothing is stored
            // and no code is used up: with the second silent, the third binding gets A1 B2 C4.
            if (request.command == 3 && silentBindings.contains(++bindingsHeard))
                return;
            if (const auto payload = hostsim::respond(device, request, around).payload)
                cli.port.arriveAfter(100ms, frame::reply(request.command, *payload));
        };
    }

    // Each call writes the same path, so a later list replaces the earlier one.
    std::string list(const char *text = kThreeTables)
    {
        const QString path = dir.filePath(QStringLiteral("tables.csv"));
        putFile(path, text);
        return path.toStdString();
    }
    // The commands in decimal, in the order sent, over every run since the port's requests were
    // last cleared.
    QString commandsSent() const
    {
        QStringList commands;
        for (const QByteArray &request : cli.port.requests)
            commands.append(QString::number(std::uint8_t(request[4])));
        return commands.join(' ');
    }
};

TEST_F(CliTableWalk, StraightThroughTheSummaryAndTheCodesGoToStandardOutput)
{
    const CliRun run = cli.run({"table", "import", list(), "--yes", "--no-pause"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, std::string(kSummaryAllBound) + kRowsAllBound);
    EXPECT_EQ(commandsSent(), "3 3 3");
    // The payload ends in the row's numbers in hexadecimal: 0c is table 12, and 03, 4a and 91 are
    // pagers 3, 74 and 145.
    EXPECT_EQ(cli.port.requests[0], frame::request(3, QByteArray::fromHex("00000c034a91")));
    // Each row announced, and the notice's words during its wait.
    for (const char *said : {"第 1 个，共 3 个：餐桌号 12，传呼号 3、74、145\n请按呼叫器的服务键! ……4秒钟后自动返回……\n"
                             "餐桌号 12，传呼号 3、74、145：已绑定 A1 B2 C3\n",
                             "绑定前先删除每个餐桌号在主机中已有的绑定：否（加--replace可先删除）\n"})
        EXPECT_NE(run.err.find(said), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("按回车"), std::string::npos) << "no key is awaited";

    // --csv: the record in the table list's form; the summary on standard error.
    device = {};
    // Device and surroundings both go back to their initial state so that the second run meets the
    // same host as the first and its codes start at A1 B2 C3 again.
    around = {};
    const CliRun csv = cli.run({"table", "import", list(), "--yes", "--no-pause", "--csv"});
    EXPECT_EQ(csv.status, 0);
    EXPECT_EQ(csv.out, "\xEF\xBB\xBF餐桌号,Pellora特征码,对应传呼号1,对应传呼号2,对应传呼号3\r\n"
                       "12,A1 B2 C3,3,74,145\r\n13,A1 B2 C4,4,无,无\r\n14,A1 B2 C5,无,5,无\r\n");
    EXPECT_NE(csv.err.find(kSummaryAllBound), std::string::npos) << csv.err;
}

// The keys after each prompt, as an operator types them on a terminal.
TEST_F(CliTableWalk, TheOperatorsKeysRetrySkipAndStop)
{
    const struct {
        const char *what;
        const char *keys;
        QSet<int> silent;
        const char *commands;
        int status;
        const char *out;
    } cases[] = {
        {"Enter at each table", "\n\n\n", {}, "3 3 3", 0, kRowsAllBound},
        {"no reply, then r", "\n\nr\n\n", {2}, "3 3 3 3", 0, kRowsAllBound},
        {"no reply, then s; a key no prompt knows asked again", "\n\nx\ns\n\n", {2}, "3 3 3", 1,
         "第 2 行：餐桌号 12，传呼号 3、74、145：已绑定 A1 B2 C3\n"
         "第 3 行：餐桌号 13，传呼号 4：跳过\n"
         "第 4 行：餐桌号 14，传呼号 5：已绑定 A1 B2 C4\n"},
        {"s before a try, then q", "\ns\nq\n", {}, "3", 1,
         "第 2 行：餐桌号 12，传呼号 3、74、145：已绑定 A1 B2 C3\n"
         "第 3 行：餐桌号 13，传呼号 4：跳过\n"
         "第 4 行：餐桌号 14，传呼号 5：待绑定\n"},
        {"Ctrl-D stops", "\n", {}, "3", 1,
         "第 2 行：餐桌号 12，传呼号 3、74、145：已绑定 A1 B2 C3\n"
         "第 3 行：餐桌号 13，传呼号 4：待绑定\n"
         "第 4 行：餐桌号 14，传呼号 5：待绑定\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        device = {};
        around = {};
        silentBindings = c.silent;
        bindingsHeard = 0;
        cli.port.requests.clear();
        const CliRun run = cli.run({"table", "import", list(), "--yes"}, {.terminal = true, .input = c.keys});
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_EQ(commandsSent(), c.commands);
        EXPECT_NE(run.out.find(c.out), std::string::npos) << run.out;
        EXPECT_NE(run.err.find("请到餐桌 12，按回车后按呼叫器的服务键（s回车跳过此行，q回车停止）："), std::string::npos) << run.err;
        if (!c.silent.isEmpty())
            EXPECT_NE(run.err.find("餐桌号 13，传呼号 4：未响应\n回车或r再试一次，s跳过此行，q停止："), std::string::npos) << run.err;
    }
}

// Ctrl-C during a wait: that binding runs to its end, the walk stops
// before the next word, and the summary is printed.
TEST_F(CliTableWalk, CtrlCStopsBetweenWaitsAndTheSummaryIsPrinted)
{
    // The signal is raised inside the program's first send, before the model has answered. raise
    // returns once the handler has run, so the reply still arrives and the binding is completed.
    onRequest = [](const frame::Request &) { std::raise(SIGINT); };
    const CliRun run = cli.run({"table", "import", list(), "--yes", "--no-pause"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(commandsSent(), "3");
    EXPECT_EQ(run.out, "导入餐桌呼叫器已停止，已绑定的保持不变。\n已绑定：1 个\n跳过：0 个\n未响应：0 个\n失败：0 个\n待绑定：2 个\n"
                       "第 2 行：餐桌号 12，传呼号 3、74、145：已绑定 A1 B2 C3\n"
                       "第 3 行：餐桌号 13，传呼号 4：待绑定\n"
                       "第 4 行：餐桌号 14，传呼号 5：待绑定\n");
    EXPECT_EQ(device.tableCount(), 1) << "what was bound is kept";
}

// With nobody at the terminal a caller that never answers is tried once:
// the walk goes on to the next row and ends with its summary. Every
// binding after the first is silent; a walk that kept trying is stopped
// (Ctrl-C) after a dozen requests.
TEST_F(CliTableWalk, NoPauseTriesASilentRowOnceAndGoesOn)
{
    for (int heard = 2; heard <= 20; ++heard)
        silentBindings.insert(heard);
    onRequest = [this](const frame::Request &) {
        if (cli.port.requests.size() > 12)
            std::raise(SIGINT);
    };
    const CliRun run = cli.run({"table", "import", list(), "--yes", "--no-pause"});
    EXPECT_EQ(commandsSent(), "3 3 3");
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.out.starts_with("导入餐桌呼叫器已结束。\n已绑定：1 个\n")) << run.out;
    EXPECT_NE(run.out.find("第 2 行：餐桌号 12，传呼号 3、74、145：已绑定 A1 B2 C3\n第 3 行：餐桌号 13"), std::string::npos)
        << run.out;
}

TEST_F(CliTableWalk, NothingIsSentWithoutAGoodListOrSomeoneToGiveTheKeys)
{
    // Each case must end with status 2, its own words on standard error and nothing on standard
    // output. In the first, row 2 is good and still not bound, because pager 200 in row 3 is out
    // of the range 1-199 and the whole list is refused.
    const struct {
        const char *what;
        const char *file;
        std::vector<std::string> flags;
        Seat seat;
        int status;
        const char *said;
    } cases[] = {
        {"a bad row", "餐桌号,传呼号1\n12,3\n13,200\n", {"--yes", "--no-pause"}, {}, 2,
         "文件中有 1 行有误，没有绑定任何餐桌呼叫器：\n第 3 行：传呼号必须为1-199的数字！"},
        {"a pager list", "传呼号,地址码\n1,1234567\n", {"--yes", "--no-pause"}, {}, 2, "文件是传呼机列表，不是餐桌呼叫器列表"},
        {"no terminal for the keys", kThreeTables, {"--yes"}, {}, 2, "没有可回答的终端；什么也没有发送（--no-pause可不等按键）"},
        {"no terminal for the question", kThreeTables, {"--no-pause"}, {}, 2, "没有可回答的终端，什么也没有发送"},
        {"the question answered n", kThreeTables, {}, {.terminal = true, .input = "n\n"}, 2, "确定(y) / 取消(n)?"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> arguments{"table", "import", list(c.file)};
        arguments.insert(arguments.end(), c.flags.begin(), c.flags.end());
        const CliRun run = cli.run(arguments, c.seat);
        EXPECT_EQ(run.status, c.status);
        EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty()) << run.out;
    }
    // Nothing in the loop clears the port, so this one look after it covers all the cases.
    EXPECT_TRUE(cli.port.written.isEmpty());
}

TEST_F(CliTableWalk, ReplaceDeletesEachTablesBindingsBeforeItsFirstBinding)
{
    // Table 13 holds an older caller; the file gives table 12 twice.
    device.host.replace(host::tableRecord(0), 8, QByteArray::fromHex("0a0b0c000d01ffff"));
    // The record above is put straight into the host's memory, so the count has to be set by hand
    // to match. Its bytes 000d are table 13, as in the delete request below.
    device.host[host::kTableCount] = 1;
    const CliRun run = cli.run({"table", "import", list("餐桌号,传呼号1\n12,1\n12,2\n13,3\n"), "--yes", "--no-pause", "--replace"});
    EXPECT_EQ(run.status, 0) << run.err;
    // Table 12 is deleted once, then bound twice; a second delete before its second row would
    // remove the binding just made. Table 13 follows with its own delete and binding.
    EXPECT_EQ(commandsSent(), "7 3 3 7 3");
    EXPECT_EQ(cli.port.requests[3], frame::request(7, QByteArray::fromHex("000d")));
    // One older binding less one deleted plus three new ones makes three.
    EXPECT_EQ(device.tableCount(), 3) << "the older caller of table 13 is gone";
    EXPECT_NE(run.err.find("绑定前先删除每个餐桌号在主机中已有的绑定：是（--replace）"), std::string::npos) << run.err;
}

// The host read after the walk: each bound row looked for in it.
TEST_F(CliTableWalk, CheckReadsTheHostBackAndNamesARowItLacks)
{
    const CliRun passed = cli.run({"table", "import", list(), "--yes", "--no-pause", "--check"});
    EXPECT_EQ(passed.status, 0) << passed.err;
    EXPECT_TRUE(passed.out.ends_with("读取核对：3 个已绑定的呼叫器都在主机中，餐桌号和传呼号一致。\n")) << passed.out;
    // Counting the text "13" works because the other commands here are single 3s set apart by
    // spaces; the read sends one command 13 for each block of the host.
    EXPECT_EQ(commandsSent().count("13"), kHostBlocks);

    // Table 13's binding deleted behind the walk's back, before the read.
    device = {};
    around = {};
    onRequest = [this](const frame::Request &request) {
        // The payload of one zero byte marks the read's first block, so the deletion happens once,
        // before any block is answered. The model is called directly and its reply dropped, so the
        // program sees no sign of it and finds the row missing only in what it reads.
        if (request.command == 13 && request.payload == QByteArray(1, '\0'))
            hostsim::respond(device, {7, QByteArray::fromHex("000d")}, around);
    };
    const CliRun named = cli.run({"table", "import", list(), "--yes", "--no-pause", "--check"});
    EXPECT_EQ(named.status, 1);
    EXPECT_TRUE(named.out.ends_with("读取核对：3 个已绑定的呼叫器中有 1 个与主机不一致：\n"
                                    "第 3 行（餐桌号 13，特征码 A1 B2 C4）：主机中没有这个呼叫器\n"))
        << named.out;
}

} // namespace
} // namespace veluna::test
