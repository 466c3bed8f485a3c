#pragma once
// The one road every device command of every window takes: open the port,
// ask first where the command asks, build the request from the window's
// fields (or refuse, or fail without sending), send, wait with the notice
// shown if there is one, judge the reply by the command's table, show the
// box over the window and move the focus.
#include "commandrequest.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

namespace veluna {

class MessageBoxes;
class NoticeWindow;
class SerialLink;

enum class NoticeTiming { AfterSend, BeforeSend };

// One run of a command from a window.
struct CommandRun {
    const CommandRules &rules;
    std::function<BuiltRequest()> build; // reads the window's fields
    QWidget *window = nullptr;           // the boxes show over it
    std::vector<QWidget *> fields = {};  // a refusal's box indexes these
    QWidget *home = nullptr;             // where Focus::Home goes
    NoticeWindow *notice = nullptr;      // shown while the host waits for a key
    NoticeTiming noticeTiming = NoticeTiming::AfterSend;
};

// What a command run quietly came to.
struct CommandResult {
    enum class Stage {
        PortClosed, // the port was not open; nothing was tried
        Refused,    // a field stopped it; `text` is the refusal
        NotSent,    // no request could be made, or a fault before sending
        NoReply,    // sent; nothing accepted within the wait
        Replied,    // sent; `outcome` is the reply's row
        Faulted,    // a fault after sending
    };
    Stage stage = Stage::PortClosed;
    QByteArray payload; // what was sent
    Outcome outcome;    // the box the command would have shown
    QString text;       // the text of that box, or the refusal
};

class CommandRoad {
public:
    // `openport` opens the chosen port when it is closed and shows why when
    // it cannot; the road ends quietly while the port stays closed.
    CommandRoad(SerialLink &link, MessageBoxes &boxes, std::function<void()> openport);

    // Runs the command to its end; never throws.
    void run(const CommandRun &command);

    // Runs the command to its end without its box or a focus move, and hands
    // back what it came to (only the wait's "CRC校验错误" box may show, over
    // `window`). A closed port is not opened; a question counts
    // as answered OK (the operator has agreed to the whole series); a
    // notice is still shown during the wait. Never throws.
    CommandResult runQuietly(const CommandRun &command);

    // Opens the port if needed; true when it is open.
    bool openPort();

    SerialLink &link() { return link_; }
    MessageBoxes &boxes() { return boxes_; }

private:
    // false: the operator cancelled.
    bool ask(const Question &question);
    void exchange(const CommandRules &rules, const CommandRun &command, const QByteArray &payload);
    void conclude(const Outcome &outcome, QWidget *home);
    const Outcome &failureOf(const CommandRules &rules);

    SerialLink &link_;
    MessageBoxes &boxes_;
    std::function<void()> openport_;
};

} // namespace veluna
