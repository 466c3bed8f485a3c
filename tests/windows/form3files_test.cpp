// The read window keeps what it read: saving the latest completed read,
// opening a file as if just read, and writing a host image back to a host
// modelled at the other end of a scripted line, on a virtual clock.
#include "readwindowtool.h"

#include "fixtures/memoryfixtures.h"
#include "support/filepermissions.h"
#include "support/openedwindows.h"
#include "support/readwindowsize.h"
#include "support/testfiles.h"
#include "support/qtprinters.h"
#include "support/toolparts.h"

#include "windows/widgets/commandroad.h"
#include "windows/widgets/listcombo.h"
#include "hostsim/commands.h"
#include "hostsim/hoststate.h"
#include "windows/main/form1.h"
#include "core/series/restorecommands.h"
#include "windows/read/filedialogs.h"
#include "windows/read/form3.h"
#include "core/images/memoryimages.h"
#include "line/frame.h"
#include "line/seriallink.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace veluna::test {
namespace {

using namespace std::chrono_literals;

// --- the row of buttons -----------------------------------------------------

TEST_F(KeepingReads, TheFileButtonsSitBelowTheTextBoxInTheExpandedSize)
{
    // Taken in the compact size, before display(0) expands the window, so that the later
    // comparison shows the expansion did not move the box.
    const QRect textBox = window->Text1->geometry();
    const QList<QPushButton *> row = {window->Command6, window->Command7, window->Command11, window->Command9,
                                      window->Command10, window->Command8};
    const QStringList captions = {"保存…", "打开…", "对比…", "导入…", "导出…", "恢复到主机"};
    for (int i = 0; i < row.size(); ++i) {
        EXPECT_EQ(row[i]->text(), captions[i]);
        EXPECT_GE(row[i]->y(), window->height()) << "out of sight in the compact size";
        EXPECT_GT(row[i]->y(), textBox.bottom());
        if (i > 0) {
            EXPECT_GT(row[i]->x(), row[i - 1]->geometry().right()) << "side by side";
            EXPECT_EQ(row[i]->y(), row[0]->y());
        }
    }
    EXPECT_LE(row.last()->geometry().right(), textBox.right()) << "the row as wide as the text box";
    for (QPushButton *button : {window->Command11, window->Command9, window->Command10}) {
        EXPECT_EQ(button->size(), window->Command6->size()) << "as 保存… and 打开…";
        EXPECT_EQ(button->font(), window->Command6->font());
    }
    // Puts an image in place without a dialog or a read; display(0) needs one to show, and showing
    // it expands the window.
    takeFromFile(images, ImageKind::Host, readMemoryFixture(kErasedHost));
    display(0);
    ASSERT_TRUE(isExpanded(*window));
    EXPECT_EQ(window->Text1->geometry(), textBox) << "the text box stays where it was";
    // Now the opposite of the compact size: each button has to lie inside the window's height and
    // width.
    for (QPushButton *button : row) {
        EXPECT_LE(button->geometry().bottom(), window->height()) << button->text().toStdString();
        EXPECT_LE(button->geometry().right(), window->width());
        // Asks the style for the area left to the caption once frame and padding are taken off.
        // The button's own width would let a caption pass that is clipped on screen.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        EXPECT_GE(contents.width(), button->fontMetrics().horizontalAdvance(button->text()))
            << "the caption fits: " << button->text().toStdString();
    }
}

// --- save -------------------------------------------------------------------

TEST_F(KeepingReads, SaveWritesTheLatestCompletedRead)
{
    // Host and receiver get different images, so the saved bytes tell which of the two reads was
    // taken.
    device.host = readMemoryFixture(kFullHost);
    device.receiver(hostsim::Receiver::Internal) = readMemoryFixture(receiverImage(4));
    click(window->Command1);
    dialogs.answer = path("host.bin");
    boxes.clear();
    click(window->Command6);
    EXPECT_EQ(fileContents(path("host.bin")), device.host);
    EXPECT_EQ(boxes.shown, QList<ShownBox>({{BoxKind::Plain, "OK", "主机内容已保存到文件：\n" + shownPath(path("host.bin"))}}));
    ASSERT_EQ(dialogs.proposals.size(), 1);
    // The home folder is proposed because no folder has been chosen yet. It is escaped since a
    // path may hold characters with a meaning in a regular expression; the name ends in eight
    // digits, a dash and four digits.
    const QRegularExpression hostName(QStringLiteral("^%1/veluna-host-\\d{8}-\\d{4}\\.bin$").arg(QRegularExpression::escape(QDir::homePath())));
    EXPECT_TRUE(hostName.match(dialogs.proposals[0]).hasMatch()) << dialogs.proposals[0].toStdString();

    boxes.clear();
    click(window->Command2);
    EXPECT_EQ(boxes.shown, QList<ShownBox>({{BoxKind::Plain, "OK", "读取内置接收机内容成功！"}}));
    dialogs.answer = path("receiver.bin");
    click(window->Command6);
    EXPECT_EQ(fileContents(path("receiver.bin")), device.receiver(hostsim::Receiver::Internal));
    // The first save went to the test's own folder, so the second proposal starts there and no
    // longer in the home folder.
    EXPECT_TRUE(dialogs.proposals[1].startsWith(dir.path() + "/veluna-receiver-")) << "in the folder chosen last";

    // A host read that fails is the latest started, not the latest completed.
    answerInstead = [](const frame::Request &) { return silence(); };
    // With the line silent this read never completes, so the receiver image stays the one that
    // Command6 saves.
    click(window->Command1);
    dialogs.answer = path("again.bin");
    boxes.clear();
    click(window->Command6);
    EXPECT_EQ(fileContents(path("again.bin")), device.receiver(hostsim::Receiver::Internal));
}

// Without a completed read the refusal comes before the file dialog, so the user is not asked for
// a name that could not be used.
TEST_F(KeepingReads, NothingToSaveBeforeARead)
{
    click(window->Command6);
    EXPECT_EQ(boxes.shown, QList<ShownBox>({{BoxKind::Plain, "错误", "读取数据区为空，请先读取主机或分机内容后再点击此按钮！"}}));
    EXPECT_EQ(dialogs.asked(), 0);
}

// An empty answer stands for a cancelled dialog. Both dialogs must have been asked, otherwise the
// unchanged images and the empty folder would prove nothing.
TEST_F(KeepingReads, ACancelledDialogDoesNothing)
{
    click(window->Command1);
    boxes.clear();
    const ImagesSnapshot before = snapshot(images);
    dialogs.answer.clear();
    click(window->Command6);
    click(window->Command7);
    EXPECT_EQ(dialogs.asked(), 2);
    EXPECT_TRUE(boxes.shown.isEmpty());
    EXPECT_EQ(snapshot(images), before);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(KeepingReads, ASaveThatFailsNamesTheFileAndTheReason)
{
    click(window->Command1);
    // A folder already bears the chosen name, so the file cannot be written, whatever user runs
    // the test.
    QDir(dir.path()).mkdir("taken");
    dialogs.answer = path("taken");
    boxes.clear();
    click(window->Command6);
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].kind, BoxKind::Error);
    EXPECT_EQ(boxes.shown[0].title, "错误");
    EXPECT_TRUE(boxes.shown[0].text.startsWith("保存主机内容失败！\n" + shownPath(path("taken")) + "\n"))
        << boxes.shown[0].text.toStdString();
    // Longer than the fixed beginning alone, which shows that a reason follows without tying the
    // test to the system's wording.
    EXPECT_GT(boxes.shown[0].text.size(), ("保存主机内容失败！\n" + shownPath(path("taken")) + "\n").size())
        << "with the system's reason";
    // Hidden entries are listed too, so a temporary file left behind by the failed save would be
    // noticed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"taken"});
    EXPECT_TRUE(QDir(path("taken")).isEmpty());
}

