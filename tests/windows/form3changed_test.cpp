// The read window's restore of only what differs: the choice ticked in
// 恢复到主机's question reads the host first, with the read's progress, and
// writes the items that differ; the window keeps its image, lists the
// bindings the host lacks and says what it left alone.
#include "readwindowtool.h"

#include "support/qtprinters.h"
#include "support/testfiles.h"

#include <QLabel>
#include <QProgressDialog>

namespace veluna::test {
namespace {

// Starts each test with the opened file and the simulated host byte for byte equal, so only what a
// test changes in device afterwards can differ. KeepingReads::SetUp has to run first, and clearing
// boxes afterwards drops the message about the opened file, which leaves index 0 for the restore's
// question.
class RestoringWhatDiffers : public KeepingReads {
protected:
    const QByteArray original = readMemoryFixture(kFullHost);

    void SetUp() override
    {
        KeepingReads::SetUp();
        putFile(path("host.bin"), original);
        openFile(path("host.bin"));
        device.host = original;
        boxes.clear();
        // Answers the question's choice as ticked, which is what puts the read before the writes.
        boxes.choiceAnswers = {true};
    }
    // The command numbers in the order they were sent, so one comparison checks both which
    // commands went out and their sequence.
    QList<int> commandsHeard() const
    {
        QList<int> commands;
        for (const frame::Request &request : heard)
            commands.append(request.command);
        return commands;
    }
};

TEST_F(RestoringWhatDiffers, ReadsTheHostThenWritesTheTwoPagersItChanged)
{
    // One changed byte in a record is enough for the whole pager to count as different and be
    // written again.
    for (const int pager : {3, 9})
        device.put(memmap::host::pagerRecord(pager) + 1, 0x99);
    QStringList captions, titles;
    // Runs during each request while the dialog still exists, so the first entry belongs to the
    // read and the last to the second write.
    onEachRequest = [&] {
        const auto *progress = window->findChild<QProgressDialog *>("restoreProgress");
        captions.append(progress->labelText());
        titles.append(progress->windowTitle());
    };
    click(window->Command8);

    // The parentheses make a list of sixteen 13s, the full read; the two 1s after it are the
    // writes of pagers 3 and 9.
    EXPECT_EQ(commandsHeard(), QList<int>(16, 13) + QList<int>({1, 1}));
    EXPECT_EQ(device.host, original);
    EXPECT_EQ(captions.first(), "正在读取主机内容……");
    EXPECT_EQ(titles.first(), "恢复到主机") << "one series, read and writes";
    EXPECT_EQ(captions.last(), "正在写入第 2 条，共 2 条：传呼机 9");
    EXPECT_EQ(boxes.choices, QList<QString>({"只写入与主机不同的项目（先读取主机）"}));
    ASSERT_EQ(boxes.shown.size(), 2);
    EXPECT_EQ(boxes.shown[0].kind, BoxKind::Question);
    EXPECT_EQ(boxes.shown[1].kind, BoxKind::Plain);
    // 2 written and 44 left alone add up to the 46 items the plan holds for this image.
    EXPECT_TRUE(boxes.shown[1].text.startsWith("恢复到主机已结束。\n已写入：2 条\n与主机相同，未写入：44 条\n"))
        << boxes.shown[1].text.toStdString();
    EXPECT_TRUE(boxes.shown[1].text.endsWith("\n餐桌呼叫器（228个）与主机中的相同，不需重新绑定"));
    EXPECT_TRUE(images.hostFromFile) << "the window keeps its image";
    EXPECT_EQ(window->Label6->text(), hostStatus(images));
}

TEST_F(RestoringWhatDiffers, ListsTheOneBindingTheHostLacks)
{
    // Sent straight to the model and not over the line, so it does not show up in heard. The
    // payload is the table number, high byte first: 0x0E75 = 14 * 256 + 117 = 3701.
    const hostsim::HostAnswer deleted = hostsim::respond(device, {7, QByteArray("\x0E\x75", 2)}, around); // table 3701
    ASSERT_EQ(deleted.payload, QByteArray());
    click(window->Command8);
    EXPECT_EQ(commandsHeard(), QList<int>(16, 13)) << "the bindings need a key press, nothing is written";
    ASSERT_EQ(boxes.shown.size(), 2);
    // All 46 writable items match, and the 228 bindings split into 227 still present and the 1
    // deleted above.
    EXPECT_EQ(boxes.shown[1].text, "恢复到主机：要写入的 46 条与主机中的相同，没有写入任何内容。\n"
                                   "餐桌呼叫器（227个）与主机中的相同，不需重新绑定\n"
                                   "餐桌呼叫器（1个）需在每个呼叫器上按服务键重新绑定，见窗口中的列表。");
    EXPECT_TRUE(window->Label4->isVisible());
    EXPECT_EQ(window->Text1->toPlainText(), "以下餐桌呼叫器需在每个呼叫器上按服务键重新绑定：\n共有 1个餐桌号：\n"
                                            " 3701     74  C9  2C         90             161             22\n");
}

TEST_F(RestoringWhatDiffers, AHostThatDoesNotAnswerTheReadGetsNothingWritten)
{
    answerInstead = [](const frame::Request &) { return silence(); };
    click(window->Command8);
    // One request only: the read gives up at the first block without an answer, and no write
    // follows an incomplete read.
    EXPECT_EQ(commandsHeard(), QList<int>({13}));
    ASSERT_EQ(boxes.shown.size(), 2);
    EXPECT_EQ(boxes.shown[1].kind, BoxKind::Error);
    EXPECT_EQ(boxes.shown[1].title, "恢复到主机");
    EXPECT_EQ(boxes.shown[1].text, "恢复到主机：先读取主机内容失败：通讯失败！请检查连线！\n没有写入任何内容。");
}

} // namespace
} // namespace veluna::test
