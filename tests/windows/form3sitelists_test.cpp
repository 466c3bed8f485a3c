// The read window's site lists: a site's pagers imported from a CSV file or
// a workbook and written to a host modelled at the other end of a scripted
// line, and the host image's pager and table-caller lists exported to either.
#include "readwindowtool.h"

#include "support/qtprinters.h"
#include "support/readwindowsize.h"
#include "support/testfiles.h"

#include "windows/widgets/listcombo.h"
#include "core/lists/sitelistexport.h"
#include "core/lists/sitelistfile.h"
#include "core/lists/xlsxrows.h"

#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QStringEncoder>
#include <gtest/gtest.h>

namespace veluna::test {
namespace {

using namespace memmap;

// GB18030 has no value in QStringConverter::Encoding, so the encoder is looked up by its name.
// Tests that use this feed the import a non-UTF-8 file, while others write toUtf8(), so both
// encodings go through the same import.
QByteArray gb18030(const QString &text)
{
    QStringEncoder encoder("GB18030");
    return encoder.encode(text);
}

// The address the file gives pager n: seven digits.
QString addressOf(int pager)
{
    // Pager 3 gives 3 * 97531 = 292593, padded to "0292593"; those digits turn up one per byte in
    // the payload expected for pager 3. For pagers 1 to 40 the product stays below 10000000, so
    // the modulo changes nothing and no two pagers share an address.
    return QStringLiteral("%1").arg(pager * 97531 % 10000000, 7, 10, QLatin1Char('0'));
}

// A site's list: the pagers given, each with a model, polarity, rate and tone.
QString siteList(const QList<int> &pagers)
{
    const char *models[] = {"数字标准", "数字新型", "中文字符", "英文"};
    const char *rates[] = {"512", "1200", "2400"};
    QString text = QStringLiteral("传呼号,地址码,机型,极性,速率,音调\r\n");
    for (int n : pagers)
        text += QStringLiteral("%1,%2,%3,%4,%5,音调%6\r\n")
                    .arg(n)
                    .arg(addressOf(n), QString::fromUtf8(models[n % 4]), n % 2 ? QStringLiteral("正") : QStringLiteral("反"),
                         QString::fromUtf8(rates[n % 3]))
                    .arg(n % 4 + 1);
    return text;
}

// Counts from 1 and includes `last`; a `last` below 1 gives an empty list.
QList<int> pagersUpTo(int last)
{
    QList<int> pagers;
    for (int n = 1; n <= last; ++n)
        pagers.append(n);
    return pagers;
}

class ImportingPagers : public KeepingReads {
protected:
    // The tests check boxes, requests and the device as soon as this returns, so the file, the
    // confirm answers and the hooks have to be in place before the call.
    void import(const QString &file)
    {
        // The answer must be set before the click, because the file dialog is answered while the
        // click is being handled.
        dialogs.answer = file;
        click(window->Command9);
    }
    // One entry per request in sending order, so for a list starting at pager 1 the entry at index
    // n - 1 belongs to pager n.
    QStringList progressTexts;
    void watchProgress()
    {
        // Looks the dialog up afresh on each request, since it exists only while the import runs.
        // A failing ASSERT_TRUE leaves just this lambda: the import goes on, and the missing entry
        // shows in the count of progressTexts.
        onEachRequest = [this] {
            auto *progress = window->findChild<QProgressDialog *>("restoreProgress");
            ASSERT_TRUE(progress && progress->isVisible());
            progressTexts.append(progress->windowTitle() + ": " + progress->labelText());
        };
    }
};

TEST_F(ImportingPagers, AGoodFileIsConfirmedThenWrittenPagerByPager)
{
    device.host[host::pagerRecord(40) + pagerrec::kKind] = 'U'; // a pager the file leaves alone
    // A copy of record 40 up to and including its last byte, hence the + 1. It is taken after the
    // kind byte is set and before the import, for comparison at the end.
    const QByteArray kept = device.host.mid(host::pagerRecord(40), pagerrec::kDigit7Tone + 1);
    putFile(path("site.csv"), gb18030(siteList(pagersUpTo(39))));
    watchProgress();
    import(path("site.csv"));

    // No confirm answer is scripted here and the writing still goes ahead, so an unscripted
    // question counts as accepted. The first box is the question, the second the result.
    ASSERT_EQ(boxes.shown.size(), 2);
    EXPECT_EQ(boxes.shown[0].kind, BoxKind::Question);
    EXPECT_EQ(boxes.shown[0].title, "导入传呼机");
    EXPECT_EQ(boxes.shown[0].text, "文件是传呼机列表。\n将把文件中的 39 个传呼机写入主机：\n传呼机：" + numbersUpTo(39)
                                       + "\n主机中已有而文件中没有的传呼机保持不变。\n\n是否继续？");
    EXPECT_EQ(boxes.shown[1], ShownBox({BoxKind::Plain, "导入传呼机", "导入传呼机已结束。\n已写入：39 条"}));
    ASSERT_EQ(heard.size(), 39);
    for (const frame::Request &request : heard)
        EXPECT_EQ(request.command, 1);
    // Pager 3 of the list: 英文 (3 % 4), 正, 512 (3 % 3): type 7; 音调4.
    EXPECT_EQ(heard[2].payload.toHex(' '), QByteArray("00 03 00 07 01 00 02 09 02 05 09 03 03"));
    ASSERT_EQ(progressTexts.size(), 39);
    EXPECT_EQ(progressTexts[2], "导入传呼机: 正在写入第 3 条，共 39 条：传呼机 3");
    // The import merges: records the file does not name keep their bytes rather than being erased.
    EXPECT_EQ(device.host.mid(host::pagerRecord(40), pagerrec::kDigit7Tone + 1), kept);
    for (int n = 1; n <= 39; ++n)
        EXPECT_FALSE(pagerrec::isEmpty(device.at(host::pagerRecord(n)))) << n;
    EXPECT_EQ(window->findChild<QProgressDialog *>("restoreProgress"), nullptr) << "the dialog is gone";
}

// A workbook is told by its content: the export's workbook of a full host
// writes its 40 pagers as they were.
TEST_F(ImportingPagers, AWorkbooksPagersAreWrittenAsACsvFilesAre)
{
    putFile(path("site.xlsx"), fileContents(VELUNA_TEST_DATA "/workbooks/export-full-host-pagers.xlsx"));
    import(path("site.xlsx"));
    ASSERT_EQ(boxes.shown.size(), 2);
    EXPECT_EQ(boxes.shown[1], ShownBox({BoxKind::Plain, "导入传呼机", "导入传呼机已结束。\n已写入：40 条"}));
    const QByteArray full = readMemoryFixture(kFullHost);
    // Compares everything ahead of the first table record, so a stray write elsewhere in that
    // range would show as well as a wrong pager.
    EXPECT_EQ(device.host.left(host::kTableRecords), full.left(host::kTableRecords));
}

TEST_F(ImportingPagers, ABadRowSendsNothingAndIsListed)
{
    QString text = siteList(pagersUpTo(40));
    text.replace(QStringLiteral("\r\n3,") + addressOf(3), QStringLiteral("\r\n3,12345678"));
    putFile(path("site.csv"), gb18030(text));
    import(path("site.csv"));
    EXPECT_EQ(boxes.shown, QList<ShownBox>({{BoxKind::Error, "错误",
                                             "文件中有 1 行有误，没有写入任何传呼机：\n第 4 行：地址码应为7位数字！"}}));
    EXPECT_TRUE(port.written.isEmpty()) << "nothing sent";
    EXPECT_FALSE(link.portopen()) << "the port is not even opened";
    // The problem list goes to the text box as well, so the window has to be expanded for it to be
    // seen.
    EXPECT_TRUE(isExpanded(*window));
    EXPECT_EQ(window->Text1->toPlainText(), "文件中有 1 行有误，没有写入任何传呼机：\n第 4 行：地址码应为7位数字！");
}

TEST_F(ImportingPagers, TheBoxListsTheFirstBadRowsTheTextBoxAllOfThem)
{
    QString text = QStringLiteral("传呼号,地址码\r\n");
    for (int n = 1; n <= 15; ++n)
        text += QStringLiteral("%1,abc\r\n").arg(n);
    putFile(path("site.csv"), text.toUtf8());
    import(path("site.csv"));
    ASSERT_EQ(boxes.shown.size(), 1);
    const QStringList boxLines = boxes.shown[0].text.split('\n');
    // A heading, the first ten bad rows and one line counting the rest: 15 - 10 = 5.
    ASSERT_EQ(boxLines.size(), 1 + 10 + 1);
    EXPECT_EQ(boxLines[1], "第 2 行：地址码应为7位数字！");
    EXPECT_EQ(boxLines[10], "第 11 行：地址码应为7位数字！");
    EXPECT_EQ(boxLines[11], "……另有 5 行，见窗口中的列表。");
    const QStringList all = window->Text1->toPlainText().split('\n');
    ASSERT_EQ(all.size(), 1 + 15);
    EXPECT_EQ(all.last(), "第 16 行：地址码应为7位数字！");
    EXPECT_TRUE(port.written.isEmpty());
}

// A file of more bad rows than a box or a text box can name: the first
// thousand named, the rest counted.
TEST_F(ImportingPagers, PastAThousandBadRowsTheRestAreCounted)
{
    // There is no header here, so row n is line n. Both fields are bad, yet each row is reported
    // once, for its pager number.
    putFile(path("site.csv"), QByteArray("0,0\n").repeated(1500));
    import(path("site.csv"));
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_TRUE(boxes.shown[0].text.startsWith("文件中有 1500 行有误，没有写入任何传呼机：\n"));
    // The box counts what it leaves out itself, 1500 - 10 = 1490, although the text box names only
    // 1000 of the rows.
    EXPECT_TRUE(boxes.shown[0].text.endsWith("\n……另有 1490 行，见窗口中的列表。")) << boxes.shown[0].text.toStdString();
    const QStringList all = window->Text1->toPlainText().split('\n');
    ASSERT_EQ(all.size(), 1 + 1000 + 1);
    EXPECT_EQ(all[1000], "第 1000 行：传呼号必须为1-40的数字！");
    EXPECT_EQ(all.last(), "……另有 500 行有误。");
    EXPECT_TRUE(port.written.isEmpty());
}

TEST_F(ImportingPagers, AFileThatCannotBeTakenNamesItsPathAndReason)
{
    putFile(path("big.csv"), QByteArray(1024 * 1024 + 1, ' '));
    // Three ways to fail: a file that does not exist, one a single byte over 1 MiB, and a folder
    // in place of a file.
    for (const QString &file : {path("missing.csv"), path("big.csv"), dir.path()}) {
        boxes.clear();
        import(file);
        ASSERT_EQ(boxes.shown.size(), 1) << file.toStdString();
        EXPECT_EQ(boxes.shown[0].kind, BoxKind::Error);
        // Only the start is compared, since the reason after the path differs from case to case.
        EXPECT_TRUE(boxes.shown[0].text.startsWith("打开文件失败！\n" + shownPath(file) + "\n"))
            << boxes.shown[0].text.toStdString();
    }
    EXPECT_TRUE(port.written.isEmpty());
}

TEST_F(ImportingPagers, CancelledAtTheQuestionOrTheDialogSendsNothing)
{
    putFile(path("site.csv"), siteList({1, 2}).toUtf8());
    dialogs.answer.clear();
    click(window->Command9);
    EXPECT_TRUE(boxes.shown.isEmpty());
    boxes.confirmAnswers = {false};
    import(path("site.csv"));
    // The one box is the question itself; declining it brings no result box.
    EXPECT_EQ(boxes.shown.size(), 1);
    EXPECT_TRUE(port.requests.isEmpty());
}

TEST_F(ImportingPagers, CancelledBetweenWritesRefusedAndSilentCountedApart)
{
    putFile(path("site.csv"), siteList(pagersUpTo(20)).toUtf8());
    // Pager 4 gets a one-byte reply, which is counted as a refusal; 5 and 6 get no reply and time
    // out. Returning nullopt leaves the other requests to the modelled host.
    answerInstead = [](const frame::Request &request) -> std::optional<Instead> {
        const int pager = std::uint8_t(request.payload[1]);
        if (pager == 4)
            return replying(QByteArray(1, '\x01'));
        if (pager == 5 || pager == 6)
            return silence();
        return std::nullopt;
    };
    // Cancels while the tenth request is being handled, so pager 10 is still written and pager 11
    // is never sent.
    onEachRequest = [&] {
        if (heard.size() == 10)
            window->findChild<QProgressDialog *>("restoreProgress")->cancel();
    };
    import(path("site.csv"));
    EXPECT_EQ(heard.size(), 10) << "the write under way ends, no other starts";
    ASSERT_EQ(boxes.shown.size(), 2);
    // The counts add up to the 20 pagers of the file: 1 to 3 and 7 to 10 written (7), 4 refused
    // (1), 5 and 6 silent (2), 11 to 20 not started (10). Silent pagers are not sent again, or the
    // tenth request would not be pager 10.
    EXPECT_EQ(boxes.shown[1], ShownBox({BoxKind::Error, "导入传呼机",
                                        "导入传呼机已取消。\n已写入：7 条\n主机拒绝：1 条\n    传呼机 4：返回数据长度错误"
                                        "\n失败：2 条\n    传呼机 5、6：超时没有返回数据!!\n未写入（已取消）：10 条"}));
    EXPECT_TRUE(pagerrec::isEmpty(device.at(host::pagerRecord(11))));
}

// --- export -------------------------------------------------------------------

class ExportingLists : public KeepingReads {
protected:
    // Only the device gets the full host. The window has no host image until a test clicks
    // Command1 or opens a file, which the refusal test relies on.
    void SetUp() override
    {
        KeepingReads::SetUp();
        device.host = readMemoryFixture(kFullHost);
    }
    // Item 0 is the pager list and display::tableCallerItem() the table callers. Both the item and
    // the dialog's answer have to be set before the click.
    void exportItem(int item, const QString &file)
    {
        window->Combo1->setCurrentIndex(item);
        dialogs.answer = file;
        click(window->Command10);
    }
};

TEST_F(ExportingLists, TheChosenListOfTheLatestHostImage)
{
    click(window->Command1);
    boxes.clear();
    exportItem(0, path("pagers.csv"));
    EXPECT_EQ(fileContents(path("pagers.csv")), fileContents(VELUNA_TEST_DATA "/sitelists/full-host-pagers.csv"));
    EXPECT_EQ(boxes.shown, QList<ShownBox>({{BoxKind::Plain, "OK", "传呼机列表（40条）已导出到文件：\n" + shownPath(path("pagers.csv"))}}));
    ASSERT_EQ(dialogs.proposals.size(), 1);
    // The first export proposes the home folder; later ones propose the folder of the file chosen
    // before, as the second proposal shows.
    EXPECT_TRUE(dialogs.proposals[0].startsWith(QDir::homePath() + "/veluna-pagers-")) << dialogs.proposals[0].toStdString();
    EXPECT_TRUE(dialogs.proposals[0].endsWith(".csv"));

    boxes.clear();
    exportItem(display::tableCallerItem(), path("tables.csv"));
    EXPECT_EQ(fileContents(path("tables.csv")), fileContents(VELUNA_TEST_DATA "/sitelists/full-host-tables.csv"));
    EXPECT_EQ(boxes.shown, QList<ShownBox>({{BoxKind::Plain, "OK", "餐桌呼叫器列表（228条）已导出到文件：\n" + shownPath(path("tables.csv"))}}));
    EXPECT_TRUE(dialogs.proposals[1].startsWith(dir.path() + "/veluna-tables-")) << "in the folder chosen last";

    // An opened file is the latest host image too.
    putFile(path("pagers-1.bin"), readMemoryFixture(pagerImage(1)));
    openFile(path("pagers-1.bin"));
    exportItem(0, path("again.csv"));
    EXPECT_EQ(fileContents(path("again.csv")), fileContents(VELUNA_TEST_DATA "/sitelists/pagers-1-pagers.csv"));
}

// A name ending in .xlsx is written as a workbook of the same rows.
TEST_F(ExportingLists, AnXlsxNameIsWrittenAsAWorkbook)
{
    click(window->Command1);
    // Each golden name serves twice: for the workbook written here and for the CSV file its rows
    // are compared with.
    const std::pair<int, const char *> lists[] = {{0, "full-host-pagers"}, {display::tableCallerItem(), "full-host-tables"}};
    for (const auto &[item, golden] : lists) {
        SCOPED_TRACE(golden);
        boxes.clear();
        const QString file = path(QString::fromUtf8(golden) + ".xlsx");
        exportItem(item, file);
        ASSERT_EQ(boxes.shown.size(), 1);
        EXPECT_TRUE(boxes.shown[0].text.endsWith("已导出到文件：\n" + shownPath(file))) << boxes.shown[0].text.toStdString();
        const auto sheet = item == 0 ? sitelist::kPagerSheet : sitelist::kTableSheet;
        const sitelist::WorkbookRows read = sitelist::workbookRows(fileContents(file), sheet);
        ASSERT_FALSE(read.problem);
        // Workbook and golden CSV are both parsed to rows and compared field by field, so the
        // workbook's own bytes may vary. The row counts are asserted first because the loop
        // indexes both lists by the same i.
        const QByteArray csv = fileContents(VELUNA_TEST_DATA "/sitelists/" + QString::fromUtf8(golden) + ".csv");
        const sitelist::CsvRows expected = sitelist::csvRows(sitelist::decodeText(csv).text);
        ASSERT_EQ(read.rows.rows.size(), expected.rows.size());
        for (std::size_t i = 0; i < expected.rows.size(); ++i)
            EXPECT_EQ(read.rows.rows[i].fields, expected.rows[i].fields) << i;
    }
}

TEST_F(ExportingLists, OtherItemsAndNoHostImageAreRefusedWithoutADialog)
{
    exportItem(0, path("none.csv"));
    EXPECT_EQ(boxes.shown, QList<ShownBox>({{BoxKind::Error, "错误", "还没有读取主机内容，操作无效！"}}));
    click(window->Command1);
    // 2, 3 and 9 are entries that have no list to export; -1 selects no entry at all.
    for (int item : {2, 3, 9, -1}) {
        boxes.clear();
        if (item < 0)
            window->Combo1->setEditText("传呼号码");
        exportItem(item, path("none.csv"));
        EXPECT_EQ(boxes.shown, QList<ShownBox>({{BoxKind::Plain, "导出", "只有“传呼号”和“餐桌号”两项可以导出，请先在列表中选择其中一项。"}}))
            << item;
    }
    // Counted over the whole test, so it covers the refusal without a host image as well as those
    // for the wrong items.
    EXPECT_EQ(dialogs.asked(), 0);
    EXPECT_FALSE(QFile::exists(path("none.csv")));
}

TEST_F(ExportingLists, CodesNoListNamesAreNamedInTheBox)
{
    // 'A' is 0x41, a code without a list text, so the export writes it as 代码0x41 and names it in
    // the box. It must be in the device before Command1 reads the host, because the export works
    // from the window's image.
    device.host[host::pagerRecord(2) + pagerrec::kKind] = 'A';
    click(window->Command1);
    boxes.clear();
    exportItem(0, path("pagers.csv"));
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_TRUE(boxes.shown[0].text.endsWith("\n\n以下内容没有对应的列表文字，已按代码写入文件：\n传呼号 2：机型和速率代码0x41"))
        << boxes.shown[0].text.toStdString();
    EXPECT_TRUE(fileContents(path("pagers.csv")).contains(",代码0x41,"));
}

TEST_F(ExportingLists, AWriteThatFailsNamesTheFileAndLeavesNothing)
{
    click(window->Command1);
    // A folder already bearing the target's name makes the write fail without depending on file
    // permissions. That it is still empty afterwards shows that nothing was left inside it.
    QDir(dir.path()).mkdir("taken");
    boxes.clear();
    exportItem(0, path("taken"));
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].kind, BoxKind::Error);
    EXPECT_TRUE(boxes.shown[0].text.startsWith("导出失败！\n" + shownPath(path("taken")) + "\n")) << boxes.shown[0].text.toStdString();
    EXPECT_TRUE(QDir(path("taken")).isEmpty());
}

} // namespace
} // namespace veluna::test
