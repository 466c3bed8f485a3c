// The transmitter frequency and its clearing, the message-unit type and the
// display setting, from the main window.
#include "replyrows.h"

#include "windows/widgets/listcombo.h"

namespace veluna::test {
namespace {

// Drives the frequency, clearing, unit-type and display commands as an operator would, by clicks
// and Enter keys on the window, and checks the request bytes, the boxes, the virtual wait and the
// focus. Tests that only judge replies hand a table of rows to the base fixture, which plays them
// against one command number; the others set the reply themselves and compare the request. The
// recorders for boxes and port requests keep growing until cleared, so a test that runs several
// commands clears them before each run it counts. Text7 feeds both command 11 forms, and Combo3
// feeds both the unit type and the display mode.
class SettingCommands : public ReplyRowFixture {
protected:
    void click(QPushButton *button) { QTest::mouseClick(button, Qt::LeftButton); }
    void enterIn(QWidget *input)
    {
        focusOn(input);
        pressEnter();
    }
};

const ShownBox kClearQuestion{BoxKind::Confirm, QStringLiteral("注意"),
                              QStringLiteral("不输入发射机频率值，将清除系统中对发射机的设置！\r\n是否继续？")};

// 430.225 times 10000 is 4302250, or hex 41A5AA, sent as three bytes with the highest first. In
// the frame, 0B is command 11 and 03 the payload length.
TEST_F(SettingCommands, TransmitterFrequencyIsSentIn100HzUnits)
{
    window->Text7->setText("430.225");
    replyWith(11, {});
    enterIn(window->Text7);
    ASSERT_EQ(port.requests.size(), 1);
    EXPECT_EQ(port.requests[0], hex("5555AA010B03 41A5AA 60"));
    EXPECT_EQ(boxes.shown, QList<ShownBox>{plainBox("发射机频率写入成功！", "OK")});
    // The value stays in the box fully selected, so the next frequency typed replaces it.
    EXPECT_TRUE(focusedWithAllSelected(window->Text7));
}

// An empty reply means success; any payload byte is a length error. Success, silence and a failed
// write all bring the focus to Text7, while a wrong length leaves it on the button.
TEST_F(SettingCommands, TransmitterFrequencyJudgesTheReply)
{
    window->Text7->setText("315.6");
    const ReplyRow rows[] = {
        {QByteArray(), plainBox("发射机频率写入成功！", "OK"), 1, true},
        {hex("00"), plainBox("返回数据长度错误", "错误"), 1, false},
        {std::nullopt, errorBox("超时没有返回数据!!"), 2, true},
    };
    const auto press = [this] { click(window->Command14); };
    expectReplies(11, rows, window->Command14, press, window->Text7);
    expectFailure(errorBox("发射机频率写入失败!"), window->Command14, press, window->Text7);
    EXPECT_TRUE(focusedWithAllSelected(window->Text7));
}

TEST_F(SettingCommands, AnEmptyFrequencyClearsOnlyAfterOk)
{
    // A first press after start finds the box empty.
    boxes.confirmAnswers = {false};
    // The focus is compared with what focusOn returns, not with the button itself, since the
    // widget that ends up with the focus is what counts.
    QWidget *before = focusOn(window->Command14);
    click(window->Command14);
    EXPECT_EQ(boxes.shown, QList<ShownBox>{kClearQuestion});
    EXPECT_EQ(boxes.owners, QList<QWidget *>{window.get()});
    // This looks at the raw bytes and not at the parsed requests, so even part of a frame sent
    // before the answer would fail the test.
    EXPECT_TRUE(port.written.isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), before) << "cancelled: the focus is not moved";

