// The port controls of the main window over real pseudo-terminals.
#include "support/pagerexample.h"
#include "support/ptypair.h"
#include "support/residentmemory.h"
#include "support/toolparts.h"

#include "windows/widgets/listcombo.h"
#include "windows/main/form1.h"
#include "core/images/memoryimages.h"
#include "line/clock.h"
#include "line/frame.h"
#include "line/qtlineport.h"
#include "line/seriallink.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <thread>

namespace veluna::test {
namespace {

using namespace std::chrono_literals;

// The one box expected for each failed opening here; the reason shows only in the status label.
const ShownBox kCannotOpen{BoxKind::Error, "错误", "没发现此端口或端口已被其它程序占用!"};

// The window is declared last and so is destroyed first, before the pseudo-terminals and before
// the link, boxes and images it was given from the base class.
class PortStates : public ::testing::Test, protected RealLineTool {
protected:
    PtyPair com1;
    PtyPair com3;
    std::unique_ptr<Form1> window;

    PortStates() : RealLineTool() {}

    void SetUp() override
    {
        qputenv("VELUNA_COM1", com1.devicePath().toLocal8Bit());
        qputenv("VELUNA_COM3", com3.devicePath().toLocal8Bit());
        // COM5 is named but leads to no device, unlike COM7, for which nothing is set here.
        qputenv("VELUNA_COM5", "/nonexistent/veluna-line");
        window = std::make_unique<Form1>(link, boxes, images);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override
    {
        for (const char *name : {"VELUNA_COM1", "VELUNA_COM3", "VELUNA_COM5"})
            qunsetenv(name);
    }

    // Checks the link, the port beneath it, the status label and the button caption together, so a
    // window that shows one state while the line is in another fails.
    void expectState(bool open, const char *status, const char *caption)
    {
        EXPECT_EQ(link.portopen(), open);
        EXPECT_EQ(port.isOpen(), open);
        EXPECT_EQ(window->Label11->text(), QString::fromUtf8(status));
        EXPECT_EQ(window->Command15->text(), QString::fromUtf8(caption));
    }
    void typePortName(const QString &name)
    {
        window->Combo5->lineEdit()->selectAll();
        QTest::keyClick(window->Combo5->lineEdit(), Qt::Key_Delete); // an empty name stays empty
        QTest::keyClicks(window->Combo5->lineEdit(), name);
    }
    // Moves down only: an index at or above the current row does nothing, and the list must hold
    // the index asked for, since the loop ends only on reaching it.
    void pickPort(int index)
    {
        window->Combo5->setFocus();
        while (window->Combo5->currentIndex() < index)
            QTest::keyClick(window->Combo5, Qt::Key_Down);
    }
};

// The status before any opening (串口关闭) differs from the one after a close (串口已关闭). Double-clicking
// Label9 toggles the port just as the button does.
TEST_F(PortStates, ToggleOpensAndClosesThePort)
{
    expectState(false, "串口关闭", "打开");
    QTest::mouseClick(window->Command15, Qt::LeftButton);
    expectState(true, "COM1已打开", "关闭");
    QTest::mouseClick(window->Command15, Qt::LeftButton);
    expectState(false, "串口已关闭", "打开");
    QTest::mouseDClick(window->Label9, Qt::LeftButton);
    expectState(true, "COM1已打开", "关闭");
    QTest::mouseDClick(window->Label9, Qt::LeftButton);
    expectState(false, "串口已关闭", "打开");
    EXPECT_TRUE(boxes.shown.isEmpty());
}

TEST_F(PortStates, OpenedPortCarriesTheBytes)
{
    window->openport();
    ASSERT_TRUE(link.portopen());
    QByteArray arrived;
    // The afterSend hook plays the host on this same thread: it takes the request off the far end
    // and puts the reply on the line, so no second thread is needed.
    const ExchangeResult result = link.exchange(9, {}, {.tries = 2, .waitsecs = 1}, {.afterSend = [&] {
        arrived = com1.readAvailable(500);
        com1.write(frame::reply(9));
    }});
    EXPECT_EQ(arrived, frame::request(9));
    EXPECT_TRUE(result.replyok());
}

TEST_F(PortStates, PickingAnotherPortClosesTheOpenOne)
{
    window->openport();
    expectState(true, "COM1已打开", "关闭");
    // From COM1 at index 0 this is two Down presses to COM3. The open port is closed, but the new
    // one stays closed until openport is called.
    pickPort(2);
    expectState(false, "串口已关闭", "打开");
    window->openport();
    expectState(true, "COM3已打开", "关闭");
    // With tries 0 the request still goes out once, which is enough to see which device the link
    // now writes to.
    link.exchange(9, {}, {.tries = 0});
    EXPECT_EQ(com3.readAvailable(500), frame::request(9));
}

// Unlike picking from the list, typing leaves the open port alone. Even openport afterwards stays
// on COM1: the request arrives there and COM3 receives nothing.
TEST_F(PortStates, TypingAPortNameKeepsTheOpenPort)
{
    window->openport();
    typePortName(QStringLiteral("COM3"));
    window->Text4->setFocus(); // leaving the list finishes the typing
    QApplication::processEvents();
    expectState(true, "COM1已打开", "关闭");
    window->openport();
    link.exchange(9, {}, {.tries = 0});
    EXPECT_EQ(com1.readAvailable(500), frame::request(9));
    EXPECT_TRUE(com3.readAvailable().isEmpty());
}

// Malformed names and the empty one give 端口名称无效, well-formed ones without a device give 没有此端口.
// Each name is tried through the button and through openport, with the boxes cleared between, so
// each way must show exactly one box.
TEST_F(PortStates, NamesWithoutAUsablePortFailWithThePortMessage)
{
    const struct {
        const char *name;
        const char *status;
    } cases[] = {
        {"COM10", "COM10：端口名称无效"}, {"COMx", "COMx：端口名称无效"}, {"", "端口名称无效"},
        {"COM5", "COM5：没有此端口"},     {"COM7", "COM7：没有此端口"},
    };
    for (const auto &[name, status] : cases) {
        boxes.clear();
        typePortName(QString::fromLatin1(name));
        QTest::mouseClick(window->Command15, Qt::LeftButton);
        EXPECT_EQ(boxes.shown, QList<ShownBox>({kCannotOpen})) << name;
        expectState(false, status, "打开");
        boxes.clear();
        window->openport();
        EXPECT_EQ(boxes.shown, QList<ShownBox>({kCannotOpen})) << name;
    }
}

// A second port object in this process stands for the other program and must open COM1 before the
// click. The box is the same as for a missing port; only the label says it is occupied.
TEST_F(PortStates, APortHeldByAnotherProgramIsRefused)
{
    QtLinePort other;
    other.open(PortName::com(1));
    QTest::mouseClick(window->Command15, Qt::LeftButton);
    EXPECT_EQ(boxes.shown, QList<ShownBox>({kCannotOpen}));
    expectState(false, "COM1：端口被占用", "打开");
}

TEST_F(PortStates, AVanishedPortFailsTheNextExchangeWithoutHanging)
{
    window->openport();
    ASSERT_TRUE(link.portopen());
    com1.hangUp();
    const auto start = clock.now();
    // Three tries of one second each could take about three seconds, so ending in under one shows
    // that the lost port is noticed without sitting out the waits.
    const ExchangeResult result = link.exchange(9, {}, {.tries = 3, .waitsecs = 1});
    EXPECT_EQ(result.ending, ExchangeResult::Ending::PortGone);
    EXPECT_FALSE(result.sent);
    EXPECT_FALSE(result.replyok());
    EXPECT_LT(clock.now() - start, 1s);
}

TEST_F(PortStates, AStreamWhileThePortIsIdleCostsNoMemoryAndTheNextCommandSucceedsAtOnce)
{
    window->openport();
    ASSERT_TRUE(link.portopen());
    // Lets the window and the port settle, so that memory taken by opening is not counted as
    // growth.
    QTest::qWait(200);
    const long before = residentKilobytes();
    // Ten seconds of reply headers as fast as the line takes them, the event
    // loop running as it does between commands.
    qint64 sent = 0;
    // The device thread alone writes sent, and it is read only after the join, so it needs no
    // lock.
    std::thread device([this, &sent] { sent = com1.stream(QByteArray::fromHex("55AA0201"), 10s); });
    // Runs 200 ms longer than the stream, so the event loop is still turning when the last bytes
    // come in.
    QDeadlineTimer streaming(10s + 200ms);
    while (!streaming.hasExpired())
        QTest::qWait(50);
    device.join();
    const long after = residentKilobytes();
    EXPECT_GT(sent, 1'000'000) << "the stream reached the tool";
    EXPECT_LT(after - before, 2 * 1024) << "kilobytes kept from " << sent << " bytes received while idle";

    // The click below returns only when the command has ended, so the host must answer from
    // another thread. Bytes are gathered in heard because the request may arrive in pieces. The
    // five-second guard lets the thread finish, and the join return, even if no request comes.
    std::thread host([this] {
        QByteArray heard;
        const QDeadlineTimer guard(5s);
        while (!heard.contains(QByteArray::fromHex("5555AA01010D")) && !guard.hasExpired())
            heard += com1.readAvailable(50);
        com1.write(frame::reply(1));
    });
    fillPager3Example(*window);
    QTest::mouseClick(window->Command1, Qt::LeftButton);
    host.join();
    // Exactly one success box: the headers streamed earlier neither spoil this command nor bring
    // up a further message.
    EXPECT_EQ(boxes.shown, QList<ShownBox>({{BoxKind::Plain, "OK", "设置传呼号成功！"}}));
}

} // namespace
} // namespace veluna::test
