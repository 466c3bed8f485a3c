// Registering callers in the repeater and setting and deleting urge-dish
// devices from the main window.
#include "commandtesting.h"
#include "support/qtprinters.h"

#include "windows/widgets/noticewindow.h"

#include <QGroupBox>
#include <QPushButton>

namespace veluna::test {
namespace {

using namespace std::chrono_literals;

// One of the four commands: its button, where its focus goes home and the
// notice it shows during its wait.
struct Command {
    const char *name;
    // Fifth byte of the request, after 55 55 AA 01; the replies are built with the same code.
    std::uint8_t code;
    // A function and not a pointer to the button, because these tables exist before any test has
    // made its window.
    QPushButton *(*button)(Form1 &);
    QWidget *(*home)(Form1 &);
    NoticeWindow *(*notice)(Form1 &); // null: none
};

// The home lambdas name QWidget * as their result, since a lambda returning QPushButton * does not
// convert to the function pointer type of the field.
const Command kRepeaterWrite{"repeater write", 3, [](Form1 &w) { return w.Command16; },
                             [](Form1 &w) -> QWidget * { return w.Command16; }, [](Form1 &w) { return w.Form2; }};
const Command kRepeaterDelete{"repeater delete", 7, [](Form1 &w) { return w.Command17; },
                              [](Form1 &w) -> QWidget * { return w.Command17; }, [](Form1 &w) { return w.Form2; }};
const Command kUrgeDishSet{"urge-dish set", 17, [](Form1 &w) { return w.Command19; },
                           [](Form1 &w) -> QWidget * { return w.Text11; }, [](Form1 &w) { return w.Form4; }};
// The one command without a notice, so callers must test notice for null before calling it.
const Command kUrgeDishDelete{"urge-dish delete", 18, [](Form1 &w) { return w.Command10; },
                              [](Form1 &w) -> QWidget * { return w.Text5; }, nullptr};
const Command *const kCommands[] = {&kRepeaterWrite, &kRepeaterDelete, &kUrgeDishSet, &kUrgeDishDelete};

class RepeaterCommands : public CommandFixture {
protected:
    // Both urge-dish boxes get a number within 1-9, so that a test can run any of the four
    // commands without being stopped by the number check.
    void SetUp() override
    {
        CommandFixture::SetUp();
        window->Text11->setText("5");
        window->Text5->setText("5");
    }

    // Where a command leaves the focus, and how long it waited.
    struct Ran {
        QString focus;
        Clock::Duration waited;
    };

    // Starts the command with the focus on a control away from every
    // command's home, pressing its button without moving the focus (the
    // urge-dish buttons are hidden, so no mouse reaches them).
    Ran run(const Command &command)
    {
        settle();
        elsewhere()->setFocus();
        settle();
        // Taken after settling, so that the difference holds the command's own wait only. click()
        // returns when the command is over, which is why the time can be read right after it.
        const auto before = clock.slept();
        command.button(*window)->click();
        // The window's own focus: the urge-dish homes are hidden, and a
        // window system moves the focus off a hidden box when the window is
        // activated again after a notice.
        QWidget *focus = window->focusWidget();
        // Read before the next settle(), which may let the window become active again and move the
        // focus off a hidden home.
        Ran ran{focus ? focus->objectName() : QStringLiteral("nothing"), clock.slept() - before};
        settle();
        return ran;
    }

    // Must not be the home of any command, or a focus that stayed could not be told from one that
    // went home.
    QWidget *elsewhere() const { return window->Text7; }
    QString homeOf(const Command &command) const { return command.home(*window)->objectName(); }

    struct ReplyCase {
        std::optional<QByteArray> reply; // payload; nothing: no reply
        ShownBox box;
        bool focusHome; // else it stays where it was
        int seconds;
    };

