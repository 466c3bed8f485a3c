// The veluna-cli program against the veluna-hostsim program over a
// pseudo-terminal, with no display and no Qt platform plugin: a host read,
// shown, erased and restored; a pager written and read back; a site's
// pagers imported and exported again; a silent host; a missing port; a
// result that cannot be written (a closed pipe, a full device, a file-size
// limit).
#include "cliprocess.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include "support/fortypagers.h"
#include "support/qtprinters.h"
#include "support/testfiles.h"

#include <gtest/gtest.h>

namespace {

using veluna::test::CliProcess;
using veluna::test::Ran;
// The simulator gets the same bound as a command in CliProcess::run().
constexpr int kGuardMs = veluna::test::kCliGuardMs;
// The value run() passes on as VELUNA_SECOND_MS, so a wait of three of the program's seconds is
// expected to last at least 3 * 500 = 1500 ms.
constexpr int kSecondMs = veluna::test::kCliSecondMs;

// The simulated host, alive for as long as the object is: commands run one after another each
// start a new veluna-cli, so what one leaves for the next is held in this process or in the test's
// files. Declare it before the first command that needs the port.
class HostProgram {
public:
    // The pseudo-terminal is offered at link, the path VELUNA_COM1 later names; knobs are further
    // arguments, put last.
    explicit HostProgram(const QString &link, const QStringList &knobs = {})
    {
        // Standard error goes straight to the test's own, while standard output stays readable
        // here, as the wait below needs.
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral(VELUNA_HOSTSIM_PROGRAM), QStringList{"--link", link, "--key-delay", "0"} + knobs);
        // The first output is taken as the sign that the simulator is up; without this wait a
        // command could look for the port before it is there.
        if (process.waitForStarted(kGuardMs))
            process.waitForReadyRead(kGuardMs);
    }
    ~HostProgram()
    {
        // Asked to end first, and killed only if it is still running after the guard.
        process.terminate();
        if (!process.waitForFinished(kGuardMs))
            process.kill();
    }
    QProcess process;
};

// Each test gets a fresh fixture, and so its own temporary folder, link and images.
class CliProgram : public ::testing::Test {
protected:
    CliProcess program;
    // Built with program.file(), so it has to stay declared after program.
    QString link = program.file("com1");

    QString file(const char *name) const { return program.file(name); }

    // Runs one command to its end. The port is set anew on each call, so a device given here holds
    // for that call only and the next one is back on link.
    Ran cli(const QStringList &arguments, const QString &device = {})
    {
        program.com1 = device.isEmpty() ? link : device;
        return program.run(arguments);
    }
};

TEST_F(CliProgram, ARestoreGivesTheHostBackButItsTableCallers)
{
    HostProgram host(link);
    // Model, polarity and rate all differ from what a plain "pager set" writes (数字标准, 反, 1200), so
    // a restore that fell back to those would show below.
    ASSERT_EQ(cli({"pager", "set", "3", "1234567", "--model", "数字新型", "--polarity", "正", "--rate", "512"}).status, 0);
    ASSERT_EQ(cli({"transmitter", "set", "433.925"}).status, 0);
    const Ran bound = cli({"table", "bind", "12", "3", "5"});
    ASSERT_EQ(bound.status, 0) << bound.err.toStdString();
    EXPECT_EQ(bound.out, "设置餐桌号成功！\n");
    EXPECT_TRUE(bound.err.contains(QStringLiteral("请按呼叫器的服务键!"))) << bound.err.toStdString();

    const Ran read = cli({"read", "host", "-o", file("site.bin")});
    ASSERT_EQ(read.status, 0) << read.err.toStdString();
    EXPECT_EQ(read.out, "读取主机内容成功！\n");
    EXPECT_EQ(read.err, ""); // no progress bar where standard error is no terminal
    const Ran before = cli({"show", file("site.bin"), "传呼号", "餐桌号", "发射机频率"});
    ASSERT_EQ(before.status, 0);
    EXPECT_TRUE(before.out.contains(QStringLiteral("  3     1 2 3 4 5 6 7     正     数字新型    512"))) << before.out.toStdString();
    // Two pagers were bound, so the third column reads 无.
    EXPECT_TRUE(before.out.contains(QStringLiteral(" 12       A1  B2  C3         3             5            无")))
        << before.out.toStdString();

    // Emptied first, so that whatever the later read finds came from the restore. --yes is needed
    // because run() closes standard input and no question could be answered.
    ASSERT_EQ(cli({"host", "init", "--yes"}).status, 0);
    const Ran restored = cli({"restore", file("site.bin"), "--yes"});
    EXPECT_EQ(restored.status, 0) << restored.err.toStdString();
    EXPECT_TRUE(restored.out.contains(QStringLiteral("以下餐桌呼叫器需在每个呼叫器上按服务键重新绑定："))) << restored.out.toStdString();
    EXPECT_TRUE(restored.out.contains(QStringLiteral(" 12       A1  B2  C3"))) << restored.out.toStdString();

    ASSERT_EQ(cli({"read", "host", "-o", file("after.bin")}).status, 0);
    const Ran after = cli({"show", file("after.bin"), "传呼号", "餐桌号", "发射机频率"});
    // The expected text is the earlier one with a single section exchanged: the pattern takes the
    // [餐桌号] heading and everything up to the next "[", and the empty list's text with its blank
    // line goes in. The pagers and the transmitter frequency must match character for character.
    EXPECT_EQ(after.out, QString(before.out).replace(QRegularExpression(QStringLiteral("\\[餐桌号\\]\n[^\\[]*")),
                                                      QStringLiteral("[餐桌号]\n没有餐桌号！\n\n")));
}

