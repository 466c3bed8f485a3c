// veluna-cli pager import on a scripted line: a good file's pagers on the
// wire with the pager write's bytes, the read window's question, summary
// and exit status; a file that cannot be taken sends nothing.
#include "clirun.h"

#include "support/hostileworkbooks.h"
#include "support/testfiles.h"

#include "line/frame.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace veluna::test {
namespace {

using namespace std::chrono_literals;

// The worked pager frame (pager 3, 1234567, 数字新型, 正, 512, 音调2) and pager 40.
constexpr char kTwoPagers[] = "传呼号,地址码,机型,极性,速率,音调\n"
                              "3,1234567,数字新型,正,512,音调2\n"
                              "40,7654321,英文,反,2400,音调4\n";
// Written as `toHex(' ')` gives it, lower case with single spaces, so the whole frame is checked
// against fixed bytes and not against frame::request's own work.
constexpr char kWorkedFrame[] = "55 55 aa 01 01 0d 00 03 00 04 01 01 02 03 04 05 06 07 01 cb";
// The payload alone; the test wraps it with frame::request. 0x28 is pager 40, and the address
// digits 7654321 stand one to a byte.
constexpr char kPager40Payload[] = "00280101000706050403020103";
constexpr char kTwoPagersQuestion[] = "导入传呼机：将把文件中的 2 个传呼机写入主机：\n传呼机：3、40\n"
                                      "主机中已有而文件中没有的传呼机保持不变。";

// GoogleTest builds a new fixture for each test, so folder and line start fresh. Loops make their
// own `line` per row, because the port's counts and bytes would add up over the runs.
class CliImport : public ::testing::Test {
protected:
    QTemporaryDir dir;
    CliOnScriptedLine cli;

