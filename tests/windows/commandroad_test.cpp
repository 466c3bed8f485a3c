// The command road once, as a table of steps and outcomes: a small window
// with one box and one button, a scripted line and a virtual clock.
#include "support/qtprinters.h"
#include "support/toolparts.h"

#include "windows/widgets/commandroad.h"
#include "windows/widgets/messageboxes.h"
#include "windows/widgets/noticewindow.h"
#include "line/frame.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <stdexcept>

namespace veluna::test {
namespace {

using namespace std::chrono_literals;

// Drives one device command through its whole course and checks what the operator sees, what goes
// on the line and how long it takes. The first half runs CommandRoad::run with boxes, focus and a
// notice; the second calls runCommand with a QuietSide and checks the result handed back. Both
// take their cases from tables, one fresh fixture a row, and share the rules, replies and payload
// below. The host is a handler on the scripted port, and time is read from the virtual clock, so a
// wait of seconds can be checked to within 10 ms.
constexpr std::uint8_t kCommand = 42;

// An empty payload takes the first row and the single byte 07 the second. The last row names
// neither length nor first byte, so it catches the rest, such as 01 02. It also names no focus,
// which is why that case leaves the focus where it was.
constexpr ReplyCase kReplies[] = {
    {.length = 0, .outcome = successBox("done", Focus::Home)},
    {.length = 1, .firstByte = 7, .outcome = errorBox("refused by the host", Focus::Home)},
    {.outcome = plainBox(kErrorTitle, "bad length")},
};

// tries counts periods of waiting, not sends: a silent host costs 2 x 1 = 2 s here and 3 x 2 = 6 s
// under the long rules, with one request on the line either way. A reply after 100 ms still costs
// the full first period of 1 s.
const CommandRules kRules{
    .command = kCommand,
    .tries = 2,
    .waitsecs = 1,
    .timeout = errorBox("timeout", Focus::Home),
    .replies = kReplies,
    .failure = errorBox("failed", Focus::Home),
};

// The same command when the request chooses to wait longer.
const CommandRules kLongRules{
    .command = kCommand,
    .tries = 3,
    .waitsecs = 2,
    .timeout = errorBox("long timeout", Focus::Home),
    .replies = kReplies,
    .failure = errorBox("failed", Focus::Home),
};

// The values index the homes array in the test, so the two must keep the same order.
enum class Home { Box, Button, Nowhere };
// Indexes expectedFocus in the test. The order differs from Home: Box is 1 here and 0 there.
enum class FocusAfter { Other, Box, Button };
// PortStaysClosed differs from OpenportThrows in that the opener returns normally, leaving the
// road to see that the port is still closed.
enum class Fault { None, PortStaysClosed, OpenportThrows, BuilderThrows };

// The defaults of the expected part describe a command that did nothing: no box, no request, no
// wait, focus unmoved. A row names only what departs from that. Designated initializers must
// follow the order of declaration, so moving a member breaks the rows.
struct RoadCase {
    const char *what;
    BuiltRequest request;
    QList<bool> answers = {};              // confirmations, in order
    std::optional<QByteArray> reply = {};  // payload; none: the host is silent
    Home home = Home::Box;
    // Serves as a switch too: without a value the road gets a null notice.
    std::optional<NoticeTiming> notice = {};
    Fault fault = Fault::None;
    // What must come of it.
    QList<ShownBox> boxes = {};
    bool sent = false;
    FocusAfter focus = FocusAfter::Other;
    int waitedSeconds = 0;
    int writesWhenNoticeShown = -1; // -1: no notice
};

// The expected title is written out here, not taken from kErrorTitle, so a change of that constant
// fails the tests.
ShownBox error(const char *text)
{
    return {BoxKind::Error, QStringLiteral("错误"), QString::fromUtf8(text)};
}
ShownBox plain(const char *title, const char *text)
{
    return {BoxKind::Plain, QString::fromUtf8(title), QString::fromUtf8(text)};
}
ShownBox confirm(const char *title, const char *text)
{
    return {BoxKind::Confirm, QString::fromUtf8(title), QString::fromUtf8(text)};
}

// Works on its own copy and accepts any request, also one that failed, as the row with a note
// before the failure needs.
BuiltRequest asking(Question question, BuiltRequest request)
{
    request.question = std::move(question);
    return request;
}

// Must stand above the frame size and the tables: namespace constants of one file are initialized
// from top to bottom, and those read it.
const QByteArray kPayload("\x05");
// The request goes out a byte a write.
const int kFrameBytes = int(frame::request(kCommand, kPayload).size());

// A row without a reply has a silent host. In the refusal row, field 1 is the second entry of the
// fields {box, button}, so the focus lands on the button although home is the box; that tells the
// two targets apart. The notice row for BeforeSend has no reply either, hence its 2 s.
const RoadCase kCases[] = {
    {.what = "a reply of the success row",
     .request = sending(kPayload),
     .reply = QByteArray(),
     .boxes = {plain("OK", "done")},
     .sent = true,
     .focus = FocusAfter::Box,
     .waitedSeconds = 1},
    {.what = "a row chosen by length and first byte",
     .request = sending(kPayload),
     .reply = QByteArray("\x07"),
     .boxes = {error("refused by the host")},
     .sent = true,
     .focus = FocusAfter::Box,
     .waitedSeconds = 1},
    {.what = "the last row takes any other reply and leaves the focus",
     .request = sending(kPayload),
     .reply = QByteArray("\x01\x02"),
     .boxes = {plain("错误", "bad length")},
     .sent = true,
     .waitedSeconds = 1},
    {.what = "timeout after all periods",
     .request = sending(kPayload),
     .boxes = {error("timeout")},
     .sent = true,
     .focus = FocusAfter::Box,
     .waitedSeconds = 2},
    {.what = "the request's own rules",
     .request = sending(kPayload, &kLongRules),
     .boxes = {error("long timeout")},
     .sent = true,
     .focus = FocusAfter::Box,
     .waitedSeconds = 6},
    {.what = "confirmation answered OK",
     .request = asking(confirmation("注意", "sure?"), sending(kPayload)),
     .answers = {true},
     .reply = QByteArray(),
     .boxes = {confirm("注意", "sure?"), plain("OK", "done")},
     .sent = true,
     .focus = FocusAfter::Box,
     .waitedSeconds = 1},
    {.what = "confirmation cancelled ends quietly",
     .request = asking(confirmation("注意", "sure?"), sending(kPayload)),
     .answers = {false},
     .reply = QByteArray(),
     .boxes = {confirm("注意", "sure?")}},
    {.what = "a note is dismissed, then the request goes",
     .request = asking(note("注意", "default used"), sending(kPayload)),
     .reply = QByteArray(),
     .boxes = {plain("注意", "default used"), plain("OK", "done")},
     .sent = true,
     .focus = FocusAfter::Box,
     .waitedSeconds = 1},
    {.what = "a note comes even before the failure",
     .request = asking(note("注意", "default used"), failedRequest()),
     .boxes = {plain("注意", "default used"), error("failed")},
     .focus = FocusAfter::Box},
    {.what = "a refusal puts the focus on its box",
     .request = refused(1, "bad field"),
     .boxes = {error("bad field")},
     .focus = FocusAfter::Button},
    {.what = "a refusal without a box leaves the focus",
     .request = refused(kNoField, "bad field"),
     .boxes = {error("bad field")}},
    {.what = "a failure without sending is the command's own failure",
     .request = failedRequest(),
     .boxes = {error("failed")},
     .focus = FocusAfter::Box},
    {.what = "home on a button",
     .request = sending(kPayload),
     .reply = QByteArray(),
     .home = Home::Button,
     .boxes = {plain("OK", "done")},
     .sent = true,
     .focus = FocusAfter::Button,
     .waitedSeconds = 1},
    {.what = "home nowhere",
     .request = sending(kPayload),
     .reply = QByteArray(),
     .home = Home::Nowhere,
     .boxes = {plain("OK", "done")},
     .sent = true,
     .waitedSeconds = 1},
    {.what = "notice shown after the send",
     .request = sending(kPayload),
     .reply = QByteArray(),
     .notice = NoticeTiming::AfterSend,
     .boxes = {plain("OK", "done")},
     .sent = true,
     .focus = FocusAfter::Box,
     .waitedSeconds = 1,
     .writesWhenNoticeShown = kFrameBytes},
    {.what = "notice shown before the send",
     .request = sending(kPayload),
     .notice = NoticeTiming::BeforeSend,
     .boxes = {error("timeout")},
     .sent = true,
     .focus = FocusAfter::Box,
     .waitedSeconds = 2,
     .writesWhenNoticeShown = 0},
    {.what = "the port stays closed: nothing at all",
     .request = sending(kPayload),
     .fault = Fault::PortStaysClosed},
    {.what = "a fault while opening the port",
     .request = sending(kPayload),
     .fault = Fault::OpenportThrows,
     .boxes = {error("failed")},
     .focus = FocusAfter::Box},
    {.what = "a fault in the builder",
     .request = sending(kPayload),
     .fault = Fault::BuilderThrows,
     .boxes = {error("failed")},
     .focus = FocusAfter::Box},
};

// The scripted port, clock, link and boxes come from ScriptedTool. As a base it is built before
// the members and outlives them.
class CommandRoadSteps : public ::testing::TestWithParam<RoadCase>, protected ScriptedTool {
protected:
    // Declared first because the widgets below take it as parent while they are constructed; it
    // also deletes them.
    QWidget window;
    // Holds the focus at the start. It is neither a field nor a home, so focus found here
    // afterwards means the road did not move it.
    QLineEdit *other = new QLineEdit(&window);
    QLineEdit *box = new QLineEdit(&window);
    QPushButton *button = new QPushButton(QStringLiteral("go"), &window);
    NoticeWindow *notice = makeServiceKeyNotice(&window);
    // Stays -1 unless the notice is shown, which is what rows without a notice expect.
    int writesAtNotice = -1;
    bool noticeShownAfter = false;

    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&window);
        for (QWidget *control : {static_cast<QWidget *>(other), static_cast<QWidget *>(box),
                                 static_cast<QWidget *>(button)})
            layout->addWidget(control);
        // The text must not be empty, or the check that all of it is selected would pass with
        // nothing selected.
        box->setText(QStringLiteral("12"));
        window.show();
        window.activateWindow();
        // Without an active window QApplication::focusWidget() gives null, and the focus checks
        // would mean nothing.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        other->setFocus();
        QApplication::processEvents();
        notice->installEventFilter(new ShowWatcher(this));
    }

