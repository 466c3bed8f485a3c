// The receiver frequency and number, and the receiver and host
// initialisations, from the main window.
#include "replyrows.h"

#include "windows/widgets/listcombo.h"

#include <QGroupBox>

namespace veluna::test {
namespace {

// Drives the receiver frequency, the receiver number and the two initialisations from the main
// window, then compares the request bytes, the message boxes and the focus that follow. A test
// sets one reply by command code with replyWith, or hands a table of replies to expectReplies and
// the failure text to expectFailure. port.requests and boxes fill up over a whole test, so they
// are cleared between commands where the next check looks at the first entry.
class ReceiverCommands : public ReplyRowFixture {
protected:
    void clickFrequency() { QTest::mouseClick(window->Command13, Qt::LeftButton); }
    // The receiver-number group is never shown; these tests show it where
    // the focus has to be seen.
    void showNumberGroup()
    {
        // adjustSize() fits the group to its contents and raise() puts it above siblings that
        // overlap it. settle() comes last so that it acts on the shown group.
        window->Frame2->adjustSize();
        window->Frame2->raise();
        window->Frame2->show();
        settle();
    }
};

// The payload is the index of the entry as one byte: entry 4 sends 04. The untouched window sends
// 07, so entry 7 is the one chosen at loading, and the -1 row must run before any index is set.
TEST_F(ReceiverCommands, FrequencySendsTheCodeOfTheChosenEntry)
{
    struct Case {
        int entry; // -1: as loaded
        const char *payload;
    };
    const Case cases[] = {{-1, "07"}, {0, "00"}, {4, "04"}, {7, "07"}};
    for (const Case &c : cases) {
        if (c.entry >= 0)
            window->Combo2->setCurrentIndex(c.entry);
        port.requests.clear();
        replyWith(10, {});
        clickFrequency();
        ASSERT_EQ(port.requests.size(), 1) << c.entry;
        EXPECT_EQ(port.requests[0], frame::request(10, hex(c.payload))) << c.entry;
    }
    // Still the request of the last row, entry 7, now spelled out byte by byte. The last byte
    // brings the sum from 01 onwards to FF: 01+0A+01+07 = 13, and 13+EC = FF.
    EXPECT_EQ(port.requests[0], hex("5555AA010A01 07 EC"));
}

TEST_F(ReceiverCommands, FrequencyJudgesTheReplyAndLeavesTheFocus)
{
    const ReplyRow rows[] = {
        {QByteArray(), plainBox("接收器频率写入成功！", "OK"), 1, false},
        {hex("00"), plainBox("返回数据长度错误", "错误"), 1, false},
        {hex("0102"), plainBox("返回数据长度错误", "错误"), 1, false},
        {std::nullopt, errorBox("超时没有返回数据!!"), 3, false},
    };
    expectReplies(10, rows, window->Combo2, pressEnter);
    expectFailure(errorBox("接收器频率写入失败!"), window->Combo2, pressEnter);
}

// A number in Text10 adds a second byte after the entry's index: entry 2 with "5" gives 02 05, and
// with "80" gives 02 50, since 80 is hex 50.
TEST_F(ReceiverCommands, AReceiverNumberInTheHiddenBoxSendsTheTwoByteForm)
{
    EXPECT_TRUE(window->Text10->isHidden());
    window->Combo2->setCurrentIndex(2);
    window->Text10->setText("5");
    replyWith(10, {});
    clickFrequency();
    ASSERT_EQ(port.requests.size(), 1);
    EXPECT_EQ(port.requests[0], frame::request(10, hex("0205")));
    EXPECT_EQ(boxes.shown, QList<ShownBox>{plainBox("接收器频率写入成功！", "OK")});

    port.requests.clear();
    window->Text10->setText("80");
    QTest::keyClick(window->Text10, Qt::Key_Return);
    ASSERT_EQ(port.requests.size(), 1) << "Enter in the box writes the frequency";
    EXPECT_EQ(port.requests[0], frame::request(10, hex("0250")));
}

TEST_F(ReceiverCommands, NumberFromTheHiddenGroupIsSent)
{
    EXPECT_TRUE(window->Frame2->isHidden());
    for (const auto &[text, payload] : {std::pair{"1", "01"}, {"80", "50"}, {"45", "2D"}}) {
        window->Text2->setText(text);
        port.requests.clear();
        replyWith(2, {});
        // click() works on a button in a hidden group, where no real mouse press could reach it.
        window->Command2->click();
        ASSERT_EQ(port.requests.size(), 1) << text;
        EXPECT_EQ(port.requests[0], frame::request(2, hex(payload))) << text;
    }
    port.requests.clear();
    QTest::keyClick(window->Text2, Qt::Key_Return);
    EXPECT_EQ(port.requests.size(), 1) << "Enter in the box sets the number";
}

TEST_F(ReceiverCommands, NumberJudgesTheReply)
{
    showNumberGroup();
    window->Text2->setText("12");
    const ReplyRow rows[] = {
        {QByteArray(), plainBox("设置接收器号码成功！", "OK"), 1, true},
        {hex("01"), plainBox("返回数据长度错误", "错误"), 1, false},
        {std::nullopt, errorBox("超时没有返回数据!!"), 2, true},
    };
    const auto click = [this] { QTest::mouseClick(window->Command2, Qt::LeftButton); };
    expectReplies(2, rows, window->Command2, click, window->Text2);
    // Looked at before expectFailure runs the command again: the number is left selected, so
    // typing replaces it.
    EXPECT_TRUE(focusedWithAllSelected(window->Text2));
    expectFailure(errorBox("设置接收器号码失败!"), window->Command2, click, window->Text2);
}

TEST_F(ReceiverCommands, ReceiverInitialisationAsksNothing)
{
    replyWith(8, {});
    QTest::mouseClick(window->Command6, Qt::LeftButton);
    ASSERT_EQ(port.requests.size(), 1);
    EXPECT_EQ(port.requests[0], hex("5555AA010800 F6"));
    EXPECT_EQ(boxes.shown, QList<ShownBox>{plainBox("初始化接收器成功！", "OK")});

    const ReplyRow rows[] = {
        {QByteArray(), plainBox("初始化接收器成功！", "OK"), 1, false},
        {hex("00"), plainBox("返回数据长度错误", "错误"), 1, false},
        {std::nullopt, errorBox("超时没有返回数据!!"), 4, false},
    };
    const auto click = [this] { QTest::mouseClick(window->Command6, Qt::LeftButton); };
    expectReplies(8, rows, window->Command6, click);
    expectFailure(errorBox("初始化接收器失败!"), window->Command6, click);
}

// Compared whole, so the line break and the three spaces that open the second line count too.
const ShownBox kHostInitQuestion{BoxKind::Confirm, QStringLiteral("注意！！"),
                                 QStringLiteral("执行此操作将清除主机内存储的所有信息！！\r\n"
                                                "   您确认执行请按确定，否则请取消！")};

TEST_F(ReceiverCommands, HostInitialisationIsSentOnlyAfterOk)
{
    boxes.confirmAnswers = {false};
    QTest::mouseClick(window->Command7, Qt::LeftButton);
    EXPECT_EQ(boxes.shown, QList<ShownBox>{kHostInitQuestion});
    EXPECT_TRUE(port.written.isEmpty()) << "cancelled: nothing sent, nothing further shown";
    EXPECT_EQ(boxes.owners, QList<QWidget *>{window.get()});

    boxes.clear();
    boxes.confirmAnswers = {true};
    // Starts false, so a question that never comes fails the check as well.
    bool askedWithPortOpen = false;
    boxes.onShow = [&](const ShownBox &box) {
        // The success box passes through here too, after the request has been written, and would
        // turn the flag back to false.
        if (box.kind == BoxKind::Confirm)
            askedWithPortOpen = link.portopen() && port.written.isEmpty();
    };
    replyWith(9, {});
    QTest::mouseClick(window->Command7, Qt::LeftButton);
    // The handler refers to a local of this test and must not outlive it.
    boxes.onShow = nullptr;
    EXPECT_TRUE(askedWithPortOpen);
    ASSERT_EQ(port.requests.size(), 1);
    EXPECT_EQ(port.requests[0], hex("5555AA010900 F5"));
    EXPECT_EQ(boxes.shown, (QList<ShownBox>{kHostInitQuestion, plainBox("初始化主机成功！", "OK")}));
}

// The wrong-length and timeout texts end in other punctuation than those of the receiver
// initialisation, so the rows cannot be shared. The question comes before each outcome.
TEST_F(ReceiverCommands, HostInitialisationJudgesTheReplyInItsOwnWords)
{
    const ReplyRow rows[] = {
        {QByteArray(), plainBox("初始化主机成功！", "OK"), 1, false},
        {hex("00"), plainBox("返回数据长度错误！", "错误"), 1, false},
        {std::nullopt, errorBox("超时没有返回数据！"), 3, false},
    };
    const auto click = [this] { QTest::mouseClick(window->Command7, Qt::LeftButton); };
    expectReplies(9, rows, window->Command7, click, nullptr, {kHostInitQuestion});
    expectFailure(errorBox("初始化主机失败!"), window->Command7, click, nullptr, {kHostInitQuestion});
}

TEST_F(ReceiverCommands, APortThatStaysClosedEndsQuietlyAndAsksNothing)
{
    // Gives Command2 a number it accepts, so that the closed port is what stops it.
    window->Text2->setText("5");
    port.refuseOpen = true;
    for (QPushButton *button : {window->Command13, window->Command2, window->Command6, window->Command7}) {
        SCOPED_TRACE(button->objectName().toStdString());
        boxes.clear();
        button->click();
        EXPECT_EQ(boxes.shown, QList<ShownBox>{errorBox("没发现此端口或端口已被其它程序占用!")});
    }
    EXPECT_TRUE(port.written.isEmpty());
}

} // namespace
} // namespace veluna::test