// --- open -------------------------------------------------------------------

TEST_F(KeepingReads, AnOpenedHostFileIsShownAsIfJustRead)
{
    // The simulated host is not given this image, so what the window shows can only come from the
    // file.
    putFile(path("host.bin"), readMemoryFixture(kFullHost));
    openFile(path("host.bin"));

    EXPECT_EQ(boxes.shown, QList<ShownBox>({{BoxKind::Plain, "OK", "从文件读取主机内容成功！"}}));
    EXPECT_EQ(window->Label6->text(), "主机文件已读取");
    EXPECT_EQ(window->Label7->text(), "分机未读取");
    EXPECT_TRUE(port.requests.isEmpty()) << "nothing goes to the host";
    EXPECT_EQ(display(0).count('\n'), 40) << "the typed display shows its 40 pagers";
    EXPECT_TRUE(display(1).startsWith("共有 228个餐桌号："));
    EXPECT_EQ(display(2), "发射机频率为 450.0125MHz");
    EXPECT_EQ(display(5), "信息机类型为“语音机”");
    for (int i = 0; i < 5; ++i)
        click(window->Label5);
    click(window->Command4);
    // 2048 bytes over 128 lines makes 16 bytes a line.
    EXPECT_EQ(window->Text1->toPlainText().count('\n'), 128) << "the listing shows the host's 2048 bytes";

    // Closing and showing again must not reset the label to the unread state while the image is
    // still held.
    window->close();
    window->show();
    EXPECT_EQ(window->Label6->text(), "主机文件已读取") << "the status outlives the window";
}

