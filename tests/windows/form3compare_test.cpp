// 对比… of the read window: a file compared with the image the window holds
// (the host just read from a host model, or a file opened), the differences
// in the text box under a heading naming both, the window's image kept.
#include "readwindowtool.h"

#include "support/readwindowsize.h"
#include "support/qtprinters.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace veluna::test {
namespace {

QString fixturePath(const QString &name)
{
    return QDir::toNativeSeparators(memoryFixtureDir() + QLatin1Char('/') + name + QStringLiteral(".bin"));
}

class ComparingFiles : public KeepingReads {
protected:
    // 对比… answered with `file`; the text box afterwards.
    QString compareWith(const QString &file)
    {
        dialogs.answer = file;
        click(window->Command11);
        return window->Text1->toPlainText();
    }
};

TEST_F(ComparingFiles, TheHostJustReadAgainstASavedImage)
{
    device.host = readMemoryFixture(kFullHost);
    hostsim::Surroundings none;
    hostsim::respond(device, {1, QByteArray::fromHex("00030002000102030405060702")}, none); // pager 3: 1234567
    hostsim::respond(device, {7, QByteArray::fromHex("0E75")}, none);                       // table 3701
    click(window->Command1);
    display(0);
    ASSERT_TRUE(window->Label3->isVisible());
    boxes.clear();
    const ImagesSnapshot before = snapshot(images);

    EXPECT_EQ(compareWith(fixturePath(kFullHost)),
              "对比：" + fixturePath(kFullHost) + " → 读取的主机内容\n"
              "[传呼号]\n传呼号 3：地址码 4197530 → 1234567\n"
              "[餐桌号]\n餐桌号 3701（特征码 74 C9 2C）：删除（对应传呼号1 90，对应传呼号2 161，对应传呼号3 22）\n");
    EXPECT_TRUE(boxes.shown.isEmpty());
    EXPECT_TRUE(isExpanded(*window));
    EXPECT_FALSE(window->Label3->isVisible()) << "no column heading over the differences";
    EXPECT_EQ(snapshot(images), before) << "the window keeps its image";
    EXPECT_EQ(dialogs.folders, QStringList{QDir::homePath()});
    EXPECT_EQ(window->Label6->text(), "主机内容已读取");

    device.host = readMemoryFixture(kFullHost);
    click(window->Command1);
    boxes.clear();
    EXPECT_EQ(compareWith(fixturePath(kFullHost)), "对比：" + fixturePath(kFullHost) + " → 读取的主机内容\n没有差异\n");
    EXPECT_EQ(dialogs.folders.last(), memoryFixtureDir()) << "the folder chosen last";
}

// A file opened is named by its path; a receiver file compares with the
// receiver image while the window holds both.
TEST_F(ComparingFiles, AnOpenedFileAndTheReceiverImage)
{
    openFile(fixturePath(receiverImage(1)));
    openFile(fixturePath(voiceImage(0)));
    boxes.clear();
    EXPECT_EQ(compareWith(fixturePath(receiverImage(2))),
              "对比：" + fixturePath(receiverImage(2)) + " → " + fixturePath(receiverImage(1)) + "\n"
              "[接收机频率]\n314.6MHz → 314.4MHz\n[接收机号]\n23 → 12\n");
    EXPECT_EQ(compareWith(fixturePath(voiceImage(0))),
              "对比：" + fixturePath(voiceImage(0)) + " → " + fixturePath(voiceImage(0)) + "\n没有差异\n");
    EXPECT_TRUE(boxes.shown.isEmpty());
}

TEST_F(ComparingFiles, AFileOfAKindTheWindowDoesNotHoldIsRefused)
{
    click(window->Command1);
    display(0);
    const QString shown = window->Text1->toPlainText();
    boxes.clear();
    compareWith(fixturePath(receiverImage(0)));
    EXPECT_EQ(boxes.shown, QList<ShownBox>({{BoxKind::Error, "错误",
                                             "打开文件失败！\n" + fixturePath(receiverImage(0))
                                                 + "\n文件大小为 256 字节，主机内容应为 2048 字节"}}));
    EXPECT_EQ(window->Text1->toPlainText(), shown) << "the box keeps what it showed";

    boxes.clear();
    dialogs.answer.clear(); // cancelled
    click(window->Command11);
    EXPECT_TRUE(boxes.shown.isEmpty());
    EXPECT_EQ(window->Text1->toPlainText(), shown);
}

TEST_F(ComparingFiles, NothingToCompareBeforeARead)
{
    click(window->Command11);
    EXPECT_EQ(boxes.shown, QList<ShownBox>({{BoxKind::Plain, "错误", "读取数据区为空，请先读取主机或分机内容后再点击此按钮！"}}));
    EXPECT_EQ(dialogs.asked(), 0);
}

} // namespace
} // namespace veluna::test