    // Runs the command once for each reply and checks the request code, the single box and its
    // owner, the focus and the time waited. The requests and boxes are cleared each time, so the
    // rows do not depend on one another.
    void expectReplyTable(const Command &command, const std::vector<ReplyCase> &cases)
    {
        for (const ReplyCase &c : cases) {
            SCOPED_TRACE(std::string(command.name) + ": " +
                         (c.reply ? "reply " + c.reply->toHex().toStdString() : "no reply"));
            boxes.clear();
            port.requests.clear();
            answer(command.code, c.reply);
            const Ran ran = run(command);
            // Stops the table here if nothing was sent, as the next line reads the first request.
            ASSERT_EQ(port.requests.size(), 1);
            EXPECT_EQ(quint8(port.requests[0][4]), command.code);
            EXPECT_EQ(boxes.shown, QList<ShownBox>{c.box});
            EXPECT_EQ(boxes.owners, QList<QWidget *>{window.get()});
            QWidget *focus = c.focusHome ? command.home(*window) : elsewhere();
            EXPECT_EQ(ran.focus, focus->objectName());
            // The urge-dish homes lie in hidden groups and cannot hold the application's focus;
            // for them the window's own focus, checked above, has to do.
            if (focus->isVisible()) {
                EXPECT_EQ(QApplication::focusWidget(), focus) << "once the window is active again";
            }
            EXPECT_TRUE(lastedSeconds(ran.waited, c.seconds));
        }
    }
};

// No reply is set, so both commands time out, but only what they sent matters. The length byte is
// 00, and the last byte brings the sum from 01 onwards to FF: 01+03+00 = 04, and 04+FB = FF.
TEST_F(RepeaterCommands, TheRepeaterRequestsCarryNoPayload)
{
    run(kRepeaterWrite);
    run(kRepeaterDelete);
    ASSERT_EQ(port.requests.size(), 2);
    EXPECT_EQ(port.requests[0], hex("5555AA010300FB"));
    EXPECT_EQ(port.requests[1], hex("5555AA010700F7"));
}

// The length alone decides: three bytes mean success even when all are zero, and an empty reply
// means the memory is full. Only a wrong length leaves the focus where it was.
TEST_F(RepeaterCommands, RepeaterWriteJudgesTheReply)
{
    expectReplyTable(kRepeaterWrite, {
        {hex("A1B2C3"), plainBox("设置转发器成功！", "OK"), true, 3},
        {hex("000000"), plainBox("设置转发器成功！", "OK"), true, 3},
        {QByteArray(), errorBox("转发器记忆区已经存满，无法写入！"), true, 3},
        {hex("01"), plainBox("返回数据长度错误！", "错误"), false, 3},
        {hex("A1B2C3D4"), plainBox("返回数据长度错误！", "错误"), false, 3},
        {std::nullopt, errorBox("超时没有返回数据！"), true, 3},
    });
}

// Here an empty reply is the success, and a single byte 01 or 00 has an error of its own. Any
// other row counts as a wrong length, yet the focus goes home after that too, unlike with the
// write.
TEST_F(RepeaterCommands, RepeaterDeleteJudgesTheReplyAndReturnsToItsButton)
{
    expectReplyTable(kRepeaterDelete, {
        {QByteArray(), plainBox("删除转发器内容成功！", "OK"), true, 3},
        {hex("01"), errorBox("转发器中无此呼叫器！"), true, 3},
        {hex("00"), errorBox("转发器内容为空！"), true, 3},
        {hex("02"), plainBox("返回数据长度错误", "错误"), true, 3},
        {hex("FF"), plainBox("返回数据长度错误", "错误"), true, 3},
        {hex("0100"), plainBox("返回数据长度错误", "错误"), true, 3},
        {hex("A1B2C3"), plainBox("返回数据长度错误", "错误"), true, 3},
        {std::nullopt, errorBox("超时没有返回数据!!"), true, 3},
    });
}

// Two bytes are a success, and an empty reply is a wrong length here. The wait lasts three seconds
// with or without a reply, although the answered rows could end sooner.
TEST_F(RepeaterCommands, UrgeDishSetJudgesTheReply)
{
    expectReplyTable(kUrgeDishSet, {
        {hex("0905"), plainBox("设置催菜器号码成功！", "OK"), true, 3},
        {QByteArray(), plainBox("返回数据长度错误", "错误"), false, 3},
        {hex("01"), plainBox("返回数据长度错误", "错误"), false, 3},
        {hex("010203"), plainBox("返回数据长度错误", "错误"), false, 3},
        {std::nullopt, errorBox("超时没有返回数据!!"), true, 3},
    });
}

TEST_F(RepeaterCommands, UrgeDishDeleteJudgesTheReply)
{
    // Two periods of one second: a reply is taken when the first one ends.
    expectReplyTable(kUrgeDishDelete, {
        {QByteArray(), plainBox("删除催菜器号码成功！", "OK"), true, 1},
        {hex("00"), plainBox("返回数据长度错误", "错误"), false, 1},
        {hex("0102"), plainBox("返回数据长度错误", "错误"), false, 1},
        {std::nullopt, errorBox("超时没有返回数据!!"), true, 2},
    });
    // At 1.5 seconds the reply misses the end of the first period and is taken at the end of the
    // second, so the command succeeds after two seconds and not one.
    port.onRequest = [&](const QByteArray &) { port.arriveAfter(1500ms, frame::reply(18, {})); };
    boxes.clear();
    const Ran late = run(kUrgeDishDelete);
    EXPECT_EQ(boxes.shown, QList<ShownBox>{plainBox("删除催菜器号码成功！", "OK")}) << "taken in the second period";
    EXPECT_TRUE(lastedSeconds(late.waited, 2));
}

// The range is checked before rounding: 0.99 is refused although it would round to 1. Halves go to
// the even neighbour, so 1.5 and 2.5 both send 2 and 8.5 sends 8. Spaces around the number and an
// exponent are accepted; nan and inf are not.
TEST_F(RepeaterCommands, UrgeDishNumbersAreOneToNineRoundedToTheNearest)
{
    struct Case {
        const char *text;
        int sent; // -1: refused
    };
    const Case cases[] = {
        {"", -1},    {" ", -1},    {"0", -1},  {"10", -1},  {"9.6", -1}, {"abc", -1},
        {"nan", -1}, {"0.99", -1}, {"-1", -1}, {"inf", -1}, {"1", 1},    {"9", 9},
        {"1.5", 2},  {"8.5", 8},   {"2.5", 2}, {" 3 ", 3},  {"0.9e1", 9},
    };
    for (const Command *command : {&kUrgeDishSet, &kUrgeDishDelete}) {
        // The cast holds for these two commands only, whose homes are edit boxes; the repeater
        // commands have buttons as homes.
        auto *box = static_cast<QLineEdit *>(command->home(*window));
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(command->name) + ": \"" + c.text + "\"");
            box->setText(QString::fromUtf8(c.text));
            boxes.clear();
            port.requests.clear();
            // Accepted numbers stay unanswered and end in a timeout, which does not matter here:
            // only the request is checked.
            port.onRequest = nullptr;
            const Ran ran = run(*command);
            if (c.sent < 0) {
                EXPECT_TRUE(port.requests.isEmpty());
                EXPECT_EQ(boxes.shown, QList<ShownBox>{errorBox("催菜器号码必须为1-9的数字！")});
                // The focus started elsewhere, so a refusal has to bring it to the box that needs
                // correcting.
                EXPECT_EQ(ran.focus, box->objectName());
            } else {
                ASSERT_EQ(port.requests.size(), 1);
                EXPECT_EQ(port.requests[0], frame::request(command->code, QByteArray(1, char(c.sent))));
            }
            EXPECT_EQ(box->text(), QString::fromUtf8(c.text)) << "the box is never cleared";
        }
    }
}

