// Writing and deleting a pager from the main window.
#include "commandtesting.h"
#include "support/pagerexample.h"

#include "windows/widgets/listcombo.h"

#include <QLabel>
#include <QPushButton>

namespace veluna::test {
namespace {

using namespace std::chrono_literals;

// Drives the main window with real clicks and key presses and checks what comes out at both ends:
// the request bytes at the scripted port and the boxes, focus and status row the operator sees. A
// test fills the fields, sets how the port will answer, presses the button and then looks, because
// the command waits for its reply inside the press. The reply must therefore be scripted
// beforehand, and recorded boxes and requests cleared before a second press whose result is
// compared as a whole.
class PagerCommands : public CommandFixture {
protected:
    void fillWorkedExample()
    {
        fillPager3Example(*window);
    }
};

TEST_F(PagerCommands, WriteSendsTheWorkedExampleAndReportsSuccess)
{
    fillWorkedExample();
    replyWith(1, {});
    const auto wait = waited([&] { QTest::mouseClick(window->Command1, Qt::LeftButton); });
    ASSERT_EQ(port.requests.size(), 1);
    // After 5555AA01 come the command 01 and the length 0D, so 13 payload bytes follow, then the
    // checksum. That last byte is the complement of the sum from the fourth byte on: the sum here
    // is 34 hex, which gives CB.
    EXPECT_EQ(port.requests[0], hex("5555AA01010D000300040101020304050607 01CB"));
    EXPECT_EQ(boxes.shown, QList<ShownBox>{plainBox("设置传呼号成功！", "OK")});
    EXPECT_TRUE(focusedWithAllSelected(window->Text1[0]));
    EXPECT_TRUE(lastedSeconds(wait, 1)) << "a reply is taken when the first period ends";
}

TEST_F(PagerCommands, DeleteSendsTheNumber)
{
    window->Text4->setText("5");
    replyWith(4, {});
    QTest::mouseClick(window->Command4, Qt::LeftButton);
    ASSERT_EQ(port.requests.size(), 1);
    // The same frame with a payload of one byte, the number: 01 + 04 + 01 + 05 = 0B hex, whose
    // complement is F4.
    EXPECT_EQ(port.requests[0], hex("5555AA01040105F4"));
}

TEST_F(PagerCommands, ListsWithoutAChosenEntry)
{
    struct Case {
        const char *what;
        int list;
        const char *typed;
        // The worked example has 00 04 01 here: two bytes of type, then the polarity. A typed rate
        // changes the type to 00 00 and leaves the polarity at 01; a typed polarity leaves the
        // type and gives FF.
        const char *typeAndPolarity; // payload bytes 2..4, hex; null: refused
    };
    const Case cases[] = {
        {"a typed rate with another model is type 0", 2, "9600", "000001"},
        {"a typed polarity is sent as 255", 1, "x", "0004FF"},
        {"a typed model fails the command", 0, "新型", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Filling in again undoes the text typed by the round before, so a case differs from the
        // worked example in one list.
        fillWorkedExample();
        window->Combo1[c.list]->setEditText(QString::fromUtf8(c.typed));
        port.requests.clear();
        boxes.clear();
        window->Text1[1]->setFocus();
        // Enter in the address box starts the write just as Command1 does.
        QTest::keyClick(window->Text1[1], Qt::Key_Return);
        if (c.typeAndPolarity) {
            ASSERT_EQ(port.requests.size(), 1);
            // The payload starts at byte 6 of the frame, so its bytes 2..4 are frame bytes 8..10.
            EXPECT_EQ(port.requests[0].mid(8, 3), hex(c.typeAndPolarity));
        } else {
            // The refusal comes before anything is sent, and the focus leaves the address box for
            // the first one.
            EXPECT_TRUE(port.requests.isEmpty());
            EXPECT_EQ(boxes.shown, QList<ShownBox>{errorBox("设置传呼号失败!")});
            EXPECT_TRUE(focusedWithAllSelected(window->Text1[0]));
        }
    }
    fillWorkedExample();
    window->Combo1[3]->setEditText("音调9");
    port.requests.clear();
    QTest::mouseClick(window->Command1, Qt::LeftButton);
    ASSERT_EQ(port.requests.size(), 1);
    // Byte 18 is payload byte 12, the last one before the checksum. The cast is needed where char
    // is signed: 0xFF would otherwise compare as -1.
    EXPECT_EQ(quint8(port.requests[0].at(18)), 0xFF) << "a typed tone is sent as 255";
}

TEST_F(PagerCommands, WriteJudgesTheReply)
{
    struct Case {
        // A payload, which may be empty, or no value for a device that stays silent.
        std::optional<QByteArray> reply;
        ShownBox box;
        bool focusHome; // else it stays in the address box, where Enter was pressed
        int seconds;
    };
    // An empty payload means success, while a single byte is already a wrong length. Silence is
    // given up after three seconds; a reply, good or bad, ends the wait after one.
    const Case cases[] = {
        {QByteArray(), plainBox("设置传呼号成功！", "OK"), true, 1},
        {hex("00"), plainBox("返回数据长度错误", "错误"), false, 1},
        {std::nullopt, errorBox("超时没有返回数据!!"), true, 3},
    };
    window->Text1[0]->setText("7");
    window->Text1[1]->setText("42");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.box.text.toStdString());
        boxes.clear();
        answer(1, c.reply);
        // The focus starts in the address box in each round, so that staying there and moving to
        // Text1[0] can be told apart.
        window->Text1[1]->setFocus();
        const auto wait = waited([&] { QTest::keyClick(window->Text1[1], Qt::Key_Return); });
        EXPECT_EQ(boxes.shown, QList<ShownBox>{c.box});
        EXPECT_TRUE(focusedWithAllSelected(c.focusHome ? window->Text1[0] : window->Text1[1]));
        EXPECT_TRUE(lastedSeconds(wait, c.seconds));
    }
}

TEST_F(PagerCommands, DeleteJudgesTheReplyAndReturnsToItsBox)
{
    struct Case {
        std::optional<QByteArray> reply;
        ShownBox box;
        int seconds;
    };
    // Here one payload byte is a valid answer: 01 means there is no such pager and 03 is a data
    // error. Two bytes are a wrong length even though the first is 01. Silence is given up after
    // two seconds, one sooner than for a write.
    const Case cases[] = {
        {QByteArray(), plainBox("删除传呼号成功！", "OK"), 1},
        {hex("01"), plainBox("无此传呼号！", "注意"), 1},
        {hex("03"), plainBox("返回数据错误", "错误"), 1},
        {hex("0101"), plainBox("返回数据长度错误", "错误"), 1},
        {std::nullopt, errorBox("删除传呼号失败，请检查与通讯端口的连接情况！"), 2},
    };
    window->Text4->setText("5");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.box.text.toStdString());
        boxes.clear();
        answer(4, c.reply);
        const auto wait = waited([&] { QTest::mouseClick(window->Command4, Qt::LeftButton); });
        EXPECT_EQ(boxes.shown, QList<ShownBox>{c.box});
        EXPECT_TRUE(focusedWithAllSelected(window->Text4));
        EXPECT_TRUE(lastedSeconds(wait, c.seconds));
    }
}

