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

class CommandRoad {
public:
    // `openport` opens the chosen port when it is closed and shows why when
    // it cannot; the road ends quietly while the port stays closed.
    CommandRoad(SerialLink &link, MessageBoxes &boxes, std::function<void()> openport);

    // Runs the command to its end; never throws.
    void run(const CommandRun &command);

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