// The rounded numbers travel as one byte after the length 01: 1.5 as 02 and 8.5 as 08. Codes 17
// and 18 are hex 11 and 12. For the first, 01+11+01+02 = 15, and 15+EA = FF.
TEST_F(RepeaterCommands, UrgeDishRequestsOnTheWire)
{
    window->Text11->setText("1.5");
    window->Text5->setText("8.5");
    run(kUrgeDishSet);
    run(kUrgeDishDelete);
    ASSERT_EQ(port.requests.size(), 2);
    EXPECT_EQ(port.requests[0], hex("5555AA01110102EA"));
    EXPECT_EQ(port.requests[1], hex("5555AA01120108E3"));
}

TEST_F(RepeaterCommands, TheNoticeIsUpForTheWaitAndGoneAfterIt)
{
    // A reply with a bad checksum makes the exchange show a box mid-wait.
    const auto withBadSum = [](std::uint8_t code, const QByteArray &payload) {
        QByteArray bad = frame::reply(code, payload);
        // Flipping every bit of the last byte makes it differ from the right checksum whatever
        // that was.
        bad[bad.size() - 1] = char(bad.back() ^ 0xFF);
        return bad;
    };
    struct Case {
        const Command *command;
        // Only the repeater delete has its notice up before the request goes out; the write and
        // the urge-dish set bring theirs up later, during the wait.
        bool upWhenSent;
        QByteArray reply; // payload of a good reply
    };
    const Case cases[] = {
        {&kRepeaterWrite, false, hex("A1B2C3")},
        {&kRepeaterDelete, true, QByteArray()},
        {&kUrgeDishSet, false, hex("0905")},
        {&kUrgeDishDelete, false, QByteArray()},
    };
    // Which notices are up: Form2, Form4.
    using Up = std::pair<bool, bool>;
    const auto up = [&] { return Up{window->Form2->isVisible(), window->Form4->isVisible()}; };
    for (const Case &c : cases) {
        NoticeWindow *notice = c.command->notice ? c.command->notice(*window) : nullptr;
        // For a command without a notice both are false, so the same checks then demand that
        // neither window appears.
        const Up own{notice == window->Form2, notice == window->Form4};
        for (const bool answered : {true, false}) {
            SCOPED_TRACE(std::string(c.command->name) + (answered ? " answered" : " timing out"));
            // Stays empty if no request goes out, which the check after run() tells apart from a
            // request sent with no notice up.
            std::optional<Up> upAtSend;
            QList<std::pair<QString, Up>> upAtBox;
            boxes.clear();
            boxes.onShow = [&](const ShownBox &box) { upAtBox.append({box.text, up()}); };
            port.onRequest = [&](const QByteArray &) {
                upAtSend = up();
                const QByteArray bad = withBadSum(c.command->code, c.reply);
                // The bad frame comes first in both cases. With the good one right behind it the
                // command succeeds; alone it leaves the command to time out.
                port.arriveAfter(100ms, answered ? bad + frame::reply(c.command->code, c.reply) : bad);
            };
            run(*c.command);
            ASSERT_TRUE(upAtSend);
            EXPECT_EQ(*upAtSend, c.upWhenSent ? own : Up{}) << "when the request goes out";
            // The checksum error and the outcome, in this order. The notice must be gone before
            // the outcome box opens, not merely once the command is over.
            ASSERT_EQ(upAtBox.size(), 2);
            EXPECT_EQ(upAtBox[0], std::pair(QStringLiteral("CRC校验错误"), own)) << "during the wait";
            EXPECT_EQ(upAtBox[1].second, Up{}) << "at the outcome " << upAtBox[1].first.toStdString();
            EXPECT_EQ(up(), Up{});
        }
    }
    // The handler refers to locals of the loop, which are gone by now.
    boxes.onShow = nullptr;
}