TEST_F(PagerCommands, ALateReplyIsNotTakenForTheNextDelete)
{
    window->Text4->setText("5");
    // Due at 2.5 seconds, half a second after the delete has given up at 2, so the advance of one
    // second below carries the clock past it.
    port.onRequest = [this](const QByteArray &) { port.arriveAfter(2500ms, frame::reply(4)); };
    QTest::mouseClick(window->Command4, Qt::LeftButton);
    ASSERT_EQ(boxes.shown, QList<ShownBox>{errorBox("删除传呼号失败，请检查与通讯端口的连接情况！")});
    clock.advance(1s); // the late reply arrives meanwhile

    boxes.clear();
    window->Text4->setText("6");
    // The second delete is answered differently from the first, so a leftover reply taken in its
    // place would show in the box.
    answer(4, hex("01"));
    QTest::mouseClick(window->Command4, Qt::LeftButton);
    EXPECT_EQ(boxes.shown, QList<ShownBox>{plainBox("无此传呼号！", "注意")});
}

TEST_F(PagerCommands, AFailingLineEndsInTheCommandsOwnFailure)
{
    fillWorkedExample();
    window->Text4->setText("5");
    QTest::mouseClick(window->Command15, Qt::LeftButton); // opened here, failing from now on
    // Set after the port is open, so the failure is met in sending and the box is the command's
    // own, not the one for a port that cannot be opened.
    port.failWrites = true;
    QTest::mouseClick(window->Command1, Qt::LeftButton);
    EXPECT_EQ(boxes.shown, QList<ShownBox>{errorBox("设置传呼号失败!")});
    EXPECT_TRUE(focusedWithAllSelected(window->Text1[0]));
    boxes.clear();
    QTest::mouseClick(window->Command4, Qt::LeftButton);
    EXPECT_EQ(boxes.shown, QList<ShownBox>{errorBox("删除传呼号失败!")});
    EXPECT_TRUE(focusedWithAllSelected(window->Text4));
}