    // Notes how many writes the port had seen when the notice appeared. As the frame goes out a
    // byte a write, 0 means before the send and kFrameBytes means after the whole of it.
    struct ShowWatcher : QObject {
        explicit ShowWatcher(CommandRoadSteps *test) : test_(test) {}
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Show)
                test_->writesAtNotice = test_->port.writeCalls;
            // Returning false passes the event on, so the notice is still shown as usual.
            return false;
        }
        CommandRoadSteps *test_;
    };

    QWidget *focused() const { return QApplication::focusWidget(); }
};

TEST_P(CommandRoadSteps, RunsTheStepsOfTheRow)
{
    const RoadCase &row = GetParam();
    boxes.confirmAnswers = row.answers;
    // The payload is copied into the handler. The 100 ms put the reply well inside the first
    // period of 1 s.
    if (row.reply)
        port.onRequest = [this, reply = *row.reply](const QByteArray &) {
            port.arriveAfter(100ms, frame::reply(kCommand, reply));
        };
    // Stands in for the program's way of opening the port, with the three ends it can have:
    // opened, left closed, or thrown.
    const auto openport = [this, &row] {
        if (row.fault == Fault::OpenportThrows)
            throw std::runtime_error("the port control failed");
        if (row.fault != Fault::PortStaysClosed)
            link.openPort(PortName::com(1));
    };
    CommandRoad road(link, boxes, openport);
    QWidget *const homes[] = {box, button, nullptr};
    // Taken right before the run, so that only the command's own wait is measured.
    const auto before = clock.slept();

    road.run({
        .rules = kRules,
        .build = [&row] {
            // An exception from the builder must end as the command's failure box with nothing
            // sent, the same as failedRequest().
            if (row.fault == Fault::BuilderThrows)
                throw std::runtime_error("a value does not fit");
            return row.request;
        },
        .window = &window,
        .fields = {box, button},
        .home = homes[int(row.home)],
        .notice = row.notice ? notice : nullptr,
        .noticeTiming = row.notice.value_or(NoticeTiming::AfterSend),
    });
    // Lets pending events be handled before the focus and the notice are looked at.
    QApplication::processEvents();

    EXPECT_EQ(boxes.shown, row.boxes);
    for (QWidget *owner : boxes.owners)
        EXPECT_EQ(owner, &window) << "every box shows over the command's window";
    // The owner is set for the length of the run only; one left behind would tie later boxes to
    // this window.
    EXPECT_EQ(boxes.owner(), nullptr) << "the window gives the boxes back";
    // One request even after a timeout, since the periods do not send again.
    EXPECT_EQ(port.requests.size(), row.sent ? 1 : 0);
    if (row.sent) {
        EXPECT_EQ(port.requests[0], frame::request(kCommand, kPayload));
    }
    QWidget *const expectedFocus[] = {other, box, button};
    EXPECT_EQ(focused(), expectedFocus[int(row.focus)]);
    if (row.focus == FocusAfter::Box) {
        EXPECT_EQ(box->selectedText(), box->text()) << "a text box gets its whole text selected";
    }
    const auto waited = clock.slept() - before;
    // The lower bound catches a wait that ends as soon as the reply is in, the upper one a period
    // too many: a timeout must take from 2 s to just under 2.01 s.
    EXPECT_GE(waited, std::chrono::seconds(row.waitedSeconds));
    EXPECT_LT(waited, std::chrono::seconds(row.waitedSeconds) + 10ms);
    EXPECT_EQ(writesAtNotice, row.writesWhenNoticeShown);
    EXPECT_FALSE(notice->isVisible()) << "the notice is hidden after the wait";
}

