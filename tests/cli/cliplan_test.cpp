// veluna-cli plan against the veluna-hostsim program over a pseudo-terminal,
// as an installer's day runs it: a plan exported, edited and applied (the
// read, exactly the writes that differ, one key press for the new table),
// --no-walk, --prune and --check; an unchanged host written nothing, also
// after LibreOffice has opened and saved the plan; a bad plan or a
// missing terminal refused before the port, the JSON saying why.
#include "cliatterminal.h"
#include "cliprocess.h"
#include "hostprogram.h"

#include "fixtures/memoryfixtures.h"
#include "support/planworkbook.h"
#include "support/qtprinters.h"
#include "support/testfiles.h"

#include "common/memorymap.h"
#include "core/plan/planexport.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QUrl>
#include <gtest/gtest.h>

namespace veluna::test {
namespace {

using namespace memmap;

// Bounds the single wait in savedByCalc, in milliseconds; running past it fails the test instead
// of hanging the suite.
constexpr int kCalcTimeoutMs = 120'000;

// What heard() should give for one full read of the host: command 13 once per block. The tests
// join write commands to it with +, so comparing checks order and count as well as content.
// heard() gives what came since the last call to it, so each expectation covers one stretch of a
// test.
QList<int> hostRead()
{
    // The parentheses matter: they give kHostBlocks copies of 13, where braces would give a list
    // of two numbers.
    return QList<int>(kHostBlocks, 13);
}

// Pagers 1 to 40 of a fixture, table 12 bound (0A FF 00) to pagers 3 and
// 5, the transmitter at 450.0125 MHz.
QByteArray siteHost()
{
    QByteArray image = readMemoryFixture(pagerImage(1));
    const int at = host::tableRecord(0);
    // The code comes first, then the table number with its high byte first (0, 12 is table 12),
    // then pagers 3 and 5. The casts are needed because 0xFF does not fit a signed char, and
    // braces refuse a narrowing constant.
    const char record[host::kTableRecordSize] = {0x0A, char(0xFF), 0x00, 0, 12, 3, 5, char(0xFF)};
    // The length is given because the record holds zero bytes; built as a C string it would end
    // after 0A FF. Replacing as many bytes as are put in keeps every later offset where it was.
    image.replace(at, host::kTableRecordSize, QByteArray(record, host::kTableRecordSize));
    image[host::kTableCount] = 1;
    // High byte first, in units of 100 Hz: 0x44AA9D is 4500125, which is 450.0125 MHz. The fourth
    // byte marks the frequency as set.
    const char frequency[] = {0x44, char(0xAA), char(0x9D), host::kTxIsSet};
    image.replace(host::kTxFrequency, 4, QByteArray(frequency, 4));
    return image;
}

// Builds the plan's sheets in the test's own process with exportPlan, so a test can edit cells and
// write its own workbook without first running the program.
PlanSheets sheetsOf(const QByteArray &image)
{
    MemoryImages::Image host{};
    // std::copy checks no bounds: the image must not be longer than MemoryImages::Image. A shorter
    // one leaves the rest zero, from the braces above.
    std::copy(image.begin(), image.end(), host.begin());
    return plan::exportPlan(host, QStringLiteral("巴黎餐厅")).sheets;
}

// Parses the whole of standard output, so a stray line before or after the JSON fails the test.
// The check is an EXPECT because ASSERT cannot be used in a function returning a value; after a
// failure the caller goes on with an empty object.
QJsonObject jsonOf(const Ran &ran)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(ran.outBytes, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << ran.out.toStdString() << ran.err.toStdString();
    return document.object();
}

// An absent key gives an empty list, just as an empty array does.
QStringList linesOf(const QJsonObject &json, const char *key)
{
    QStringList lines;
    for (const QJsonValue &line : json.value(QLatin1String(key)).toArray())
        lines.append(line.toString());
    return lines;
}

class PlanOnTheHost : public ::testing::Test {
protected:
    // Declared first because the paths below are initialised from its temporary directory.
    // GoogleTest makes a new fixture for each test, so no files or host state pass from one to the
    // next.
    CliProcess program;
    QString link = program.file("com1");
    QString image = program.file("site.bin");
    QString plan = program.file("site.xlsx");

