#pragma once
// The one road every device command takes, without a window: open the port,
// build the request (or refuse, or fail without sending), ask first where
// the command asks, send, wait with the notice shown if there is one, judge
// the reply by the command's table, conclude. Whoever runs the command (a
// window, a quiet series, a terminal) is its side of the road.
#include "commandrequest.h"

#include "line/seriallink.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace veluna {

// When a command's notice shows: before or after its request goes out.
enum class NoticeTiming { AfterSend, BeforeSend };

// What the road asks of whoever runs a command.
class RoadSide {
public:
    virtual ~RoadSide() = default;
    // The port is open or has just been opened; false ends the road quietly.
    virtual bool openPort() = 0;
    // The port is opened once the command's question is answered and its
    // fields taken, not before: a side that refuses without the port first
    // (the terminal) keeps the port free until the request goes out.
    virtual bool portLast() const { return false; }
    // The command's question; false: the operator cancelled.
    virtual bool ask(const Question &question) = 0;
    // A field stopped the command; nothing was sent.
    virtual void refuse(const Refusal &refusal) = 0;
    // The notice, if the side has one, around the wait.
    virtual void showNotice() {}
    virtual void hideNotice() {}
    // During the wait, at most once a period: a frame with a bad checksum
    // ("CRC校验错误").
    virtual void badChecksum() = 0;
    // What the command came to: sent and judged, or failed.
    virtual void conclude(const Outcome &outcome) = 0;
};

// One command on the road.
struct RoadCommand {
    const CommandRules &rules;
    std::function<BuiltRequest()> build; // reads the caller's fields
    NoticeTiming noticeTiming = NoticeTiming::AfterSend;
};

// What a command came to.
struct CommandResult {
    enum class Stage {
        PortClosed, // the port was not open; nothing was tried
        Cancelled,  // the operator answered the question with Cancel
        Refused,    // a field stopped it; `text` is the refusal
        NotSent,    // no request could be made, or a fault before sending
        NoReply,    // sent; nothing accepted within the wait
        Replied,    // sent; `outcome` is the reply's row
        Faulted,    // a fault after sending
    };
    Stage stage = Stage::PortClosed;
    QByteArray payload; // what was sent
    Outcome outcome;    // the box the command shows
    QString text; // the text of that box, or the refusal, as shown
    ExchangeResult exchange; // what the line did, once sent
};

// Runs one command to its end for `side`; never throws.
CommandResult runCommand(SerialLink &link, const RoadCommand &command, RoadSide &side);

// A side that shows nothing and asks nothing: a closed port stays closed,
// a question counts as answered OK, only the bad-checksum report is passed
// on. The series of a restore runs on it.
class QuietSide : public RoadSide {
public:
    QuietSide(SerialLink &link, std::function<void()> onBadChecksum = {})
        : link_(link), onBadChecksum_(std::move(onBadChecksum))
    {
    }
    bool openPort() override { return link_.portopen(); }
    bool ask(const Question &) override { return true; }
    void refuse(const Refusal &) override {}
    void badChecksum() override
    {
        if (onBadChecksum_)
            onBadChecksum_();
    }
    void conclude(const Outcome &) override {}

private:
    SerialLink &link_;
    std::function<void()> onBadChecksum_;
};

} // namespace veluna
