// The read window against the simulated host over a real pseudo-terminal:
// what the main window wrote into the host comes back in the typed display.
#include "readeroverpty.h"

#include "fixtures/memoryfixtures.h"
#include "support/pagerexample.h"
#include "support/qtprinters.h"

#include "windows/widgets/listcombo.h"
#include "windows/main/form1.h"
#include "windows/read/form3.h"
#include "core/images/memoryimages.h"
#include "line/clock.h"
#include "line/frame.h"
#include "line/qtlineport.h"
#include "line/seriallink.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace veluna::test {
namespace {

using namespace std::chrono_literals;

// Adds two steps to the base fixture: writing a pager through the main window, and reading one
// item of the read window's typed display.
class ReadOverPty : public ReaderOverPty {
protected:
    // Pager 3: 数字新型 512, 正, address 1234567, 音调2, through the main window.
    void writePager3()
    {
        fillPager3Example(*window);
        QTest::mouseClick(window->Command1, Qt::LeftButton);
        ASSERT_EQ(boxes.shown.size(), 1);
        ASSERT_EQ(boxes.shown[0].text, "设置传呼号成功！");
        // Emptied so that a test can compare the whole list of boxes with those of its own read.
        boxes.clear();
    }

    // The text appears only after the button is pressed; choosing the item alone is not enough. As
    // used below, item 0 gives the pagers, 1 the table callers, 2 the transmitter frequency, 3 the
    // receiver's number and 4 its frequency.
    QString display(int item)
    {
        readWindow->Combo1->setCurrentIndex(item);
        QTest::mouseClick(readWindow->Command5, Qt::LeftButton);
        return readWindow->Text1->toPlainText();
    }
};

TEST_F(ReadOverPty, WrittenPagerAndLoadedTableCallerComeBack)
{
    // Loading replaces the entire host memory, so it has to come before the pager is written, or
    // pager 3 would be lost.
    host.loadHostMemory(readMemoryFixture(tableImage(1)));
    writePager3();
    QTest::mouseClick(readWindow->Command1, Qt::LeftButton);

    EXPECT_EQ(boxes.shown, QList<ShownBox>({{BoxKind::Plain, "OK", "读取主机内容成功！"}}));
    EXPECT_EQ(readWindow->Label6->text(), "主机内容已读取");
    EXPECT_EQ(display(0), "  3     1 2 3 4 5 6 7     正     数字新型    512    音调2\n");
    EXPECT_TRUE(readWindow->Label3->isVisible());
    EXPECT_EQ(display(1), "共有 1个餐桌号：\n 65535    0A  FF  00        无             71             142\n");
    EXPECT_EQ(display(2), "发射机频率为出厂默认频率 430.225MHz");
}

TEST_F(ReadOverPty, ReceiversThroughNoisyReplies)
{
    host.loadReceiverMemory(Receiver::Internal, readMemoryFixture(receiverImage(4)));
    host.loadReceiverMemory(Receiver::External, readMemoryFixture(receiverImage(7)));
    // Only the first reply of the internal read carries noise; the external read further down has
    // every reply disturbed until the fault is cleared.
    host.setFault(Fault::Garbage, 1);
    QTest::mouseClick(readWindow->Command2, Qt::LeftButton);
    // Checked before the external read, because both receivers are shown through the same items:
    // 45 now, 78 afterwards.
    EXPECT_EQ(display(3), "此接收机的号码为： 45号");
    EXPECT_EQ(display(4), "接收机的频率为 315MHz");

    host.setFault(Fault::DoubledLeadIn);
    QTest::mouseClick(readWindow->Command3, Qt::LeftButton);
    host.setFault(Fault::None);
    EXPECT_EQ(display(3), "此接收机的号码为： 78号");
    EXPECT_EQ(display(4), "接收机的频率为 315.6MHz");
    EXPECT_EQ(boxes.shown, QList<ShownBox>({{BoxKind::Plain, "OK", "读取内置接收机内容成功！"},
                                            {BoxKind::Plain, "OK", "读取外置接收机内容成功！"}}));
    // subram holds the receiver read last, so it must match the external memory byte for byte,
    // although each reply came with a doubled lead-in.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(images.subram.data()), 256), host.receiverMemory(Receiver::External));
}

TEST_F(ReadOverPty, WrongLengthStopsTheRead)
{
    // Five requests are answered normally and the sixth gets the wrong length.
    host.setFault(Fault::WrongLength, 1, 5);
    QTest::mouseClick(readWindow->Command1, Qt::LeftButton);
    EXPECT_EQ(boxes.shown, QList<ShownBox>({{BoxKind::Error, "错误", "接收数据长度错误！"}}));
    EXPECT_FALSE(images.mainread);
    // Five good requests and the faulty one. A retry, or a read that went on after the error,
    // would make it more than 6.
    EXPECT_EQ(host.requests().size(), 6);
}

} // namespace
} // namespace veluna::test
