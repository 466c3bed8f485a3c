#pragma once
// The link to the host unit: the port state, the shared buffers of the
// exchange, and the exchange itself (send one request, wait whole periods
// for its reply).
#include "clock.h"
#include "lineport.h"

#include <QByteArray>
#include <QByteArrayView>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>

namespace veluna {

class MessageBoxes;

class SerialLink {
public:
    SerialLink(LinePort &port, Clock &clock, MessageBoxes &boxes);

    // --- port ---------------------------------------------------------
    bool portopen = false; // the program holds the port open
    // Raises RTS and opens the named port; false (port closed) on failure.
    bool openPort(const PortName &name);
    // Releases the port and lowers RTS.
    void closePort();
    void setRts(bool high);

    // --- exchange -----------------------------------------------------
    std::array<std::uint8_t, 2001> sendbuf{}; // request body being built
    std::array<std::uint8_t, 2001> recvbuf{}; // body of the last accepted reply
    QByteArray rawbuf;                        // bytes of the last read of the port
    bool replyok = false;                     // set by waitreply, cleared by callers
    std::uint8_t tries = 0;                   // waiting periods left
    std::uint8_t waitsecs = 1;                // length of one period, seconds

    // Fills sendbuf: direction 1, command, payload length, payload.
    void setRequest(std::uint8_t command, QByteArrayView payload = {});
    // Empties what the port has received, adds the checksum and writes the
    // frame byte by byte. Throws PortError.
    void sendframe();
    // Waits up to `tries` whole periods of `waitsecs`; reads the port at the
    // end of each. Sets replyok and recvbuf on a valid reply; reports a bad
    // checksum once per period. Never throws.
    void waitreply();

    // Checksum of the accepted reply's body, recvbuf[0 .. length + 2].
    std::uint8_t replysum() const;
    // Payload length and bytes of the accepted reply.
    int replyLength() const { return recvbuf[2]; }
    std::uint8_t replyByte(int index) const { return recvbuf[3 + index]; }

    // Called after each request is written (the main window repaints).
    void setAfterSend(std::function<void()> afterSend) { afterSend_ = std::move(afterSend); }
    // One second of waitsecs; tests over a real line may shorten it.
    void setSecond(std::chrono::nanoseconds second) { second_ = second; }

private:
    void waitOnePeriod();

    LinePort &port_;
    Clock &clock_;
    MessageBoxes &boxes_;
    std::function<void()> afterSend_;
    std::chrono::nanoseconds second_ = std::chrono::seconds(1);
};

} // namespace veluna
