// The read window against the simulated host over a real pseudo-terminal:
// what the main window wrote into the host comes back in the typed display.
#include "hostsimharness.h"

#include "fixtures/memoryfixtures.h"
#include "support/pagerexample.h"
#include "support/qtprinters.h"
#include "support/toolparts.h"

#include "common/listcombo.h"
#include "mainwin/form1.h"
#include "memread/form3.h"
#include "memread/memoryimages.h"
#include "serial/clock.h"
#include "serial/frame.h"
#include "serial/qtlineport.h"
#include "serial/seriallink.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace veluna::test {
namespace {

using namespace std::chrono_literals;

class ReadOverPty : public ::testing::Test, protected RealLineTool {
protected:
    HostSimHarness host;
    std::unique_ptr<Form1> mainWindow;
    form3 *window = nullptr;

    ReadOverPty() : RealLineTool() {}

    void SetUp() override
    {
        host.exportAsComPort(1);
        mainWindow = std::make_unique<Form1>(link, boxes, images);
        mainWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow.get()));
        QTest::mouseClick(mainWindow->Command12, Qt::LeftButton);
        window = mainWindow->readWindow();
        ASSERT_TRUE(window && window->isVisible());
    }
    void TearDown() override
    {
        link.closePort();
        qunsetenv("VELUNA_COM1");
    }

    // Pager 3: 数字新型 512, 正, address 1234567, 音调2, through the main window.
    void writePager3()
    {
        fillPager3Example(*mainWindow);
        QTest::mouseClick(mainWindow->Command1, Qt::LeftButton);
        ASSERT_EQ(boxes.shown.size(), 1);
        ASSERT_EQ(boxes.shown[0].text, "设置传呼号成功！");
        boxes.clear();
    }

    QString display(int item)
    {
        window->Combo1->setCurrentIndex(item);
        QTest::mouseClick(window->Command5, Qt::LeftButton);
        return window->Text1->toPlainText();
    }
};

TEST_F(ReadOverPty, WrittenPagerAndLoadedTableCallerComeBack)
{
    host.loadHostMemory(readMemoryFixture(tableImage(1)));
    writePager3();
    QTest::mouseClick(window->Command1, Qt::LeftButton);

    EXPECT_EQ(boxes.shown, QList<ShownBox>({{BoxKind::Plain, "OK", "读取主机内容成功！"}}));
    EXPECT_EQ(window->Label6->text(), "主机内容已读取");
    EXPECT_EQ(display(0), "  3     1 2 3 4 5 6 7     正     数字新型    512    音调2\n");
    EXPECT_TRUE(window->Label3->isVisible());
    EXPECT_EQ(display(1), "共有 1个餐桌号：\n 65535    0A  FF  00        无             71             142\n");
    EXPECT_EQ(display(2), "发射机频率为出厂默认频率 430.225MHz");
}

TEST_F(ReadOverPty, ReceiversThroughNoisyReplies)
{
    host.loadReceiverMemory(Receiver::Internal, readMemoryFixture(receiverImage(4)));
    host.loadReceiverMemory(Receiver::External, readMemoryFixture(receiverImage(7)));
    host.setFault(Fault::Garbage, 1);
    QTest::mouseClick(window->Command2, Qt::LeftButton);
    EXPECT_EQ(display(3), "此接收机的号码为： 45号");
    EXPECT_EQ(display(4), "接收机的频率为 315MHz");

    host.setFault(Fault::DoubledLeadIn);
    QTest::mouseClick(window->Command3, Qt::LeftButton);
    host.setFault(Fault::None);
    EXPECT_EQ(display(3), "此接收机的号码为： 78号");
    EXPECT_EQ(display(4), "接收机的频率为 315.6MHz");
    EXPECT_EQ(boxes.shown, QList<ShownBox>({{BoxKind::Plain, "OK", "读取内置接收机内容成功！"},
                                            {BoxKind::Plain, "OK", "读取外置接收机内容成功！"}}));
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(images.subram.data()), 256), host.receiverMemory(Receiver::External));
}

TEST_F(ReadOverPty, WrongLengthStopsTheRead)
{
    host.setFault(Fault::WrongLength, 1, 5);
    QTest::mouseClick(window->Command1, Qt::LeftButton);
    EXPECT_EQ(boxes.shown, QList<ShownBox>({{BoxKind::Error, "错误", "接收数据长度错误！"}}));
    EXPECT_FALSE(images.mainread);
    EXPECT_EQ(host.requests().size(), 6);
}

} // namespace
} // namespace veluna::test