// Bytes no host holds given to restore: the items their commands refuse
// are named, status 2, and the host is left as it was (a read shows it
// still erased).
TEST_F(CliProgram, ARestoreOfZerosOrRandomBytesLeavesTheHostAsItWas)
{
    HostProgram host(link);
    const QByteArray random = veluna::test::randomBytes(2048, 5);
    for (const auto &[name, bytes] : {std::pair{"zeros.bin", QByteArray(2048, 0)}, std::pair{"random.bin", random}}) {
        veluna::test::putFile(file(name), bytes);
        const Ran restored = cli({"restore", file(name), "--yes"});
        EXPECT_EQ(restored.status, 2) << name;
        EXPECT_TRUE(restored.err.startsWith(QStringLiteral("以下 "))) << restored.err.toStdString();
        EXPECT_EQ(restored.out, "") << name;
    }
    // One read after both attempts is enough, since a byte written by either would no longer be
    // FF.
    ASSERT_EQ(cli({"read", "host", "-o", file("after.bin")}).status, 0);
    EXPECT_EQ(veluna::test::fileContents(file("after.bin")), QByteArray(2048, '\xFF')) << "nothing was written";
}

TEST_F(CliProgram, AWrittenPagerIsShownByAFreshRead)
{
    HostProgram host(link);
    const Ran written = cli({"pager", "set", "40", "7654321", "--model", "英文", "--rate", "2400", "--tone", "音调4"});
    ASSERT_EQ(written.status, 0) << written.err.toStdString();
    EXPECT_EQ(written.out, "设置传呼号成功！\n");
    ASSERT_EQ(cli({"read", "host", "-o", file("host.bin")}).status, 0);
    const Ran shown = cli({"show", file("host.bin"), "传呼号"});
    // No polarity was given, so 反 here is the command's default; the other columns are the values
    // asked for.
    EXPECT_EQ(shown.out, QStringLiteral("传呼号     地址码       极性      机型      速率     音调\n"
                                        " 40     7 6 5 4 3 2 1     反     英文    2400    音调4\n"));
    // The second delete finds the slot empty, which shows that the first one reached the host.
    EXPECT_EQ(cli({"pager", "delete", "40"}).out, "删除传呼号成功！\n");
    EXPECT_EQ(cli({"pager", "delete", "40"}).status, 1); // 无此传呼号！
}

// The pagers go out again as the file brought them in.
TEST_F(CliProgram, FortyPagersImportedFromAGb18030FileComeBackFromAFreshRead)
{
    HostProgram host(link);
    veluna::test::putFile(file("site.csv"), veluna::test::fortyPagers());
    const Ran imported = cli({"pager", "import", file("site.csv"), "--yes"});
    ASSERT_EQ(imported.status, 0) << imported.err.toStdString();
    EXPECT_EQ(imported.out, QStringLiteral("导入传呼机已结束。\n已写入：40 条\n"));
    EXPECT_TRUE(imported.err.contains(QStringLiteral("将把文件中的 40 个传呼机写入主机："))) << imported.err.toStdString();

    ASSERT_EQ(cli({"read", "host", "-o", file("host.bin")}).status, 0);
    const Ran exported = cli({"show", file("host.bin"), "pagers", "--csv"});
    EXPECT_EQ(exported.status, 0) << exported.err.toStdString();
    // Compared as raw bytes, because the mark at the front could be lost in decoding to a QString.
    EXPECT_EQ(exported.outBytes, "\xEF\xBB\xBF" + veluna::test::fortyPagersText().toUtf8());
}

// Standard output carries the exported file byte for byte: the byte-order
// mark, the CR LF line ends.
TEST_F(CliProgram, ShowCsvWritesTheExportedFileByteForByte)
{
    const std::pair<const char *, const char *> lists[] = {{"pagers", "full-host-pagers.csv"}, {"tables", "full-host-tables.csv"}};
    for (const auto &[list, golden] : lists) {
        SCOPED_TRACE(list);
        // Works on a stored image, so no simulator is started.
        const Ran shown = cli({"show", QStringLiteral(VELUNA_TEST_DATA "/memory/full-host.bin"), list, "--csv"});
        EXPECT_EQ(shown.status, 0) << shown.err.toStdString();
        EXPECT_EQ(shown.outBytes, veluna::test::fileContents(QStringLiteral(VELUNA_TEST_DATA "/sitelists/") + golden));
    }
}