// The device goes away during the wait, or while the port is idle: the tool
// closes the port, and the next command opens it again once it is back.
struct Vanishing {
    // Becomes part of the test's name, where googletest allows letters and digits but no spaces.
    const char *name;
    // If true, the device goes as the request reaches it; if false, before the command starts.
    bool duringTheWait;
    ShownBox box; // of the command that meets the port gone
    const char *status; // the status row after it
};

class PortGoingAway : public PagerCommands, public ::testing::WithParamInterface<Vanishing> {};

TEST_P(PortGoingAway, LeavesThePortClosedAndTheNextCommandOpensItAgain)
{
    const Vanishing &vanishing = GetParam();
    fillWorkedExample();
    QTest::mouseClick(window->Command15, Qt::LeftButton);
    ASSERT_EQ(window->Label11->text(), "COM1已打开");
    if (vanishing.duringTheWait)
        port.onRequest = [this](const QByteArray &) { port.gone = true; };
    else
        port.gone = true;
    QTest::mouseClick(window->Command1, Qt::LeftButton);
    EXPECT_EQ(boxes.shown, QList<ShownBox>{vanishing.box});
    EXPECT_EQ(window->Label11->text(), QString::fromUtf8(vanishing.status));
    // The button offers the opposite of the present state: 打开 while the port is closed, 关闭 once it
    // is open.
    EXPECT_EQ(window->Command15->text(), "打开");
    EXPECT_FALSE(link.portopen());
    EXPECT_FALSE(port.isOpen());

    port.gone = false; // the device is back
    boxes.clear();
    replyWith(1, {});
    QTest::mouseClick(window->Command1, Qt::LeftButton);
    EXPECT_EQ(boxes.shown, QList<ShownBox>{plainBox("设置传呼号成功！", "OK")});
    // One opening by the button and one by this command. The attempt made while the device was
    // still away is not counted.
    EXPECT_EQ(port.openings, 2);
    EXPECT_EQ(window->Label11->text(), "COM1已打开");
    EXPECT_EQ(window->Command15->text(), "关闭");
}

INSTANTIATE_TEST_SUITE_P(
    Device, PortGoingAway,
    ::testing::Values(Vanishing{"DuringTheWait", true, {BoxKind::Error, "错误", "超时没有返回数据!!"}, "串口关闭"},
                      // Opened again, and still away: the opening's failure in short.
                      Vanishing{"WhileIdleAndStillAway", false,
                                {BoxKind::Error, "错误", "没发现此端口或端口已被其它程序占用!"}, "COM1：打不开"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(PagerCommands, APortThatStaysClosedEndsQuietly)
{
    fillWorkedExample();
    window->Text4->setText("5");
    port.refuseOpen = true;
    for (QPushButton *button : {window->Command1, window->Command4}) {
        boxes.clear();
        QTest::mouseClick(button, Qt::LeftButton);
        // A single box for each button: the command adds no failure of its own after the
        // opening's.
        EXPECT_EQ(boxes.shown, QList<ShownBox>{errorBox("没发现此端口或端口已被其它程序占用!")});
    }
    EXPECT_TRUE(port.written.isEmpty());
}

} // namespace
} // namespace veluna::test