// The host is read first, so the test also shows that opening a receiver file changes only the
// receiver's status and leaves the host's as it was.
TEST_F(KeepingReads, AnOpenedReceiverFileIsTheLatestRead)
{
    click(window->Command1);
    putFile(path("receiver.bin"), readMemoryFixture(receiverImage(4)));
    boxes.clear();
    openFile(path("receiver.bin"));
    EXPECT_EQ(boxes.shown, QList<ShownBox>({{BoxKind::Plain, "OK", "从文件读取分机内容成功！"}}));
    EXPECT_EQ(window->Label6->text(), "主机内容已读取");
    EXPECT_EQ(window->Label7->text(), "分机文件已读取");
    EXPECT_EQ(display(3), "此接收机的号码为： 45号");
    EXPECT_EQ(display(4), "接收机的频率为 315MHz");
}

TEST_F(KeepingReads, FilesThatAreNoImageChangeNothing)
{
    // An image is already held, so a refused file has something it could wrongly replace.
    device.host = readMemoryFixture(pagerImage(1));
    click(window->Command1);
    QDir(dir.path()).mkdir("folder");
    struct Case {
        QString name;
        std::optional<int> size; // none: not a file of that size
    };
    // The sizes lie next to the two valid ones, 256 and 2048, plus the empty file. The folder and
    // the missing name fail before there is a size to report, so only the sized rows expect one in
    // the message.
    const Case cases[] = {
        {"0.bin", 0}, {"255.bin", 255}, {"257.bin", 257}, {"2047.bin", 2047}, {"2049.bin", 2049},
        {"folder", std::nullopt}, {"missing.bin", std::nullopt},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name.toStdString());
        if (row.size)
            putFile(path(row.name), QByteArray(*row.size, '\x42'));
        // Taken anew for each row, so a change is reported under the row that caused it.
        const ImagesSnapshot before = snapshot(images);
        boxes.clear();
        openFile(path(row.name));
        ASSERT_EQ(boxes.shown.size(), 1);
        EXPECT_EQ(boxes.shown[0].kind, BoxKind::Error);
        EXPECT_TRUE(boxes.shown[0].text.startsWith("打开文件失败！\n" + shownPath(path(row.name)) + "\n"))
            << boxes.shown[0].text.toStdString();
        if (row.size) {
            EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("文件大小为 %1 字节").arg(*row.size)));
        }
        EXPECT_EQ(snapshot(images), before);
        EXPECT_EQ(window->Label6->text(), "主机内容已读取");
    }
}

TEST_F(KeepingReads, AFileWithoutReadPermissionChangesNothing)
{
    putFile(path("locked.bin"), QByteArray(2048, '\x42'));
    // Leaves the owner write permission only, so the file exists with a valid host size and
    // nothing but the permission can stop it.
    QFile::setPermissions(path("locked.bin"), QFile::WriteOwner);
    const ImagesSnapshot before = snapshot(images);
    // Root reads files whatever their mode bits say, so the test is skipped where those bits
    // cannot be made to count.
    PermissionsApply permissions;
    if (!permissions.applies())
        GTEST_SKIP() << "running as root without a way to give up the permission override";
    openFile(path("locked.bin"));
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].kind, BoxKind::Error);
    EXPECT_TRUE(boxes.shown[0].text.contains("Permission denied")) << boxes.shown[0].text.toStdString();
    EXPECT_EQ(snapshot(images), before);
    EXPECT_EQ(window->Label6->text(), "主机未读取");
}

// --- restore ----------------------------------------------------------------

