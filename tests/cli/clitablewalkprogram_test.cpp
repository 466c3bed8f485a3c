// veluna-cli table import as its own program against the veluna-hostsim
// program over a pseudo-terminal: 40 tables straight through and checked,
// the host read afterwards holding the walk's record; an operator at a
// terminal of its own retrying a silent caller, and stopping with Ctrl-C
// between waits.
#include "cliatterminal.h"
#include "cliprocess.h"

#include "support/ptypair.h"
#include "support/qtprinters.h"
#include "support/testfiles.h"

#include <QProcess>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace veluna::test {
namespace {

constexpr int kTables = 40;
// 40 bindings of 3 periods and a host read, at the shortest second.
constexpr int kWalkGuardMs = 180000;

// The simulator program on a link of the test's own.
class HostProgram {
public:
    HostProgram(const QString &link, const QStringList &knobs = {})
    {
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral(VELUNA_HOSTSIM_PROGRAM), QStringList{"--link", link, "--key-delay", "0"} + knobs);
        if (process.waitForStarted(kCliGuardMs))
            process.waitForReadyRead(kCliGuardMs);
    }
    ~HostProgram()
    {
        process.terminate();
        if (!process.waitForFinished(kCliGuardMs))
            process.kill();
    }
    QProcess process;
};

class CliTableWalkProgram : public ::testing::Test {
protected:
    CliProcess program;
    QString link = program.file("com1");

    QString list(const QByteArray &text)
    {
        const QString path = program.file("tables.csv");
        putFile(path, text);
        return path;
    }
};

TEST_F(CliTableWalkProgram, FortyTablesStraightThroughAndTheHostHoldsTheRecord)
{
    QByteArray text = "餐桌号,传呼号1,传呼号2,传呼号3\r\n";
    for (int row = 0; row < kTables; ++row)
        text += QByteArray::number(201 + row) + "," + QByteArray::number(row + 1) + ",," + QByteArray::number(199 - row) + "\r\n";
    HostProgram host(link);
    CliAtATerminal walk;
    walk.start(link, {"table", "import", list(text), "--yes", "--no-pause", "--csv", "--check"}, false);
    const auto [status, record] = walk.finish(kWalkGuardMs);
    EXPECT_EQ(status, 0) << walk.err.toStdString();
    EXPECT_TRUE(walk.err.contains(QStringLiteral("读取核对：%1 个已绑定的呼叫器都在主机中，餐桌号和传呼号一致。").arg(kTables)))
        << walk.err.toStdString();
    EXPECT_TRUE(record.contains("\r\n201,A1 B2 C3,1,无,199\r\n202,A1 B2 C4,2,无,198\r\n")) << record.toStdString();

    // A host read afterwards shows all 40 with their pagers and codes.
    program.com1 = link;
    ASSERT_EQ(program.run({"read", "host", "-o", program.file("host.bin")}).status, 0);
    const Ran shown = program.run({"show", program.file("host.bin"), "tables", "--csv"});
    EXPECT_EQ(shown.status, 0);
    EXPECT_EQ(shown.outBytes, record);
}

TEST_F(CliTableWalkProgram, AnOperatorRetriesASilentCallerAndStopsWithCtrlC)
{
    const QString tables = list("餐桌号,传呼号1\r\n12,3\r\n13,4\r\n14,5\r\n");
    {
        HostProgram host(link, {"--unpressed", "2"});
        CliAtATerminal walk;
        walk.start(link, {"table", "import", tables, "--yes"}, true);
        ASSERT_TRUE(walk.heard("请到餐桌 12，按回车后按呼叫器的服务键（s回车跳过此行，q回车停止）：")) << walk.err.toStdString();
        walk.type("\n");
        ASSERT_TRUE(walk.heard("请到餐桌 13，")) << walk.err.toStdString();
        walk.type("\n");
        ASSERT_TRUE(walk.heard("餐桌号 13，传呼号 4：未响应\n回车或r再试一次，s跳过此行，q停止：")) << walk.err.toStdString();
        walk.type("r\n");
        ASSERT_TRUE(walk.heard("请到餐桌 14，")) << walk.err.toStdString();
        walk.type("\n");
        const auto [status, out] = walk.finish();
        EXPECT_EQ(status, 0) << walk.err.toStdString();
        EXPECT_TRUE(out.endsWith("第 2 行：餐桌号 12，传呼号 3：已绑定 A1 B2 C3\n"
                                 "第 3 行：餐桌号 13，传呼号 4：已绑定 A1 B2 C4\n"
                                 "第 4 行：餐桌号 14，传呼号 5：已绑定 A1 B2 C5\n"))
            << out.toStdString();
    }
    // Ctrl-C while the second table's Enter is awaited: the summary still comes.
    HostProgram host(link);
    CliAtATerminal walk;
    walk.start(link, {"table", "import", tables, "--yes"}, true);
    ASSERT_TRUE(walk.heard("请到餐桌 12，"));
    walk.type("\n");
    ASSERT_TRUE(walk.heard("请到餐桌 13，"));
    ::kill(pid_t(walk.process.processId()), SIGINT);
    const auto [status, out] = walk.finish();
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(out.startsWith("导入餐桌呼叫器已停止，已绑定的保持不变。\n已绑定：1 个\n跳过：0 个\n未响应：0 个\n失败：0 个\n待绑定：2 个\n"))
        << out.toStdString() << walk.err.toStdString();
}

} // namespace
} // namespace veluna::test