// An installer's two edits since the saved image, and nothing else, are
// what the comparison with the host names.
TEST_F(CliProgram, DiffOfTheSavedImageAndTheHostNamesTheTwoEdits)
{
    HostProgram host(link, {"--load", QStringLiteral(VELUNA_TEST_DATA "/memory/full-host.bin")});
    ASSERT_EQ(cli({"read", "host", "-o", file("saved.bin")}).status, 0);
    // The tone is given so that it stays as the image has it: the default tone would add a second
    // change to the pager's line, where only the address is expected.
    ASSERT_EQ(cli({"pager", "set", "3", "1234567", "--tone", "音调3"}).status, 0);
    ASSERT_EQ(cli({"table", "delete", "3701"}).status, 0);

    const Ran diff = cli({"diff", file("saved.bin"), "host"});
    // Status 1 here means that differences were found, not that the command failed.
    EXPECT_EQ(diff.status, 1) << diff.err.toStdString();
    EXPECT_EQ(diff.out, QStringLiteral("对比：%1 → 读取的主机内容\n"
                                       "[传呼号]\n传呼号 3：地址码 4197530 → 1234567\n"
                                       "[餐桌号]\n餐桌号 3701（特征码 74 C9 2C）：删除（对应传呼号1 90，对应传呼号2 161，对应传呼号3 22）\n")
                            .arg(file("saved.bin")));
    // The comparison has standard output to itself, so the message that "read host" prints there
    // goes to standard error.
    EXPECT_EQ(diff.err, "读取主机内容成功！\n");
}

TEST_F(CliProgram, ASilentHostGivesStatusOneAfterTheWholeWaitAndNoImage)
{
    HostProgram host(link, {"--fault", "silent"});
    const Ran pager = cli({"pager", "set", "3", "1234567"});
    EXPECT_EQ(pager.status, 1);
    EXPECT_EQ(pager.out, "超时没有返回数据!!\n");
    // Only a lower bound: giving up early would fail here, while a wait that never ended would run
    // into the guard and give status -1.
    EXPECT_GE(pager.elapsedMs, 3 * kSecondMs);

    const Ran read = cli({"read", "host", "-o", file("never.bin")});
    EXPECT_EQ(read.status, 1);
    EXPECT_EQ(read.out, "通讯失败！请检查连线！\n");
    EXPECT_FALSE(QFile::exists(file("never.bin")));
}

TEST_F(CliProgram, AMissingPortGivesStatusThreeWithTheSystemsReason)
{
    const Ran ran = cli({"pager", "delete", "1"}, file("no-such-device"));
    EXPECT_EQ(ran.status, 3);
    EXPECT_EQ(ran.out, "");
    EXPECT_TRUE(ran.err.contains(QStringLiteral("No such file or directory"))) << ran.err.toStdString();
    // No simulator runs in this test, so link leads nowhere either; here the missing path comes
    // from --port instead of VELUNA_COM1.
    const Ran byPath = cli({"--port", file("gone"), "read", "host", "-o", file("x.bin")});
    EXPECT_EQ(byPath.status, 3);
}

// A write that fails ends the program with status 1 and the reason, never
// by a signal (SIGPIPE, SIGXFSZ); an old image stays whole.
TEST_F(CliProgram, AResultThatCannotBeWrittenIsStatusOneWithTheReason)
{
    HostProgram host(link);
    // Set by hand, as the loop calls program.run() directly and not cli().
    program.com1 = link;
    struct Case {
        const char *what;
        CliProcess::Output output;
        std::optional<rlim_t> fileSizeLimit;
        QStringList arguments;
        const char *reason;
    };
    // The limit of 1024 bytes is half of the 2048-byte image, so the write has to fail partway.
    // Deleting an absent pager gives status 1 as well, so in the first case it is the reason that
    // tells the failed write apart.
    const Case cases[] = {
        {"| true", CliProcess::Output::ClosedPipe, std::nullopt, {"pager", "delete", "2"}, "无法写入标准输出"},
        {">/dev/full", CliProcess::Output::Full, std::nullopt, {"--version"}, "无法写入标准输出"},
        {"ulimit -f 1", CliProcess::Output::Read, 1024, {"read", "host", "-o", file("site.bin")}, "File too large"},
    };
    // A filler unlike the erased host's FF, so that even a partial overwrite would show.
    const QByteArray old(2048, '\x5A');
    veluna::test::putFile(file("site.bin"), old);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Both are assigned on every pass, so no case inherits the output or limit of the one
        // before.
        program.output = c.output;
        program.fileSizeLimit = c.fileSizeLimit;
        const Ran ran = program.run(c.arguments);
        EXPECT_EQ(ran.status, 1) << "-1: ended by a signal";
        EXPECT_TRUE(ran.err.contains(QString::fromUtf8(c.reason))) << ran.err.toStdString();
    }
    EXPECT_EQ(veluna::test::fileContents(file("site.bin")), old);
    // Hidden files are listed too, so a temporary file left under a name such as ".site.bin.tmp"
    // would be caught.
    EXPECT_EQ(QDir(program.file("")).entryList({"*site.bin*"}, QDir::Files | QDir::Hidden), QStringList{"site.bin"})
        << "nothing left beside";
}

} // namespace