class RestoringAHost : public KeepingReads {
protected:
    // The image in the opened file. The simulated host does not get it, so a record still erased
    // after a restore is one that was not written.
    const QByteArray original = readMemoryFixture(kFullHost);
    RestorePlan plan;

    void SetUp() override
    {
        KeepingReads::SetUp();
        putFile(path("host.bin"), original);
        openFile(path("host.bin"));
        // Has to follow openFile, which fills images.mainram; built earlier, the plan would not
        // describe the file.
        plan = hostRestorePlan(images.mainram);
        boxes.clear();
    }
    // The number of writes in a full restore. For this image it is 46: 40 pagers, the frequency,
    // the type, the display, the prompts and the two handheld callers.
    int commands() const { return int(plan.steps.size()); }
};

// A full restore with each write accepted: the question lists what will be written, the summary
// counts it, and the bindings are left to be made by hand.
TEST_F(RestoringAHost, WritesEverythingBackButTheTableCallers)
{
    QStringList progressTexts;
    onEachRequest = [&] {
        auto *progress = window->findChild<QProgressDialog *>("restoreProgress");
        // A failed ASSERT leaves only this lambda, not the test. That is enough to keep the next
        // line from using a null progress.
        ASSERT_TRUE(progress && progress->isVisible());
        progressTexts.append(progress->labelText());
    };
    click(window->Command8);

    // The table callers are taken out of both sides, because they cannot be written and would
    // always differ here.
    EXPECT_EQ(withoutTableCallers(device.host), withoutTableCallers(original));
    ASSERT_EQ(boxes.shown.size(), 2);
    EXPECT_EQ(boxes.shown[0].kind, BoxKind::Question);
    EXPECT_EQ(boxes.shown[0].title, "恢复到主机");
    EXPECT_EQ(boxes.shown[0].text, "将把以下内容写入主机：\n传呼机（40个）：" + numbersUpTo(40)
                                       + "\n发射机频率：450.0125MHz\n信息机类型：语音机\n显示屏：滚动显示方式，间隔7秒"
                                         "\n呼叫器语音提示：英文发音，呼叫发起人“Table”，1键“Callsfor”，2键“取消”，3键“Service”"
                                         "\n手持呼叫器（餐桌号方式）：服务台\n手持呼叫器（传呼号方式）：总台"
                                         "\n餐桌呼叫器（228个）不能写入，需在每个呼叫器上按服务键重新绑定。"
                                         "\n主机中已有而文件中没有的传呼机和餐桌呼叫器不会删除；要与文件完全一致，请先初始化主机。"
                                         "\n\n是否继续？");
    EXPECT_EQ(boxes.shown[1], ShownBox({BoxKind::Plain, "恢复到主机",
                                        "恢复到主机已结束。\n已写入：46 条\n"
                                        "餐桌呼叫器（228个）需在每个呼叫器上按服务键重新绑定，见窗口中的列表。"}));
    // The bindings that wait for a key press, listed under the table heading.
    EXPECT_TRUE(isExpanded(*window));
    EXPECT_TRUE(window->Label4->isVisible());
    const QStringList listed = window->Text1->toPlainText().split('\n');
    EXPECT_EQ(listed.value(0), "以下餐桌呼叫器需在每个呼叫器上按服务键重新绑定：");
    EXPECT_EQ(listed.value(1), "共有 228个餐桌号：");
    EXPECT_EQ(listed.value(2), " 65535    0A  FF  00        无             71             142");
    // The heading, the count line and 228 rows, plus the empty piece that split leaves after the
    // last line break.
    EXPECT_EQ(listed.size(), 1 + 1 + 228 + 1);
    // One request for each step of the plan, each seen with the dialog open.
    ASSERT_EQ(progressTexts.size(), commands());
    EXPECT_EQ(progressTexts[2], QStringLiteral("正在写入第 3 条，共 %1 条：传呼机 3").arg(commands()));
    // The first request is already a pager write, so here no read of the host (command 13) goes
    // before the writes.
    EXPECT_EQ(heard.first().command, 1);
    // A dialog left behind would also be found by name in the next restore.
    EXPECT_EQ(window->findChild<QProgressDialog *>("restoreProgress"), nullptr) << "the dialog is gone";
}

