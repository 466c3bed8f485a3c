#pragma once
// The link to the host unit: the port state and the exchange (send one
// request, wait whole periods for its reply, hand back what happened).
#include "clock.h"
#include "frame.h"
#include "lineport.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

namespace veluna {

// How long one exchange waits: `tries` whole periods of `waitsecs`
// seconds (no tries is one period).
struct ExchangeRules {
    std::uint8_t tries = 1;
    std::uint8_t waitsecs = 1;
};

// What the caller does around one exchange.
struct ExchangeHooks {
    std::function<void()> beforeSend; // e.g. a notice shown before the request goes out
    std::function<void()> afterSend;  // e.g. a notice shown once it is out
    // During the wait, at most once a period: the period's read held a
    // frame of this command with a wrong checksum.
    std::function<void()> badChecksum;
};

// What one exchange came to.
struct ExchangeResult {
    enum class Ending {
        Replied,  // a valid reply was accepted: `reply`
        NoReply,  // every period ended without one
        PortGone, // the port failed or closed; `reason` says why
    };
    Ending ending = Ending::NoReply;
    bool sent = false;             // the whole request was written
    frame::Reply reply;            // the accepted reply; empty unless Replied
    std::vector<int> badChecksums; // per period waited: frames with a wrong checksum
    QString reason;                // why the port is gone

    bool replyok() const { return ending == Ending::Replied; }
};

class SerialLink {
public:
    SerialLink(LinePort &port, Clock &clock);

    // --- port ---------------------------------------------------------
    // The program holds the port open.
    bool portopen() const { return portopen_; }
    // Raises RTS and opens the named port; false (port closed) on failure,
    // with its cause in openFailure().
    bool openPort(const PortName &name);
    const OpenFailure &openFailure() const { return openFailure_; }
    // Releases the port and lowers RTS.
    void closePort();
    // Closes the port when it went away (the device vanished or failed)
    // since it was opened, so that the next command opens it again.
    void closeIfGone();
    // Called when the link closes a port that went away.
    void setOnPortLost(std::function<void()> onPortLost) { onPortLost_ = std::move(onPortLost); }
    void setRts(bool high);

    // --- exchange -----------------------------------------------------
    // Empties what the port has received, sends direction 1, `command`,
    // the payload's length, the payload and the checksum, and waits by
    // `rules`, reading the port at the end of each period. A port that
    // fails is closed. Never throws.
    ExchangeResult exchange(std::uint8_t command, QByteArrayView payload, ExchangeRules rules,
                            const ExchangeHooks &hooks = {});

    // Called after each request is written (the main window repaints).
    void setAfterSend(std::function<void()> afterSend) { afterSend_ = std::move(afterSend); }
    // One second of waitsecs; tests over a real line may shorten it.
    void setSecond(std::chrono::nanoseconds second) { second_ = second; }

private:
    void sendframe(const QByteArray &sendbuf);
    void waitreply(std::uint8_t command, ExchangeRules rules, const ExchangeHooks &hooks, ExchangeResult &result);
    void waitOnePeriod(std::uint8_t waitsecs);
    void losePort();

    LinePort &port_;
    Clock &clock_;
    std::function<void()> afterSend_;
    std::function<void()> onPortLost_;
    std::chrono::nanoseconds second_ = std::chrono::seconds(1);
    bool portopen_ = false;
    OpenFailure openFailure_;
};

} // namespace veluna
