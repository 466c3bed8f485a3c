/*
 * Carries one request to the host over a LinePort and waits for its reply. The caller fills
 * sendbuf with setRequest, clears replyok, sets tries and waitsecs, then calls sendframe and
 * waitreply; the outcome is left in replyok and recvbuf.
 */
#include "seriallink.h"

#include "frame.h"
#include "replyscanner.h"

#include "common/messageboxes.h"

#include <QDebug>
#include <algorithm>

namespace veluna {

namespace {
// The longest sleep between two looks at the clock.
constexpr std::chrono::milliseconds kSleepStep{50};
const QString kBadChecksum = QStringLiteral("CRC校验错误");
} // namespace

SerialLink::SerialLink(LinePort &port, Clock &clock, MessageBoxes &boxes)
    : port_(port), clock_(clock), boxes_(boxes)
{
}

bool SerialLink::openPort(const PortName &name)
{
    if (portopen)
        return true;
    try {
        port_.setRts(true);
        port_.open(name);
        portopen = true;
    } catch (const PortError &) {
        portopen = false;
    }
    return portopen;
}

void SerialLink::closePort()
{
    port_.close();
    portopen = false;
    port_.setRts(false);
}

void SerialLink::setRts(bool high)
{
    port_.setRts(high);
}

void SerialLink::setRequest(std::uint8_t command, QByteArrayView payload)
{
    sendbuf[frame::kDirection] = frame::kRequest;
    sendbuf[frame::kCommand] = command;
    // The length field is one byte, so the payload may hold at most 255 bytes.
    sendbuf[frame::kLength] = std::uint8_t(payload.size());
    std::copy(payload.begin(), payload.end(), sendbuf.begin() + frame::kPayload);
}

void SerialLink::sendframe()
{
    const int length = sendbuf[frame::kLength];
    // The sum covers direction, command, length and payload: with 13 payload bytes, sendbuf[0..15]
    // is summed and the result goes to sendbuf[16].
    const auto body = QByteArrayView(reinterpret_cast<const char *>(sendbuf.data()), length + 3);
    sendbuf[length + 3] = frame::checksum(body);
    // A reply that came too late for the previous request is not this one's.
    port_.takeReceived();
    for (char lead : frame::kRequestLeadIn)
        port_.write(QByteArray(1, lead));
    for (int i = 0; i <= length + 3; ++i)
        port_.write(QByteArray(1, char(sendbuf[i])));
    if (afterSend_)
        afterSend_();
}

void SerialLink::waitOnePeriod()
{
    const auto period = second_ * waitsecs;
    const auto start = clock_.now();
    for (;;) {
        const auto elapsed = clock_.now() - start;
        if (elapsed > period)
            return;
        // The period must be passed, not just reached; the extra microsecond makes the last sleep
        // do that. With exact sleeps, one second takes 20 of 50 ms and one of 1 microsecond.
        clock_.sleepFor(std::min<Clock::Duration>(period - elapsed + std::chrono::microseconds(1), kSleepStep));
    }
}

void SerialLink::waitreply()
{
    ReplyScanner scanner(sendbuf[frame::kCommand]);
    try {
        for (;;) {
            waitOnePeriod();
            rawbuf = port_.takeReceived();
            const auto found = scanner.feed(rawbuf);
            // One box a period, however many bad frames the line carried.
            if (found.badChecksums > 0)
                boxes_.error(kBadChecksum);
            if (found.reply) {
                std::copy(found.reply->begin(), found.reply->end(), recvbuf.begin());
                replyok = true;
                return;
            }
            // tries is tested before it is lowered, so 0 counts as one period and the unsigned
            // value cannot wrap. Starting from 3, the port is read after periods 1, 2 and 3.
            if (tries <= 1) {
                tries = 0;
                return;
            }
            --tries;
        }
    } catch (const std::exception &failure) {
        // A fault leaves replyok as it was, so a caller that cleared it sees an exchange without
        // reply.
        qWarning() << "exchange ended:" << failure.what();
    } catch (...) {
        qWarning() << "exchange ended by an unknown fault";
    }
}

std::uint8_t SerialLink::replysum() const
{
    return frame::checksum(QByteArrayView(reinterpret_cast<const char *>(recvbuf.data()), recvbuf[frame::kLength] + 3));
}

} // namespace veluna