// Cancels while the tenth request is under way. That write still completes and is counted, so the
// summary reports 10 written and 46 - 10 = 36 not written.
TEST_F(RestoringAHost, CancelledBetweenCommands)
{
    onEachRequest = [&] {
        // The request is already in heard when this runs, so 10 means the tenth is on the line.
        if (heard.size() == 10)
            window->findChild<QProgressDialog *>("restoreProgress")->cancel();
    };
    click(window->Command8);
    EXPECT_EQ(heard.size(), 10) << "the command under way ends, no other starts";
    ASSERT_EQ(boxes.shown.size(), 2);
    EXPECT_EQ(boxes.shown[1].kind, BoxKind::Error);
    EXPECT_TRUE(boxes.shown[1].text.startsWith("恢复到主机已取消。\n已写入：10 条")) << boxes.shown[1].text.toStdString();
    EXPECT_TRUE(boxes.shown[1].text.contains(QStringLiteral("未写入（已取消）：%1 条").arg(commands() - 10)));
    // The plan writes the pagers in ascending order, so pager 10 holds the file's byte and pager
    // 11 is still erased.
    EXPECT_EQ(device.at(memmap::host::pagerRecord(10)), std::uint8_t(original[memmap::host::pagerRecord(10)]));
    EXPECT_EQ(device.at(memmap::host::pagerRecord(11)), memmap::kErased);
}

// A refusal is an answer that turns the write down, a failure is no answer at all. Neither stops
// the series, so the remaining writes still go out.
TEST_F(RestoringAHost, RefusalsAndSilenceAreCountedApart)
{
    answerInstead = [](const frame::Request &request) -> std::optional<Instead> {
        // The pager writes only: the other commands' payloads may be a byte.
        if (request.command != 1)
            return std::nullopt;
        // The low byte of the pager number, enough here because the image has only 40 pagers. The
        // cast keeps the byte from being read as negative.
        const int pager = std::uint8_t(request.payload[1]);
        // A one-byte answer counts as a refusal by the host, reported with its own reason.
        if (pager == 7)
            return replying(QByteArray(1, '\x01'));
        if (pager == 8 || pager == 9)
            return silence();
        // No replacement, so the host model answers and stores the write as usual.
        return std::nullopt;
    };
    click(window->Command8);
    ASSERT_EQ(boxes.shown.size(), 2);
    const QString summary = boxes.shown[1].text;
    EXPECT_EQ(boxes.shown[1].kind, BoxKind::Error);
    // 46 - 3 = 43, the three being pager 7 refused and pagers 8 and 9 unanswered.
    EXPECT_TRUE(summary.contains(QStringLiteral("已写入：%1 条").arg(commands() - 3))) << summary.toStdString();
    EXPECT_TRUE(summary.contains("主机拒绝：1 条\n    传呼机 7：返回数据长度错误\n"));
    EXPECT_TRUE(summary.contains("失败：2 条\n    传呼机 8、9：超时没有返回数据!!\n")) << "one line for the same failure";
}

// The port disappears during the fifth request. Four writes are done by then, and the fifth fails
// together with those never sent: 46 - 4 = 42.
TEST_F(RestoringAHost, APortThatGoesAwayFailsTheRestEachWithItsCommandsFailure)
{
    onEachRequest = [&] {
        if (heard.size() == 5)
            port.gone = true;
    };
    click(window->Command8);
    EXPECT_EQ(heard.size(), 5) << "nothing is sent once the port is gone";
    ASSERT_EQ(boxes.shown.size(), 2);
    const QString summary = boxes.shown[1].text;
    EXPECT_TRUE(summary.contains("已写入：4 条")) << summary.toStdString();
    EXPECT_TRUE(summary.contains(QStringLiteral("失败：%1 条").arg(commands() - 4))) << summary.toStdString();
    // Pagers with the same failure share one line, so the list that ends in 40 carries the reason
    // once.
    EXPECT_TRUE(summary.contains("、40：设置传呼号失败!\n")) << summary.toStdString();
    // A colon directly before a line break would be a failure listed without its reason.
    EXPECT_FALSE(summary.contains("：\n")) << "every failure says why: " << summary.toStdString();
    EXPECT_FALSE(summary.contains("超时")) << "the step in flight met the port gone, no silent host: " << summary.toStdString();
}