TEST_F(RepeaterCommands, AFailingLineEndsInTheCommandsOwnFailure)
{
    const std::pair<const Command *, const char *> cases[] = {
        {&kRepeaterWrite, "设置转发器内容失败！"},
        {&kRepeaterDelete, "删除转发器内容失败!"},
        {&kUrgeDishSet, "设置催菜器器号码失败!"},
        {&kUrgeDishDelete, "删除催菜器器号码失败!"},
    };
    // The port has to be open before writes start to fail; otherwise the test would mix up opening
    // and writing.
    window->Command15->click(); // opened here, failing from now on
    port.failWrites = true;
    for (const auto &[command, text] : cases) {
        SCOPED_TRACE(command->name);
        boxes.clear();
        const Ran ran = run(*command);
        EXPECT_EQ(boxes.shown, QList<ShownBox>{errorBox(text)});
        EXPECT_EQ(ran.focus, homeOf(*command));
        EXPECT_FALSE(window->Form2->isVisible() || window->Form4->isVisible());
    }
}

// One box about the port and nothing after it: no failure text of the command, no notice left up,
// and nothing written by any of the four.
TEST_F(RepeaterCommands, APortThatStaysClosedEndsQuietly)
{
    port.refuseOpen = true;
    for (const Command *command : kCommands) {
        SCOPED_TRACE(command->name);
        boxes.clear();
        run(*command);
        EXPECT_EQ(boxes.shown, QList<ShownBox>{errorBox("没发现此端口或端口已被其它程序占用!")});
        EXPECT_FALSE(window->Form2->isVisible() || window->Form4->isVisible());
    }
    EXPECT_TRUE(port.written.isEmpty());
}

TEST_F(RepeaterCommands, TheUrgeDishGroupsStayHidden)
{
    for (const Command *command : kCommands)
        run(*command);
    // Showing a window again also shows its children, except those hidden explicitly, so this
    // tells whether the groups are really kept hidden.
    window->hide();
    window->show();
    settle();
    EXPECT_FALSE(window->Frame5->isVisible());
    EXPECT_FALSE(window->Frame7->isVisible());
    EXPECT_TRUE(window->Frame10->isVisible());
    // isVisibleTo() asks whether the box would show if the group did, which separates a box hidden
    // itself from one hidden by its parent.
    EXPECT_TRUE(window->Text11->isVisibleTo(window->Frame7)) << "hidden with its group only";
    EXPECT_TRUE(window->Command10->isVisibleTo(window->Frame5));
}

} // namespace
} // namespace veluna::test