    // Only the first press was given a refusal. This one is expected to go through and send
    // command 11 with length 00 and no payload, which is what tells clearing from a frequency
    // write.
    boxes.clear();
    replyWith(11, {});
    click(window->Command14);
    ASSERT_EQ(port.requests.size(), 1);
    EXPECT_EQ(port.requests[0], hex("5555AA010B00 F3"));
    EXPECT_EQ(boxes.shown, (QList<ShownBox>{kClearQuestion, plainBox("发射机设置清除成功！", "OK")}));
}

// Clearing shares command 11 with the frequency write but waits longer: a reply is taken at the
// end of a two-second period, and silence lasts three periods, so 2 and 6 seconds instead of 1 and
// 2. Text7 is never filled here, so each run asks the question first.
TEST_F(SettingCommands, ClearingWaitsPeriodsOfTwoSeconds)
{
    const ReplyRow rows[] = {
        {QByteArray(), plainBox("发射机设置清除成功！", "OK"), 2, true},
        {hex("0000"), plainBox("返回数据长度错误", "错误"), 2, false},
        {std::nullopt, errorBox("超时没有返回数据!!"), 6, true},
    };
    const auto press = [this] { click(window->Command14); };
    expectReplies(11, rows, window->Command14, press, window->Text7, {kClearQuestion});
    expectFailure(errorBox("发射机频率写入失败!"), window->Command14, press, window->Text7, {kClearQuestion});

    // A reply in the third period is still taken.
    boxes.clear();
    // 5.5 seconds falls between the second period's end at 4 and the third's at 6, so the reply
    // must be accepted and the whole wait still comes to 6 seconds.
    replyWith(11, {}, std::chrono::milliseconds(5500));
    const auto wait = waited(press);
    EXPECT_EQ(boxes.shown, (QList<ShownBox>{kClearQuestion, plainBox("发射机设置清除成功！", "OK")}));
    EXPECT_TRUE(lastedSeconds(wait, 6));
}

TEST_F(SettingCommands, UnitTypeSendsTheCodeAndNamesIt)
{
    struct Case {
        const char *what;
        int entry;         // -1: typed text
        const char *payload;
        const char *text;
    };
    // Entry 0 sends FF and entry 1 sends 00. Typed text that is no chosen entry counts as the
    // second kind, so it also sends 00.
    const Case cases[] = {
        {"数字", 0, "FF", "信息机类型设为数字机！"},
        {"语音", 1, "00", "信息机类型设为语音机！"},
        {"typed", -1, "00", "信息机类型设为语音机！"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The typed case selects entry 0 first, whose own code is FF. The expected 00 therefore
        // proves that typing over an entry drops the choice.
        window->Combo3->setCurrentIndex(std::max(c.entry, 0));
        if (c.entry < 0)
            window->Combo3->setEditText("数");
        const ReplyRow rows[] = {{QByteArray(), plainBox(c.text, "OK"), 1, false}};
        expectReplies(19, rows, window->Command20, [this] { click(window->Command20); });
        // A failed ASSERT inside expectReplies leaves only that helper, so this line can run with
        // no request recorded; value(0) then gives an empty array instead of reading past the end.
        EXPECT_EQ(port.requests.value(0), frame::request(19, hex(c.payload)));
    }
}

// The focus stays on the button in both outcomes, and expectFailure is given no home widget, so it
// expects the same after a failed write.
TEST_F(SettingCommands, UnitTypeJudgesTheReply)
{
    const ReplyRow rows[] = {
        {hex("00"), plainBox("返回数据长度错误", "错误"), 1, false},
        {std::nullopt, errorBox("超时没有返回数据!!"), 2, false},
    };
    const auto press = [this] { click(window->Command20); };
    expectReplies(19, rows, window->Command20, press);
    expectFailure(errorBox("设置信息机类型失败!"), window->Command20, press);
}

TEST_F(SettingCommands, DisplaySendsModeAndInterval)
{
    struct Case {
        int entry;
        const char *interval;
        const char *payload;
    };
    // The first payload byte is the mode, equal to the entry's index, and the second is the
    // interval in whole seconds: 30 becomes 1E. 2.5 becomes 02 and not 03, so a half here goes to
    // the even number.
    const Case cases[] = {{0, "2.5", "0002"}, {0, "30", "001E"}, {1, "2", "0102"}, {1, "7", "0107"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.interval);
        window->Combo3->setCurrentIndex(c.entry);
        window->displayInterval->setText(c.interval);
        port.requests.clear();
        boxes.clear();
        replyWith(12, {});
        enterIn(window->Combo3);
        ASSERT_EQ(port.requests.size(), 1);
        EXPECT_EQ(port.requests[0], frame::request(12, hex(c.payload)));
        EXPECT_EQ(boxes.shown, QList<ShownBox>{plainBox("显示屏设置成功！", "OK")});
    }
    // The loop clears the requests at the start of a pass, so the last case, mode 1 with 7
    // seconds, is still recorded. It is compared byte for byte, without the frame helper used
    // above.
    EXPECT_EQ(port.requests[0], hex("5555AA010C02 0107 E8"));
}

TEST_F(SettingCommands, AnEmptyIntervalTakesTheModesDefaultAfterANote)
{
    struct Case {
        int entry; // -1: typed text
        const char *note;
        const char *payload; // null: nothing sent
        ShownBox outcome;
    };
    // The default named in the note is also what goes out: 10 seconds as 0A for entry 0, 5 as 05
    // for entry 1. With typed text the note still comes, but the command then fails before
    // sending.
    const Case cases[] = {
        {0, "闪烁显示方式的默认闪烁时间为10秒", "000A", plainBox("显示屏设置成功！", "OK")},
        {1, "滚动显示方式的默认间隔时间为5秒", "0105", plainBox("显示屏设置成功！", "OK")},
        {-1, "滚动显示方式的默认间隔时间为5秒", nullptr, errorBox("显示屏设置失败！")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.note);
        window->Combo3->setCurrentIndex(std::max(c.entry, 0));
        if (c.entry < 0)
            window->Combo3->setEditText("滚动");
        window->displayInterval->clear();
        port.requests.clear();
        boxes.clear();
        // Starts as false, so a note that never appears fails the test just as one shown after the
        // request does.
        bool noteBeforeTheSend = false;
        boxes.onShow = [&](const ShownBox &box) {
            if (box.kind == BoxKind::Plain && box.title == "注意")
                noteBeforeTheSend = port.requests.isEmpty();
        };
        replyWith(12, {});
        enterIn(window->Combo3);
        // The handler refers to a variable of this pass, so it is removed before that variable
        // goes out of scope.
        boxes.onShow = nullptr;
        EXPECT_TRUE(noteBeforeTheSend);
        EXPECT_EQ(boxes.shown, (QList<ShownBox>{plainBox(c.note, "注意"), c.outcome}));
        if (c.payload) {
            ASSERT_EQ(port.requests.size(), 1);
            EXPECT_EQ(port.requests[0], frame::request(12, hex(c.payload)));
        } else {
            EXPECT_TRUE(port.requests.isEmpty());
        }
    }
}

// Typing the name of a mode is not choosing it. The interval of 5 is valid, so the missing choice
// is the only cause left for the failure.
TEST_F(SettingCommands, DisplayWithoutAChosenModeFailsWithoutSending)
{
    window->Combo3->setEditText("闪烁");
    window->displayInterval->setText("5");
    QWidget *before = focusOn(window->Combo3);
    pressEnter();
    EXPECT_EQ(boxes.shown, QList<ShownBox>{errorBox("显示屏设置失败！")});
    EXPECT_TRUE(port.written.isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), before);
}

// Enter in the mode list and in the interval box must behave alike, so the same rows run from
// both. Silence lasts 3 seconds here, and the wrong-length box is an error box, unlike the plain
// one of the other commands.
TEST_F(SettingCommands, DisplayJudgesTheReplyAndLeavesTheFocus)
{
    window->displayInterval->setText("12");
    const ReplyRow rows[] = {
        {QByteArray(), plainBox("显示屏设置成功！", "OK"), 1, false},
        {hex("00"), errorBox("返回数据长度错误"), 1, false},
        {std::nullopt, errorBox("超时没有返回数据!!"), 3, false},
    };
    // pressEnter sends the key to whatever has the focus, so it relies on expectReplies focusing
    // the start widget before the trigger runs.
    expectReplies(12, rows, window->Combo3, pressEnter);
    expectReplies(12, rows, window->displayInterval, pressEnter);
    expectFailure(errorBox("显示屏设置失败！"), window->Combo3, pressEnter);
}

TEST_F(SettingCommands, APortThatStaysClosedEndsQuietlyAndAsksNothing)
{
    port.refuseOpen = true;
    // The order matters: clearing needs the empty Text7 that the frequency run then fills.
    // Expecting the port's box alone also shows that opening comes before the clearing question,
    // the default-interval note and the check that rejects "x".
    const std::pair<const char *, std::function<void()>> runs[] = {
        {"clearing", [this] { click(window->Command14); }},
        {"frequency", [this] { window->Text7->setText("430.225"); click(window->Command14); }},
        {"unit type", [this] { click(window->Command20); }},
        {"display with the default", [this] { window->displayInterval->clear(); enterIn(window->Combo3); }},
        {"display", [this] { window->displayInterval->setText("x"); enterIn(window->displayInterval); }},
    };
    for (const auto &[what, run] : runs) {
        SCOPED_TRACE(what);
        boxes.clear();
        run();
        EXPECT_EQ(boxes.shown, QList<ShownBox>{errorBox("没发现此端口或端口已被其它程序占用!")});
    }
    EXPECT_TRUE(port.written.isEmpty());
}

} // namespace
} // namespace veluna::test