// GoogleTest finds this by the type's namespace and names the row in a failure; otherwise it would
// dump the object's bytes.
void PrintTo(const RoadCase &row, std::ostream *out)
{
    *out << row.what;
}

INSTANTIATE_TEST_SUITE_P(Road, CommandRoadSteps, ::testing::ValuesIn(kCases));

// --- the same road run quietly, as a window runs a series on it: nothing
// shown but the wait's checksum box, the outcome handed back ---------------

enum class QuietFault { None, PortClosed, BuilderThrows, WriteFails };

// No boxes, focus or notice to expect, since a quiet run must leave them alone for each row. stage
// has no default of its own, so a new row should name it.
struct QuietCase {
    const char *what;
    BuiltRequest request;
    std::optional<QByteArray> reply = {};
    QuietFault fault = QuietFault::None;
    CommandResult::Stage stage;
    const char *text = "";
    bool sent = false;
    int waitedSeconds = 0;
};

using Stage = CommandResult::Stage;

// The stages tell how far a command got. A builder that throws gives NotSent, a write that fails
// gives Faulted, and both carry the text "failed". A closed port gives an empty text and takes no
// time. The confirmation row scripts no answer, because none is asked for.
const QuietCase kQuietCases[] = {
    {.what = "a reply of the success row",
     .request = sending(kPayload), .reply = QByteArray(), .stage = Stage::Replied, .text = "done", .sent = true,
     .waitedSeconds = 1},
    {.what = "a reply of another row",
     .request = sending(kPayload), .reply = QByteArray("\x07"), .stage = Stage::Replied,
     .text = "refused by the host", .sent = true, .waitedSeconds = 1},
    {.what = "no reply",
     .request = sending(kPayload), .stage = Stage::NoReply, .text = "timeout", .sent = true, .waitedSeconds = 2},
    {.what = "a confirmation counts as answered OK",
     .request = asking(confirmation("注意", "sure?"), sending(kPayload)), .reply = QByteArray(),
     .stage = Stage::Replied, .text = "done", .sent = true, .waitedSeconds = 1},
    {.what = "the request's own rules",
     .request = sending(kPayload, &kLongRules), .stage = Stage::NoReply, .text = "long timeout", .sent = true,
     .waitedSeconds = 6},
    {.what = "a refusal", .request = refused(1, "bad field"), .stage = Stage::Refused, .text = "bad field"},
    {.what = "a failure without sending", .request = failedRequest(), .stage = Stage::NotSent, .text = "failed"},
    {.what = "a closed port is not opened",
     .request = sending(kPayload), .fault = QuietFault::PortClosed, .stage = Stage::PortClosed},
    {.what = "a fault in the builder",
     .request = sending(kPayload), .fault = QuietFault::BuilderThrows, .stage = Stage::NotSent, .text = "failed"},
    {.what = "a fault of the line while sending",
     .request = sending(kPayload), .fault = QuietFault::WriteFails, .stage = Stage::Faulted, .text = "failed"},
};

