// `veluna-cli show FILE ITEM` gives the lines the read window shows for the
// same file and item: one table over every memory-image fixture and every
// item of the window's list.
#include "clirun.h"

#include "fixtures/memoryfixtures.h"
#include "support/onefiledialogs.h"
#include "support/qtprinters.h"
#include "support/toolparts.h"

#include "windows/widgets/commandroad.h"
#include "windows/widgets/listcombo.h"
#include "core/images/typeddisplay.h"
#include "core/lists/sitelistfile.h"
#include "support/testfiles.h"
#include "windows/read/filedialogs.h"
#include "windows/read/form3.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace veluna::test {
namespace {

// What the read window shows after 显示 of `item`: the heading over a
// filled text box, the box's lines, and the words of the box after it.
QString windowLines(form3 &window, RecordingBoxes &boxes, int item)
{
    // Boxes recorded while the file was opened or for an earlier item go first; left in place,
    // their words would be joined to this item's lines below.
    boxes.clear();
    window.Combo1->setCurrentIndex(item);
    QTest::mouseClick(window.Command5, Qt::LeftButton);
    QStringList lines;
    QString text = window.Text1->toPlainText();
    // With an empty text box neither the headings nor the text are taken, and the result is the
    // words of the boxes alone.
    if (!text.isEmpty()) {
        for (const QLabel *heading : {window.Label3, window.Label4})
            if (heading->isVisible())
                lines.append(heading->text());
        // One closing line break comes off because the return adds one after the joined lines: a
        // text of "a\nb\n" and one of "a\nb" both end as "a\nb\n".
        if (text.endsWith(QLatin1Char('\n')))
            text.chop(1);
        lines.append(text);
    }
    for (const ShownBox &box : boxes.shown)
        lines.append(box.text);
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

TEST(CliShow, EveryItemOfEveryFixtureShowsTheReadWindowsLines)
{
    const QStringList fixtures = QDir(memoryFixtureDir()).entryList({QStringLiteral("*.bin")}, QDir::Files);
    // The loop below checks nothing when the listing is empty, so a wrong directory or missing
    // fixtures must stop the test here instead of letting it pass.
    ASSERT_GE(fixtures.size(), 20);
    // The position in this list picks the item in Combo1 and the name at that position goes to the
    // program, so the list and the combo must keep the same order.
    const QStringList items = display::itemNames();
    for (const QString &fixture : fixtures) {
        const QString path = QDir(memoryFixtureDir()).filePath(fixture);
        // A new tool, road and window for each fixture, so that no text or box of the previous
        // image can reach the comparison. The tool is declared first because the road and the
        // window are built on its parts and must be destroyed before it.
        ScriptedTool tool;
        CommandRoad road{tool.link, tool.boxes, [] {}};
        form3 window(road, tool.images);
        OneFile dialogs;
        dialogs.path = path;
        window.setFileDialogs(dialogs);
        window.show();
        // windowLines takes a heading only if isVisible() says so, and that is false for a label
        // whose window is not shown; without this wait and the show before it the headings could
        // be missing.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(window.Command7, Qt::LeftButton);
        for (int item = 0; item < items.size(); ++item) {
            SCOPED_TRACE((fixture + QLatin1Char(' ') + items[item]).toStdString());
            CliOnScriptedLine cli;
            const CliRun shown = cli.run({"show", path.toStdString(), items[item].toStdString()});
            EXPECT_EQ(shown.status, 0) << shown.err;
            EXPECT_EQ(QString::fromStdString(shown.out), windowLines(window, tool.boxes, item));
        }
        // The listing: the byte heading over the window's lines.
        SCOPED_TRACE(fixture.toStdString() + " hex");
        // The listing comes after the item loop because it uses the same Text1 as the items;
        // clicked earlier, its text would be replaced by the next item's.
        QTest::mouseClick(window.Command4, Qt::LeftButton);
        CliOnScriptedLine cli;
        const CliRun listed = cli.run({"hex", path.toStdString()});
        EXPECT_EQ(listed.status, 0);
        const QString listing = QString::fromStdString(listed.out);
        // The listing is split at its first line break: "H\na\nb\n" gives "H", compared with
        // Label2 without outer blanks, and "a\nb\n", compared exactly with Text1 plus one line
        // break.
        EXPECT_EQ(listing.section(QLatin1Char('\n'), 0, 0).trimmed(), window.Label2->text().trimmed());
        EXPECT_EQ(listing.section(QLatin1Char('\n'), 1), window.Text1->toPlainText() + QLatin1Char('\n'));
    }
}

// Without items, every item the file's image holds, each under its name.
TEST(CliShow, AllItemsAreTheOnesTheImageHolds)
{
    // Collects the names from the lines in square brackets: "[传呼号]" has five characters, and the
    // three from position 1 are the name. The exit status is not looked at here; a run that
    // printed nothing gives an empty list, which fails the comparisons below.
    const auto namesShown = [](const QString &fixture) {
        CliOnScriptedLine cli;
        const CliRun shown = cli.run({"show", QDir(memoryFixtureDir()).filePath(fixture + ".bin").toStdString()});
        QStringList names;
        for (const QString &line : QString::fromStdString(shown.out).split(QLatin1Char('\n')))
            if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')))
                names.append(line.mid(1, line.size() - 2));
        return names;
    };
    QStringList hostItems = display::itemNames();
    // The full host image is expected to show each item of the window's list but this one, in the
    // list's order, since the comparison is of ordered lists.
    hostItems.removeAll(QStringLiteral("接收机频率"));
    EXPECT_EQ(namesShown(kFullHost), hostItems);
    EXPECT_EQ(namesShown(kErasedReceiver), QStringList({"接收机号", "接收机频率"}));
}

TEST(CliShow, AFileThatIsNoImageIsRefusedWithTheWindowsWords)
{
    CliOnScriptedLine cli;
    const CliRun shown = cli.run({"show", "/nonexistent/host.bin"});
    EXPECT_EQ(shown.status, 2);
    EXPECT_EQ(shown.out, "");
    // rfind with position 0 can match only at the very start, so this asks that the message begins
    // with these two lines and leaves open what follows them.
    EXPECT_EQ(shown.err.rfind("打开文件失败！\n/nonexistent/host.bin\n", 0), 0u) << shown.err;
    // The image itself is one the other tests read, so the refusal comes from the item: 传呼机 is not
    // in the list, whose name for the pagers is 传呼号.
    const CliRun unknown = cli.run({"show", QDir(memoryFixtureDir()).filePath("full-host.bin").toStdString(), "传呼机"});
    EXPECT_EQ(unknown.status, 2);
}

} // namespace
} // namespace veluna::test

