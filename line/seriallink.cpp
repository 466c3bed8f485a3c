/*
 * Carries one request and its reply at a time over a LinePort. exchange() sends the frame, waits
 * through whole periods and then drops whatever else arrived; a port fault while sending or
 * waiting gives a PortGone result and closes the port through losePort(). `portopen_` is the
 * link's own record and can lag behind the port until closeIfGone() compares the two.
 */
#include "seriallink.h"

#include "frame.h"
#include "replyscanner.h"

#include "core/texts/language.h"

#include <QCoreApplication>
#include <QDebug>
#include <algorithm>

namespace veluna {

namespace {
// The longest sleep between two looks at the clock.
constexpr std::chrono::milliseconds kSleepStep{50};

QString reasonOf(const std::exception_ptr &fault)
{
    try {
        std::rethrow_exception(fault);
    } catch (const std::exception &failure) {
        return QString::fromStdString(failure.what());
    } catch (...) {
        return QCoreApplication::translate("veluna", "未知的故障");
    }
}
} // namespace

SerialLink::SerialLink(LinePort &port, Clock &clock) : port_(port), clock_(clock)
{
}

// A port already open is kept whatever `name` says; to change ports, closePort() has to come
// first.
bool SerialLink::openPort(const PortName &name)
{
    if (portopen_)
        return true;
    try {
        port_.setRts(true);
        port_.open(name);
        portopen_ = true;
        openFailure_ = {};
    } catch (const PortError &error) {
        portopen_ = false;
        openFailure_ = error.failure;
    }
    return portopen_;
}

void SerialLink::closePort()
{
    port_.close();
    portopen_ = false;
    port_.setRts(false);
}

void SerialLink::closeIfGone()
{
    if (portopen_ && !port_.isOpen())
        losePort();
}

void SerialLink::losePort()
{
    if (!portopen_)
        return;
    qWarning().noquote() << QCoreApplication::translate("veluna", "端口已不在，已关闭");
    // closePort() clears `portopen_` before the callback runs, so the callback can open a port
    // again, and a repeated call finds nothing to do.
    closePort();
    if (onPortLost_)
        onPortLost_();
}

void SerialLink::setRts(bool high)
{
    port_.setRts(high);
}

ExchangeResult SerialLink::exchange(std::uint8_t command, QByteArrayView payload, ExchangeRules rules,
                                    const ExchangeHooks &hooks)
{
    ExchangeResult result;
    try {
        if (hooks.beforeSend)
            hooks.beforeSend();
        sendframe(frame::request(command, payload));
    } catch (...) {
        result.ending = ExchangeResult::Ending::PortGone;
        result.reason = reasonOf(std::current_exception());
        losePort();
        return result;
    }
    result.sent = true;
    if (afterSend_)
        afterSend_();
    if (hooks.afterSend)
        hooks.afterSend();
    waitreply(command, rules, hooks, result);
    // Nothing that arrives until the next request is kept.
    port_.discardReceived();
    if (result.ending == ExchangeResult::Ending::PortGone)
        losePort();
    return result;
}

// `sendbuf`: the whole request frame, lead-in and checksum included.
void SerialLink::sendframe(const QByteArray &sendbuf)
{
    // A reply that came too late for the previous request is not this one's.
    port_.discardReceived();
    // Each byte has a write of its own, so a fault stops the frame at that byte and exchange()
    // leaves `sent` false.
    for (char byte : sendbuf)
        port_.write(QByteArray(1, byte));
}

void SerialLink::waitOnePeriod(std::uint8_t waitsecs)
{
    const auto period = second_ * waitsecs;
    const auto start = clock_.now();
    for (;;) {
        const auto elapsed = clock_.now() - start;
        if (elapsed > period)
            return;
        // The extra microsecond carries the clock past the period, since the test above wants more
        // than `period`. With 20 ms left the sleep is 20.001 ms, with 400 ms left it is 50 ms.
        clock_.sleepFor(std::min<Clock::Duration>(period - elapsed + std::chrono::microseconds(1), kSleepStep));
    }
}

void SerialLink::waitreply(std::uint8_t command, ExchangeRules rules, const ExchangeHooks &hooks,
                           ExchangeResult &result)
{
    // One scanner serves all periods, so a frame split between two reads is still found.
    ReplyScanner scanner(command);
    std::uint8_t tries = rules.tries;
    try {
        for (;;) {
            waitOnePeriod(rules.waitsecs);
            result.badChecksums.push_back(0);
            // `rawbuf`: the bytes of this period's read of the port.
            const QByteArray rawbuf = port_.takeReceived(LinePort::kHeldAtMost);
            const auto found = scanner.feed(rawbuf);
            result.badChecksums.back() = found.badChecksums;
            // One report a period, however many bad frames the line carried.
            if (found.badChecksums > 0 && hooks.badChecksum)
                hooks.badChecksum();
            if (found.reply) {
                // `recvbuf`: the reply's body, direction byte to checksum.
                const QByteArray &recvbuf = *found.reply;
                // The unsigned casts matter from 128 up: where char is signed, a length of 200
                // would read as -56 and the checksum would end up in the payload.
                result.reply = {std::uint8_t(recvbuf[frame::kCommand]),
                                recvbuf.mid(frame::kPayload, std::uint8_t(recvbuf[frame::kLength]))};
                result.ending = ExchangeResult::Ending::Replied;
                return;
            }
            // With 3 tries the port is read after periods 1, 2 and 3; 0 and 1 both give one
            // period. `ending` then still has its starting value, NoReply.
            if (tries <= 1)
                return;
            --tries;
        }
    } catch (...) {
        result.ending = ExchangeResult::Ending::PortGone;
        result.reason = reasonOf(std::current_exception());
        qWarning().noquote() << QCoreApplication::translate("veluna", "通信中止：%1").arg(result.reason);
    }
}

} // namespace veluna