    // Runs before each test body, so the image is in place when a simulator is started with
    // --load. Tests that need another host overwrite the file first.
    void SetUp() override { putFile(image, siteHost()); }
    Ran cli(const QStringList &arguments)
    {
        program.com1 = link;
        return program.run(arguments);
    }
    // The site's plan with pager 3's address edited and table 14 to be bound.
    void putPagerEditAndNewTable()
    {
        // The fixture's pagers run from 1 without a gap, so pager n is rows[n - 1]: rows[2] is
        // pager 3, and column 1 its address.
        PlanSheets sheets = sheetsOf(siteHost());
        sheetOf(sheets, "传呼机").rows[2][1] = "1000003";
        // The empty second cell is the caller's code, not yet known: applying the plan has to
        // learn it from a key press at table 14.
        sheetOf(sheets, "餐桌").rows.push_back({"14", "", "3", "无", "无"});
        putFile(plan, planWorkbook(sheets));
    }
};

// The same site goes from image to workbook and back to the host. Any value that export and apply
// treated differently would show here as a difference or as a write after the read.
TEST_F(PlanOnTheHost, AnUnchangedHostIsReadAndWrittenNothing)
{
    HostProgram simulator(link, program.file("host.log"), {"--load", image, "--key-delay", "0"});
    const Ran exported = cli({"plan", "export", image, "-o", plan, "--name", "巴黎餐厅"});
    ASSERT_EQ(exported.status, 0) << exported.err.toStdString();
    EXPECT_TRUE(simulator.heard().isEmpty()) << "an image's plan needs no port";

    const Ran applied = cli({"plan", "apply", plan, "--yes", "--no-pause", "--json"});
    EXPECT_EQ(applied.status, 0) << applied.err.toStdString();
    EXPECT_EQ(simulator.heard(), hostRead());
    const QJsonObject json = jsonOf(applied);
    EXPECT_EQ(json.value("command").toString(), "plan apply");
    EXPECT_EQ(json.value("site").toString(), "巴黎餐厅");
    EXPECT_FALSE(json.value("changed").toBool());
    EXPECT_TRUE(linesOf(json, "written").isEmpty());
    EXPECT_TRUE(linesOf(json, "differences").isEmpty());

    const Ran diff = cli({"plan", "diff", plan});
    EXPECT_EQ(diff.status, 0);
    EXPECT_EQ(diff.out, "站点方案“巴黎餐厅”与主机相同\n");
    // One more read and no more: the earlier call to heard() already took the commands of the
    // apply.
    EXPECT_EQ(simulator.heard(), hostRead());
}

// Two pager edits, a new table and a setting: the read, exactly those
// three writes and one key press, the read back; then the host is as
// planned and its plan holds the new table's code.
TEST_F(PlanOnTheHost, AnEditedPlanWritesExactlyItsEditsAndWalksItsNewTable)
{
    HostProgram simulator(link, program.file("host.log"), {"--load", image, "--key-delay", "0"});
    PlanSheets sheets = sheetsOf(siteHost());
    sheetOf(sheets, "传呼机").rows[2][1] = "1000003";
    // Column 5 of the pager sheet is the tone, here that of pager 5.
    sheetOf(sheets, "传呼机").rows[4][5] = "音调3";
    sheetOf(sheets, "餐桌").rows.push_back({"14", "", "3", "无", "无"});
    sheetOf(sheets, "设置").rows[0][1] = "433.925MHz";
    putFile(plan, planWorkbook(sheets));

    const Ran diff = cli({"plan", "diff", plan, "--json"});
    EXPECT_EQ(diff.status, 1);
    const QJsonObject differs = jsonOf(diff);
    EXPECT_TRUE(differs.value("changed").toBool());
    EXPECT_EQ(linesOf(differs, "differences").size(), 4) << linesOf(differs, "differences").join('\n').toStdString();
    // Of the four differences (pagers 3 and 5, table 14, the frequency) only the table is left
    // over, since a diff can't wait for its key press.
    EXPECT_EQ(linesOf(differs, "left").size(), 1);
    EXPECT_EQ(simulator.heard(), hostRead());

    const Ran applied = cli({"plan", "apply", plan, "--yes", "--no-pause", "--check", "--json"});
    EXPECT_EQ(applied.status, 0) << applied.err.toStdString();
    // The read, the two pagers (1, 1), the transmitter (11), the binding of table 14 (3), then the
    // read that --check adds. The binding comes last, once the other writes are done.
    EXPECT_EQ(simulator.heard(), hostRead() + QList<int>({1, 1, 11, 3}) + hostRead());
    const QJsonObject json = jsonOf(applied);
    EXPECT_TRUE(json.value("changed").toBool());
    EXPECT_EQ(linesOf(json, "written").size(), 4) << linesOf(json, "written").join('\n').toStdString();
    EXPECT_TRUE(linesOf(json, "failed").isEmpty());
    EXPECT_TRUE(linesOf(json, "left").isEmpty());

    EXPECT_EQ(cli({"plan", "diff", plan}).status, 0);
    // The applied plan still has an empty code for table 14; a plan exported from the host now
    // carries the code that was bound, and must match the host too.
    const Ran record = cli({"plan", "export", "host", "-o", program.file("built.xlsx")});
    ASSERT_EQ(record.status, 0) << record.err.toStdString();
    const Ran shown = cli({"plan", "diff", program.file("built.xlsx"), "--json"});
    EXPECT_EQ(shown.status, 0) << "the site as built: every binding with its code";
}

// A row whose code the plan names, bound by another caller: the host is
// not as planned, as the next diff would say.
TEST_F(PlanOnTheHost, ARowBoundByAnotherCallerIsNotAsPlanned)
{
    // --caller-code sets the code the simulated caller sends, here 0C 00 00, while the plan below
    // asks for 0B FF 00.
    HostProgram simulator(link, program.file("host.log"), {"--load", image, "--key-delay", "0", "--caller-code", "0C0000"});
    PlanSheets sheets = sheetsOf(siteHost());
    sheetOf(sheets, "餐桌").rows.push_back({"14", "0B FF 00", "3", "无", "无"});
    putFile(plan, planWorkbook(sheets));

    const Ran applied = cli({"plan", "apply", plan, "--yes", "--no-pause", "--json"});
    EXPECT_EQ(applied.status, 1) << applied.err.toStdString();
    EXPECT_EQ(linesOf(jsonOf(applied), "left").size(), 1) << applied.out.toStdString();
    EXPECT_EQ(cli({"plan", "diff", plan}).status, 1);
}

// With --no-walk the pager edit is still written, but no binding (3) is sent. The table is
// reported under "left", and that alone turns the status to 1.
TEST_F(PlanOnTheHost, NoWalkLeavesTheNewTableAndSaysSo)
{
    HostProgram simulator(link, program.file("host.log"), {"--load", image, "--key-delay", "0"});
    putPagerEditAndNewTable();

    const Ran applied = cli({"plan", "apply", plan, "--yes", "--no-walk", "--json"});
    EXPECT_EQ(applied.status, 1) << "a row left is not as planned";
    EXPECT_EQ(simulator.heard(), hostRead() + QList<int>({1}));
    const QJsonObject json = jsonOf(applied);
    EXPECT_TRUE(json.value("changed").toBool());
    const QStringList left = linesOf(json, "left");
    // An ASSERT, because left[0] below must not be reached with an empty list.
    ASSERT_EQ(left.size(), 1);
    EXPECT_TRUE(left[0].contains("餐桌号 14")) << left[0].toStdString();
}

// Entries that only the host holds are listed as differences but do not make an apply fail; they
// are deleted only with --prune. The first apply writes nothing, so the second starts from the
// same host.
TEST_F(PlanOnTheHost, PruneDeletesWhatThePlanDoesNotHold)
{
    HostProgram simulator(link, program.file("host.log"), {"--load", image, "--key-delay", "0"});
    PlanSheets sheets = sheetsOf(siteHost());
    sheetOf(sheets, "传呼机").rows.pop_back(); // pager 40
    sheetOf(sheets, "餐桌").rows.clear();       // table 12
    putFile(plan, planWorkbook(sheets));

    const Ran kept = cli({"plan", "apply", plan, "--yes", "--no-pause", "--json"});
    EXPECT_EQ(kept.status, 0) << kept.err.toStdString();
    EXPECT_EQ(simulator.heard(), hostRead()) << "without --prune the host keeps its own";
    EXPECT_EQ(linesOf(jsonOf(kept), "differences").size(), 2);

    const Ran pruned = cli({"plan", "apply", plan, "--yes", "--no-pause", "--prune", "--check", "--json"});
    EXPECT_EQ(pruned.status, 0) << pruned.err.toStdString();
    // Command 4 deletes pager 40 and command 7 the binding of table 12, between the first read and
    // the one for --check.
    EXPECT_EQ(simulator.heard(), hostRead() + QList<int>({4, 7}) + hostRead());
    EXPECT_EQ(linesOf(jsonOf(pruned), "written").size(), 2);
}

// Refusals that need no port come before it: nothing heard, status 2, the
// JSON saying why.
TEST_F(PlanOnTheHost, ABadPlanOrNoTerminalIsRefusedBeforeThePort)
{
    HostProgram simulator(link, program.file("host.log"), {"--load", image});
    PlanSheets sheets = sheetsOf(siteHost());
    sheetOf(sheets, "传呼机").rows[2][1] = "12345678";
    const QString bad = program.file("bad.xlsx");
    putFile(bad, planWorkbook(sheets));
    // A good plan, so that the case without --yes can be refused only for want of a terminal to
    // answer at.
    putFile(plan, planWorkbook(sheetsOf(siteHost())));
    struct Case {
        QStringList arguments;
        std::string says;
    } cases[] = {
        {{"plan", "apply", bad, "--yes", "--json"}, "有 1 个问题"},
        {{"plan", "diff", bad, "--json"}, "有 1 个问题"},
        {{"--lang", "en", "plan", "diff", bad, "--json"}, "Problems in the site plan " + bad.toStdString() + ": 1;"},
        {{"plan", "apply", plan, "--json"}, "没有可回答的终端"},
        {{"plan", "apply", plan, "--json", "--no-such-flag"}, "--no-such-flag"}, // usage, the JSON still there
    };
    for (const Case &refusal : cases) {
        const Ran ran = cli(refusal.arguments);
        EXPECT_EQ(ran.status, 2) << refusal.arguments.join(' ').toStdString();
        const QJsonObject json = jsonOf(ran);
        // The JSON repeats the exit status, so a script reading only the output learns of the
        // refusal.
        EXPECT_EQ(json.value("status").toInt(), 2);
        EXPECT_TRUE(json.value("message").toString().contains(QString::fromStdString(refusal.says)))
            << json.value("message").toString().toStdString();
    }
    EXPECT_TRUE(simulator.heard().isEmpty());
    const Ran named = cli({"plan", "diff", bad});
    EXPECT_TRUE(named.err.contains("传呼机，第 4 行")) << named.err.toStdString();
}

// At a terminal: the question names what would change; No writes
// nothing, Yes writes the pager and waits for Enter at the new table.
TEST_F(PlanOnTheHost, AnInstallerAtATerminalIsAskedAndPressesEnterAtTheNewTable)
{
    HostProgram simulator(link, program.file("host.log"), {"--load", image, "--key-delay", "0"});
    putPagerEditAndNewTable();
    // Both answers go to the same simulator, and No has to come first: it leaves the host
    // unchanged, so the second round is asked the same question. After Yes there would be nothing
    // left to ask.
    for (const char *answer : {"n\n", "y\n"}) {
        SCOPED_TRACE(answer);
        CliAtATerminal apply;
        apply.start(link, {"plan", "apply", plan}, true);
        ASSERT_TRUE(apply.heard("确定(y) / 取消(n)? ")) << apply.err.toStdString();
        EXPECT_TRUE(apply.err.contains("传呼号 3：地址码 1358022 → 1000003")) << apply.err.toStdString();
        EXPECT_TRUE(apply.err.contains("餐桌号 14（待绑定）：新增")) << apply.err.toStdString();
        apply.type(answer);
        if (answer[0] == 'n') {
            EXPECT_EQ(apply.finish().first, 2);
            EXPECT_EQ(simulator.heard(), hostRead()) << "answered No: the read, and nothing written";
            continue;
        }
        ASSERT_TRUE(apply.heard("请到餐桌 14，按回车后按呼叫器的服务键")) << apply.err.toStdString();
        // The pager is already written while the program waits for Enter; no binding has been sent
        // yet.
        EXPECT_EQ(simulator.heard(), hostRead() + QList<int>({1}));
        apply.type("\n");
        const auto [status, out] = apply.finish();
        EXPECT_EQ(status, 0) << apply.err.toStdString();
        // Only the binding, as the read and the pager write were taken by the call before.
        EXPECT_EQ(simulator.heard(), QList<int>({3}));
        EXPECT_TRUE(QString::fromUtf8(out).startsWith("站点方案已应用：已写入 1 条，已绑定 1 个餐桌呼叫器")) << out.toStdString();
    }
}

// The plan is the site's data: written in either interface language, it
// reads the same in the other.
TEST_F(PlanOnTheHost, APlanReadsTheSameInEitherLanguage)
{
    for (const char *fixture : {"voice-03", "voice-10", "full-host"}) {
        putFile(image, readMemoryFixture(QString::fromUtf8(fixture)));
        for (const auto &[written, read] : {std::pair{"en", "zh"}, std::pair{"zh", "en"}}) {
            SCOPED_TRACE(std::string(fixture) + " written " + written + ", read " + read);
            ASSERT_EQ(cli({"--lang", written, "plan", "export", image, "-o", plan}).status, 0);
            // Compared with the image file rather than a host, so this test needs no simulator.
            // The name or value that depended on the language would make the status 1.
            const Ran diff = cli({"--lang", read, "plan", "diff", plan, image});
            EXPECT_EQ(diff.status, 0) << diff.out.toStdString() << diff.err.toStdString();
        }
    }
}

// What LibreOffice Calc makes of the file when it opens and saves it.
QString savedByCalc(const QString &soffice, const QString &file, const QString &folder)
{
    QProcess calc;
    calc.setProcessChannelMode(QProcess::MergedChannels);
    // A profile of its own keeps the run apart from the user's settings and from a LibreOffice
    // already open, which would otherwise take over the request.
    calc.start(soffice, {
        QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(folder + QStringLiteral("/profile")).toString(),
        QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--convert-to"), QStringLiteral("xlsx"),
        QStringLiteral("--outdir"), folder + QStringLiteral("/saved"), file,
    });
    if (!calc.waitForFinished(kCalcTimeoutMs)) {
        calc.kill();
        // Waits for the killed process to end, so that the QProcess is not destroyed while it
        // still runs.
        calc.waitForFinished();
        ADD_FAILURE() << "LibreOffice did not finish within " << kCalcTimeoutMs / 1000 << " s";
        return {};
    }
    // The converter keeps the base name, so site.xlsx becomes saved/site.xlsx; the separate folder
    // keeps it from replacing the original.
    const QString saved = folder + QStringLiteral("/saved/") + QFileInfo(file).fileName();
    EXPECT_TRUE(QFile::exists(saved)) << calc.readAll().toStdString();
    return saved;
}

// Calc writes the workbook anew in its own way, so this checks that the reader depends on the
// cells' values and not on how the exporter laid out the file. Without soffice the test is
// skipped, not failed.
TEST_F(PlanOnTheHost, APlanSavedByLibreOfficeAppliesWithNothingWritten)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed; scripts/setup.sh installs it";
    putFile(image, readMemoryFixture(kFullHost)); // every kind of value, 228 bindings
    HostProgram simulator(link, program.file("host.log"), {"--load", image});
    ASSERT_EQ(cli({"plan", "export", image, "-o", plan}).status, 0);
    const QString folder = program.file("calc");
    QDir().mkpath(folder);
    const QString saved = savedByCalc(soffice, plan, folder);
    ASSERT_FALSE(saved.isEmpty());

    const Ran applied = cli({"plan", "apply", saved, "--yes", "--no-pause", "--json"});
    EXPECT_EQ(applied.status, 0) << applied.out.toStdString() << applied.err.toStdString();
    // One read and nothing after it: all values, the 228 bindings among them, came back from Calc
    // equal to the host's.
    EXPECT_EQ(simulator.heard(), hostRead());
    EXPECT_TRUE(linesOf(jsonOf(applied), "differences").isEmpty()) << applied.out.toStdString();
}

} // namespace
} // namespace veluna::test