    // Loops call this again with a name already used, so the new bytes must replace the old ones.
    std::string file(const char *name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(QString::fromUtf8(name));
        putFile(path, bytes);
        return path.toStdString();
    }
};

TEST_F(CliImport, AGoodFilesPagersGoOnTheWireAsThePagerWriteSendsThem)
{
    // An empty reply is what a taken write gets: both pagers count as written in the summary
    // below.
    cli.replyWith({});
    const CliRun run = cli.run({"pager", "import", file("site.csv", kTwoPagers), "--yes"});
    EXPECT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(cli.port.requests.size(), 2);
    EXPECT_EQ(cli.port.requests[0].toHex(' '), QByteArray(kWorkedFrame));
    EXPECT_EQ(cli.port.requests[1], frame::request(1, QByteArray::fromHex(kPager40Payload)));
    EXPECT_EQ(run.out, "导入传呼机已结束。\n已写入：2 条\n");
    // --yes answers the question but does not hide it; it still goes to standard error, apart from
    // the summary.
    EXPECT_NE(run.err.find(kTwoPagersQuestion), std::string::npos) << run.err;
}

// A workbook is told by its content, whatever its name: the export's
// workbook of a full host writes its 40 pagers.
TEST_F(CliImport, AWorkbooksPagersGoOnTheWireAsTheCsvFilesDo)
{
    const QByteArray book = fileContents(QStringLiteral(VELUNA_TEST_DATA "/workbooks/export-full-host-pagers.xlsx"));
    const QByteArray csv = fileContents(QStringLiteral(VELUNA_TEST_DATA "/sitelists/full-host-pagers.csv"));
    std::vector<QByteArray> sent;
    // The CSV goes first as the reference. The workbook follows under a fitting name and under
    // `.txt`, where a choice by file name would show as a refusal or as other bytes.
    for (const auto &[name, bytes] : {std::pair{"site.csv", csv}, std::pair{"site.xlsx", book}, std::pair{"site.txt", book}}) {
        SCOPED_TRACE(name);
        CliOnScriptedLine line;
        line.replyWith({});
        const CliRun run = line.run({"pager", "import", file(name, bytes), "--yes"});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(line.port.requests.size(), 40);
        sent.push_back(line.port.written);
    }
    EXPECT_EQ(sent[1], sent[0]);
    EXPECT_EQ(sent[2], sent[0]);
}

// A hostile workbook: its reason, status 2, the port never opened.
TEST_F(CliImport, AHostileWorkbookSendsNothing)
{
    const QByteArray good = fileContents(QStringLiteral(VELUNA_TEST_DATA "/workbooks/export-full-host-pagers.xlsx"));
    for (const HostileWorkbook &book : hostileWorkbooks(good)) {
        SCOPED_TRACE(book.what);
        CliOnScriptedLine line;
        // The host would answer, so an unused port shows that the file was refused first.
        line.replyWith({});
        const CliRun run = line.run({"pager", "import", file("list.xlsx", book.bytes), "--yes"});
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find("打开文件失败！\n"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(book.reason.toStdString()), std::string::npos) << run.err;
        EXPECT_TRUE(line.port.written.isEmpty());
        EXPECT_EQ(line.port.openings, 0);
    }
}

TEST_F(CliImport, ProgressIsDrawnOnATerminalOnly)
{
    for (const bool terminal : {false, true}) {
        SCOPED_TRACE(terminal);
        CliOnScriptedLine line;
        line.replyWith({});
        const CliRun run = line.run({"pager", "import", file("site.csv", kTwoPagers), "--yes"}, {.errorTerminal = terminal});
        EXPECT_EQ(run.status, 0);
        // Comparing the found flag with `terminal` checks both cases at once: present on a
        // terminal, absent elsewhere. The count is of finished writes, so 1/2 stands while the
        // second pager is being written.
        EXPECT_EQ(run.err.find("] 1/2 正在写入第 2 条，共 2 条：传呼机 40") != std::string::npos, terminal) << run.err;
        EXPECT_EQ(run.err.find('\r') != std::string::npos, terminal) << run.err;
    }
}

// The summary is the read window's, grouped; only a host that took every
// write gives status 0.
TEST_F(CliImport, TheSummaryAndTheStatusSayWhatTheHostTook)
{
    struct Answered {
        const char *name;
        std::function<void(CliOnScriptedLine &)> host;
        int status;
        const char *summary;
    };
    const Answered rows[] = {
        {"every write taken", [](CliOnScriptedLine &line) { line.replyWith({}); }, 0,
         "导入传呼机已结束。\n已写入：2 条\n"},
        {"the second refused",
         [](CliOnScriptedLine &line) {
             line.port.onRequest = [&line](const QByteArray &request) {
                 // Relies on the port recording a request before it calls the handler: the size is
                 // 1 during pager 3's write and 2 during pager 40's.
                 const bool second = line.port.requests.size() == 2;
                 // The reply repeats the request's command byte. One data byte where a taken write
                 // has none makes the length wrong, which the summary counts as refused and not as
                 // failed.
                 line.port.arriveAfter(100ms, frame::reply(std::uint8_t(request[4]), second ? QByteArray("\x09") : QByteArray()));
             };
         },
         1, "导入传呼机已结束。\n已写入：1 条\n主机拒绝：1 条\n    传呼机 40：返回数据长度错误\n"},
        {"a silent host", [](CliOnScriptedLine &) {}, 1,
         "导入传呼机已结束。\n已写入：0 条\n失败：2 条\n    传呼机 3、40：超时没有返回数据!!\n"},
    };
    for (const Answered &row : rows) {
        SCOPED_TRACE(row.name);
        CliOnScriptedLine line;
        row.host(line);
        const CliRun run = line.run({"pager", "import", file("site.csv", kTwoPagers), "--yes"});
        EXPECT_EQ(run.status, row.status) << run.err;
        // Two requests in each row: neither a refusal nor silence stops the next write or causes a
        // resend.
        EXPECT_EQ(line.port.requests.size(), 2);
        EXPECT_EQ(run.out, row.summary);
    }
}

// A file that cannot be taken, or any bad row in it: the read window's
// words on standard error, status 2, the port not even opened.
TEST_F(CliImport, AFileThatCannotBeTakenSendsNothing)
{
    const QString missing = dir.filePath(QStringLiteral("no-such.csv"));
    struct Bad {
        const char *name;
        std::string path;
        std::string message; // all of it on standard error
    };
    const Bad rows[] = {
        {"one bad row", file("one.csv", "3,1234567\n41,1234567\n5,7654321\n"),
         "文件中有 1 行有误，没有写入任何传呼机：\n第 2 行：传呼号必须为1-40的数字！\n"},
        {"every bad row listed", file("four.csv", "传呼号,地址码\n3,12a4567\n4,1234567\n5,1234567,数字\n4,7654321\n"),
         "文件中有 4 行有误，没有写入任何传呼机：\n第 2 行：地址码应为7位数字！\n第 3 行：传呼号4与第 5 行重复！\n"
         "第 4 行：此行有 3 列，标题行有 2 列！\n第 5 行：传呼号4与第 3 行重复！\n"},
        {"a missing file", missing.toStdString(),
         "打开文件失败！\n" + QDir::toNativeSeparators(QFileInfo(missing).absoluteFilePath()).toStdString() + "\n"},
        {"a folder", dir.path().toStdString(), "打开文件失败！\n"},
        {"no pagers", file("empty.csv", "传呼号,地址码\n\n"), "打开文件失败！\n"},
    };
    for (const Bad &row : rows) {
        SCOPED_TRACE(row.name);
        CliOnScriptedLine line;
        line.replyWith({});
        const CliRun run = line.run({"pager", "import", row.path, "--yes"});
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(row.message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(line.port.written.isEmpty());
        EXPECT_EQ(line.port.openings, 0);
    }
}

// Past a thousand bad rows the rest are counted; --verbose names them all.
TEST_F(CliImport, PastAThousandBadRowsTheRestAreCountedUnlessVerbose)
{
    // There is no heading, so row n is line n; pager 0 lies outside 1-40, which makes all 1500
    // rows bad.
    const std::string list = file("many.csv", QByteArray("0,0\n").repeated(1500));
    const auto linesOf = [](const std::string &text) { return QString::fromStdString(text).split('\n', Qt::SkipEmptyParts); };
    CliOnScriptedLine line;
    const CliRun counted = line.run({"pager", "import", list, "--yes"});
    EXPECT_EQ(counted.status, 2);
    const QStringList lines = linesOf(counted.err);
    // The heading, 1000 named rows and the line that counts the rest. With the heading at index 0,
    // index 1000 is the thousandth row, and 1500 - 1000 leaves 500.
    ASSERT_EQ(lines.size(), 1 + 1000 + 1) << counted.err.substr(0, 200);
    EXPECT_EQ(lines[1000], "第 1000 行：传呼号必须为1-40的数字！");
    EXPECT_EQ(lines.last(), "……另有 500 行有误（加 --verbose 可逐行列出）。");

    const CliRun every = line.run({"-v", "pager", "import", list, "--yes"}, {.logged = true});
    EXPECT_EQ(every.status, 2);
    // Keeps only the lines that name a row, as a logged run may print others. The heading drops
    // out because its 行 is not followed by the colon.
    const QStringList all = linesOf(every.err).filter(QStringLiteral("行："));
    ASSERT_EQ(all.size(), 1500);
    EXPECT_EQ(all.last(), "第 1500 行：传呼号必须为1-40的数字！");
    EXPECT_TRUE(line.port.written.isEmpty());
}

TEST_F(CliImport, TheQuestionIsAskedOnTheTerminalAndAnUnansweredOneSendsNothing)
{
    struct Asked {
        Seat seat;
        bool sent;
    };
    // Without --yes only the typed `y` sends. No terminal, a typed `n` and input that ends at once
    // each count as no.
    const Asked rows[] = {
        {{.terminal = false}, false},
        {{.terminal = true, .input = "y\n"}, true},
        {{.terminal = true, .input = "n\n"}, false},
        {{.terminal = true, .input = ""}, false},
    };
    for (const Asked &row : rows) {
        SCOPED_TRACE(row.seat.input);
        CliOnScriptedLine line;
        line.replyWith({});
        const CliRun run = line.run({"pager", "import", file("site.csv", kTwoPagers)}, row.seat);
        // A question not agreed to gives 2, the same status as a file that is refused.
        EXPECT_EQ(run.status, row.sent ? 0 : 2);
        EXPECT_EQ(line.port.requests.size(), row.sent ? 2 : 0);
        EXPECT_NE(run.err.find(kTwoPagersQuestion), std::string::npos) << run.err;
    }
}

TEST_F(CliImport, APortThatCannotBeOpenedGivesStatusThree)
{
    // The file is good and --yes is given, so the run gets as far as opening the port. Status 3
    // stays apart from 2 for refused input and 1 for writes the host did not take.
    cli.port.refuseOpen = true;
    const CliRun run = cli.run({"pager", "import", file("site.csv", kTwoPagers), "--yes"});
    EXPECT_EQ(run.status, 3);
    EXPECT_TRUE(cli.port.written.isEmpty());
    EXPECT_EQ(run.out, "");
}

} // namespace
} // namespace veluna::test
