#pragma once
// The link to the host unit: the port state and the exchange (send one
// request, wait whole periods for its reply, hand back what happened).
#include "clock.h"
#include "lineport.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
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

using FrameBuffer = std::array<std::uint8_t, 2001>;

// What one exchange came to.
struct ExchangeResult {
    enum class Ending {
        Replied,  // a valid reply was accepted: recvbuf
        NoReply,  // every period ended without one
        PortGone, // the port failed or closed; `reason` says why
    };
    Ending ending = Ending::NoReply;
    bool sent = false;            // the whole request was written
    FrameBuffer sendbuf{};        // the request body as sent, checksum included
    FrameBuffer recvbuf{};        // the accepted reply's body
    QByteArray rawbuf;            // the bytes of the last read of the port
    std::vector<int> badChecksums; // per period waited: frames with a wrong checksum
    QString reason;               // why the port is gone

    bool replyok() const { return ending == Ending::Replied; }
    int periods() const { return int(badChecksums.size()); }
    // Payload length and bytes of the accepted reply.
    int replyLength() const { return recvbuf[2]; }
    std::uint8_t replyByte(int index) const { return recvbuf[3 + index]; }
    QByteArrayView replyPayload() const
    {
        return {reinterpret_cast<const char *>(recvbuf.data()) + 3, replyLength()};
    }
    // Checksum of the accepted reply's body, recvbuf[0 .. length + 2].
    std::uint8_t replysum() const;
};

class SerialLink {
public:
    SerialLink(LinePort &port, Clock &clock);

    // --- port ---------------------------------------------------------
    bool portopen = false; // the program holds the port open
    // Raises RTS and opens the named port; false (port closed) on failure.
    bool openPort(const PortName &name);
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
    void sendframe(FrameBuffer &sendbuf);
    void waitreply(ExchangeResult &result, ExchangeRules rules, const ExchangeHooks &hooks);
    void waitOnePeriod(std::uint8_t waitsecs);
    void losePort();

    LinePort &port_;
    Clock &clock_;
    std::function<void()> afterSend_;
    std::function<void()> onPortLost_;
    std::chrono::nanoseconds second_ = std::chrono::seconds(1);
};

} // namespace veluna
