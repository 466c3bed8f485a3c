#pragma once
// The window side of the road every device command takes: the boxes over
// the command's window, the focus moves, the notice window shown while the
// host waits for a key.
#include "core/road.h"

#include <QWidget>
#include <functional>
#include <vector>

namespace veluna {

class MessageBoxes;
class NoticeWindow;
class SerialLink;

// One run of a command from a window.
struct CommandRun {
    const CommandRules &rules;
    std::function<BuiltRequest()> build; // reads the window's fields
    QWidget *window = nullptr;           // the boxes show over it
    std::vector<QWidget *> fields = {};  // a refusal's field indexes these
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

    // Runs the command to its end without its box or a focus move, and hands
    // back what it came to (only the wait's "CRC校验错误" box may show, over
    // `window`). A closed port is not opened; a question counts
    // as answered OK (the operator has agreed to the whole series); a
    // notice is still shown during the wait. Never throws.
    CommandResult runQuietly(const CommandRun &command);

    // Opens the port if needed; true when it is open.
    bool openPort();
    // Shows "CRC校验错误" over the window that owns the boxes now.
    void showBadChecksum();

    SerialLink &link() { return link_; }
    MessageBoxes &boxes() { return boxes_; }

private:
    SerialLink &link_;
    MessageBoxes &boxes_;
    std::function<void()> openport_;
};

} // namespace veluna