// Keeps a full CommandRoad at hand, though the command is run by runCommand directly; the road
// serves only to show a bad checksum.
class QuietRoad : public ::testing::TestWithParam<QuietCase>, protected ScriptedTool {
protected:
    QWidget window;
    QLineEdit *other = new QLineEdit(&window);
    QLineEdit *box = new QLineEdit(&window);
    int openings = 0;
    // This opener would really open the port, and counts its calls, so an opening by mistake shows
    // up in the test.
    CommandRoad road{link, boxes, [this] { ++openings; link.openPort(PortName::com(1)); }};

    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(other);
        layout->addWidget(box);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        other->setFocus();
        QApplication::processEvents();
    }
};

TEST_P(QuietRoad, HandsBackWhatTheCommandCameTo)
{
    const QuietCase &row = GetParam();
    // Opened straight on the link, past the road's opener, so openings stays 0.
    if (row.fault != QuietFault::PortClosed)
        link.openPort(PortName::com(1));
    // Set after the port is open, so the fault strikes at the send.
    port.failWrites = row.fault == QuietFault::WriteFails;
    if (row.reply)
        port.onRequest = [this, reply = *row.reply](const QByteArray &) {
            port.arriveAfter(100ms, frame::reply(kCommand, reply));
        };
    const auto before = clock.slept();

    BoxesOver over(boxes, &window);
    QuietSide side(link, [this] { road.showBadChecksum(); });
    // Only rules and builder are given: with no window, fields or home there is nothing to move
    // the focus to.
    const CommandResult result = runCommand(link,
                                            {
                                                .rules = kRules,
                                                .build = [&row] {
                                                    if (row.fault == QuietFault::BuilderThrows)
                                                        throw std::runtime_error("a value does not fit");
                                                    return row.request;
                                                },
                                            },
                                            side);
    QApplication::processEvents();

    EXPECT_EQ(result.stage, row.stage);
    // The text is that of the outcome box the spoken road would show, handed back instead.
    EXPECT_EQ(result.text, QString::fromUtf8(row.text));
    EXPECT_TRUE(boxes.shown.isEmpty()) << "nothing is shown";
    EXPECT_EQ(QApplication::focusWidget(), other) << "the focus stays";
    EXPECT_EQ(openings, 0) << "the port is never opened";
    EXPECT_EQ(port.requests.size(), row.sent ? 1 : 0);
    if (row.sent) {
        // The payload handed back is the one sent, 05, not the host's: the success row is answered
        // with an empty one.
        EXPECT_EQ(result.payload, kPayload);
    }
    const auto waited = clock.slept() - before;
    // The same bounds as for the spoken road: running quietly must not shorten or lengthen the
    // wait.
    EXPECT_GE(waited, std::chrono::seconds(row.waitedSeconds));
    EXPECT_LT(waited, std::chrono::seconds(row.waitedSeconds) + 10ms);
}

void PrintTo(const QuietCase &row, std::ostream *out)
{
    *out << row.what;
}

INSTANTIATE_TEST_SUITE_P(Road, QuietRoad, ::testing::ValuesIn(kQuietCases));

} // namespace
} // namespace veluna::test