// A host whose unit stays digital takes the type and refuses the prompts.
TEST_F(RestoringAHost, ADigitalUnitRefusesThePrompts)
{
    answerInstead = [](const frame::Request &request) -> std::optional<Instead> {
        // An empty answer to command 19 is reported as the unit being digital. It replaces the
        // model's own answer, so the model does not store the prompts.
        if (request.command == 19)
            return replying(QByteArray());
        return std::nullopt;
    };
    click(window->Command8);
    ASSERT_EQ(boxes.shown.size(), 2);
    const QString summary = boxes.shown[1].text;
    EXPECT_EQ(boxes.shown[1].kind, BoxKind::Error);
    // The three steps refused are the prompts and the two handheld callers, so 46 - 3 = 43 are
    // written.
    EXPECT_TRUE(summary.contains(QStringLiteral("已写入：%1 条").arg(commands() - 3))) << summary.toStdString();
    const QString refusal = "：当前信息机类型为数字机，设置失败！";
    EXPECT_TRUE(summary.contains("主机拒绝：3 条\n    呼叫器语音提示" + refusal + "\n    手持呼叫器（餐桌号方式）" + refusal
                                 + "\n    手持呼叫器（传呼号方式）" + refusal + "\n"))
        << summary.toStdString();
    EXPECT_FALSE(summary.contains("失败：")) << "refused, not failed";
    // Still erased, so the refused prompts did not reach the host's memory.
    EXPECT_EQ(device.at(memmap::host::kPromptLanguage), memmap::kErased);
}

TEST_F(RestoringAHost, CancelledConfirmationSendsNothing)
{
    // The question is answered with no. It stays the only box, without a summary of a restore that
    // never began.
    boxes.confirmAnswers = {false};
    click(window->Command8);
    EXPECT_EQ(boxes.shown.size(), 1);
    EXPECT_TRUE(port.requests.isEmpty());
}

// Through the main window: the port that cannot be opened shows its own box.
TEST(RestoreFromTheMainWindow, APortThatCannotOpenShowsItsOwnBoxOnly)
{
    ScriptedTool tool;
    Form1 mainWindow(tool.link, tool.boxes, tool.images);
    mainWindow.show();
    // The image is in place before the read window opens, so the missing image cannot be what
    // stops the restore.
    takeFromFile(tool.images, ImageKind::Host, readMemoryFixture(kFullHost));
    tool.port.refuseOpen = true;
    QTest::mouseClick(mainWindow.Command12, Qt::LeftButton);
    ASSERT_NE(readWindowOf(mainWindow), nullptr);
    QTest::mouseClick(readWindowOf(mainWindow)->Command8, Qt::LeftButton);
    // Only the port's box, so the port is tried before the question is asked and no summary
    // follows.
    EXPECT_EQ(tool.boxes.shown, QList<ShownBox>({{BoxKind::Error, "错误", "没发现此端口或端口已被其它程序占用!"}}));
    // The box belongs to the read window where the button was clicked, not to the main window
    // behind it.
    EXPECT_EQ(tool.boxes.owners, QList<QWidget *>({readWindowOf(mainWindow)}));
    EXPECT_TRUE(tool.port.written.isEmpty());
}

// Checks the two refusals that depend on the image held: none at all, and a receiver's in place of
// a host's. Both come before the road's callback is called or anything is sent.
TEST(RestoreWithoutAHostImage, IsRefused)
{
    ScriptedTool tool;
    int openings = 0;
    CommandRoad road{tool.link, tool.boxes, [&] { ++openings; }};
    form3 window(road, tool.images);
    // click() works on the button itself, so the window does not have to be shown as it would for
    // a simulated mouse click.
    window.Command8->click();
    EXPECT_EQ(tool.boxes.shown, QList<ShownBox>({{BoxKind::Error, "错误", "还没有读取主机内容，操作无效！"}}));
    // Drops the first refusal, so the next comparison sees the second one alone.
    tool.boxes.clear();
    // A receiver's file opened: named as what it is.
    takeFromFile(tool.images, ImageKind::Receiver, QByteArray(256, '\x03'));
    window.Command8->click();
    EXPECT_EQ(tool.boxes.shown, QList<ShownBox>({{BoxKind::Error, "错误", "此文件是接收机内容，不能恢复到主机！"}}));
    // Checked after both clicks, so it covers both refusals.
    EXPECT_EQ(openings, 0);
    EXPECT_TRUE(tool.port.requests.isEmpty());
}

} // namespace
} // namespace veluna::test
