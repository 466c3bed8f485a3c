#pragma once
// The window side of the road every device command takes: the boxes over
// the command's window, the focus moves, the notice window shown while the
// host waits for a key.
#include "core/commands/portroad.h"
#include "core/commands/road.h"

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

    // Opens the port if needed; true when it is open.
    bool openPort();
    // Shows "CRC校验错误" over the window that owns the boxes now.
    void showBadChecksum();

    // The port (its state, its closing when it went away, its release).
    PortRoad &port() { return port_; }
    SerialLink &link() { return port_.link(); }
    MessageBoxes &boxes() { return boxes_; }

    // --- a close asked while a command runs -----------------------------
    // A command runs while one of these lives: a window's whole command
    // from its press to the end of its box, a memory read, a restore's
    // whole series. Nested runs are one run.
    class Running {
    public:
        explicit Running(CommandRoad &road);
        ~Running();
        Running(const Running &) = delete;
        Running &operator=(const Running &) = delete;

    private:
        CommandRoad &road_;
    };
    bool running() const { return running_ > 0; }
    // The main window was asked to close meanwhile: a series stops between
    // its commands, and `carryOut` runs once the command has ended.
    void keepClose() { closeKept_ = true; }
    bool closeKept() const { return closeKept_; }
    void setCarryOutClose(std::function<void()> carryOut) { carryOutClose_ = std::move(carryOut); }

private:
    PortRoad port_;
    MessageBoxes &boxes_;
    std::function<void()> openport_;
    int running_ = 0;
    bool closeKept_ = false;
    std::function<void()> carryOutClose_;
};

} // namespace veluna