namespace veluna::test {
namespace {

// --csv writes what the read window's 导出… writes: the export's golden files.
TEST(CliShow, CsvOfThePagerAndTableListsIsTheReadWindowsExport)
{
    const QDir golden(QStringLiteral(VELUNA_TEST_DATA "/sitelists"));
    const QStringList files = golden.entryList({QStringLiteral("*.csv")}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    for (const QString &file : files) {
        SCOPED_TRACE(file.toStdString());
        // The image's name is the file's name without its last part after a hyphen:
        // full-host-tables.csv gives full-host. A golden file whose name does not end in
        // -tables.csv is taken for a pager list.
        const QString image = file.section(QLatin1Char('-'), 0, -2);
        const bool tables = file.endsWith(QLatin1String("-tables.csv"));
        QFile expected(golden.filePath(file));
        ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
        const QByteArray exported = expected.readAll();
        // The Chinese item name and the English one are both run against the same golden file, so
        // the two spellings have to give the same export.
        for (const char *item : tables ? std::vector{"餐桌号", "tables"} : std::vector{"传呼号", "pagers"}) {
            SCOPED_TRACE(item);
            CliOnScriptedLine cli;
            const CliRun shown = cli.run({"show", QDir(memoryFixtureDir()).filePath(image + ".bin").toStdString(), item, "--csv"});
            EXPECT_EQ(shown.status, 0) << shown.err;
            // Bytes are compared, not decoded text, so a change of the byte order mark or of the
            // line ends fails as well as a changed field.
            EXPECT_EQ(QByteArray::fromStdString(shown.out), exported);
        }
    }
    CliOnScriptedLine cli;
    const CliRun other = cli.run({"show", QDir(memoryFixtureDir()).filePath("full-host.bin").toStdString(), "发射机频率", "--csv"});
    EXPECT_EQ(other.status, 2);
    EXPECT_NE(other.err.find("两项可以导出"), std::string::npos) << other.err;
}

// --xlsx OUT writes the same list as a workbook, whatever OUT's name, and
// nothing on standard output; a file it cannot write is its export's failure.
TEST(CliShow, XlsxWritesTheListAsAWorkbook)
{
    QTemporaryDir dir;
    const std::string image = QDir(memoryFixtureDir()).filePath(kFullHost + ".bin").toStdString();
    const std::pair<const char *, sitelist::SheetNames> lists[] = {{"pagers", sitelist::kPagerSheet}, {"餐桌号", sitelist::kTableSheet}};
    for (const auto &[item, sheet] : lists) {
        SCOPED_TRACE(item);
        CliOnScriptedLine cli;
        const QString out = dir.filePath(QString::fromUtf8(item) + QStringLiteral(".list"));
        const CliRun written = cli.run({"show", image, item, "--xlsx", out.toStdString()});
        EXPECT_EQ(written.status, 0) << written.err;
        EXPECT_EQ(written.out, "");
        // The workbook is read back into rows and set against the rows of the --csv output, so the
        // test depends on the fields of the list and not on the bytes of the workbook file.
        const sitelist::WorkbookRows read = sitelist::workbookRows(fileContents(out), sheet);
        ASSERT_FALSE(read.problem);
        const CliRun csv = cli.run({"show", image, item, "--csv"});
        const sitelist::CsvRows csvRows = sitelist::csvRows(sitelist::decodeText(QByteArray::fromStdString(csv.out)).text);
        // An assertion that stops the test, because the loop below uses one index for both lists
        // and would run past the end of a shorter one.
        ASSERT_EQ(read.rows.rows.size(), csvRows.rows.size());
        for (std::size_t i = 0; i < csvRows.rows.size(); ++i)
            EXPECT_EQ(read.rows.rows[i].fields, csvRows.rows[i].fields);
    }
    CliOnScriptedLine cli;
    // The directory "no" does not exist under the temporary one, so the output file cannot be
    // created although image and item are good.
    const CliRun failed = cli.run({"show", image, "pagers", "--xlsx", dir.filePath(QStringLiteral("no/such.xlsx")).toStdString()});
    EXPECT_EQ(failed.status, 2);
    EXPECT_EQ(failed.err.rfind("导出失败！\n", 0), 0u) << failed.err;
    EXPECT_EQ(cli.run({"show", image, "pagers", "--xlsx", "a.xlsx", "--csv"}).status, 2);
    EXPECT_EQ(cli.run({"show", image, "发射机频率", "--xlsx", dir.filePath(QStringLiteral("x.xlsx")).toStdString()}).status, 2);
    // The status alone would not show whether the refused item had already left a file behind; the
    // item has to be turned down before the output is created.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("x.xlsx"))));
}

// The lists' English names name their items for the text and --json too.
TEST(CliShow, PagersAndTablesNameTheTwoListItems)
{
    const std::string image = QDir(memoryFixtureDir()).filePath(kFullHost + ".bin").toStdString();
    const std::pair<const char *, const char *> names[] = {{"pagers", "传呼号"}, {"tables", "餐桌号"}};
    for (const auto &[english, item] : names)
        for (const std::vector<std::string> &form : {std::vector<std::string>{}, {"--json"}}) {
            SCOPED_TRACE(std::string(english) + " " + joined(form));
            CliOnScriptedLine cli;
            std::vector<std::string> byName{"show", image, english}, byItem{"show", image, item};
            byName.insert(byName.end(), form.begin(), form.end());
            byItem.insert(byItem.end(), form.begin(), form.end());
            const CliRun named = cli.run(byName);
            EXPECT_EQ(named.status, 0) << named.err;
            // Two runs that both printed nothing would compare equal below, so the first is
            // required to have succeeded with some output.
            EXPECT_FALSE(named.out.empty());
            EXPECT_EQ(named.out, cli.run(byItem).out);
        }
    CliOnScriptedLine cli;
    const CliRun unknown = cli.run({"show", image, "callers"});
    EXPECT_EQ(unknown.status, 2);
    // The text sought spans the end of the item names and the two English ones, which shows that
    // the message lists both kinds, the English names last.
    EXPECT_NE(unknown.err.find("手持呼叫器提示语 pagers tables"), std::string::npos) << unknown.err;
}

} // namespace
} // namespace veluna::test
