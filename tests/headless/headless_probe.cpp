// A pager write on the core road with no window, no display and no Qt Gui:
// the host on a line in memory answers at once; prints the request's bytes
// and the outcome's text.
#include "core/commands/pagerrequest.h"
#include "core/commands/road.h"
#include "line/frame.h"

#include <QCoreApplication>
#include <cstdio>
#include <algorithm>
#include <utility>

namespace {

using namespace veluna;

class MemoryLine : public LinePort {
public:
    void open(const PortName &) override { open_ = true; }
    void close() override { open_ = false; }
    bool isOpen() const override { return open_; }
    void setRts(bool) override {}
    void write(const QByteArray &bytes) override { written += bytes; }
    QByteArray takeReceived(qsizetype most) override
    {
        const QByteArray taken = received.first(std::min(most, received.size()));
        received.remove(0, taken.size());
        return taken;
    }
    void discardReceived() override { received.clear(); }

    QByteArray written;
    QByteArray received;

private:
    bool open_ = false;
};

class InstantClock : public Clock {
public:
    Duration now() override { return now_; }
    void sleepFor(Duration duration) override { now_ += duration; }

private:
    Duration now_{};
};

// Prints the outcome; the host's empty reply to command 1 comes once the
// request is out (when the notice would show).
class AnsweringSide : public QuietSide {
public:
    AnsweringSide(SerialLink &link, MemoryLine &line) : QuietSide(link), line_(line) {}
    void showNotice() override { line_.received = frame::reply(pager::kWrite.command); }
    void conclude(const Outcome &outcome) override { std::printf("%s\n", outcome.text); }

private:
    MemoryLine &line_;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    MemoryLine line;
    InstantClock clock;
    SerialLink link(line, clock);
    if (!link.openPort(PortName::com(1)))
        return 1;
    AnsweringSide side(link, line);
    const RoadCommand write{
        .rules = pager::kWrite,
        .build = [] {
            return pager::writeRequest({.number = "1", .address = "1234567", .polarity = 1, .rate = 1});
        },
    };
    const CommandResult result = runCommand(link, write, side);
    std::printf("%s\n", line.written.toHex(' ').constData());
    return result.stage == CommandResult::Stage::Replied && result.outcome.success ? 0 : 1;
}
