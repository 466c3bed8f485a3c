#include "seriallink.h"

#include "frame.h"
#include "replyscanner.h"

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

std::uint8_t ExchangeResult::replysum() const
{
    return frame::checksum(QByteArrayView(reinterpret_cast<const char *>(recvbuf.data()), recvbuf[frame::kLength] + 3));
}

SerialLink::SerialLink(LinePort &port, Clock &clock) : port_(port), clock_(clock)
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

void SerialLink::closeIfGone()
{
    if (portopen && !port_.isOpen())
        losePort();
}

void SerialLink::losePort()
{
    if (!portopen)
        return;
    qWarning() << "the port went away; closed";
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
    FrameBuffer &sendbuf = result.sendbuf;
    sendbuf[frame::kDirection] = frame::kRequest;
    sendbuf[frame::kCommand] = command;
    sendbuf[frame::kLength] = std::uint8_t(payload.size());
    std::copy(payload.begin(), payload.end(), sendbuf.begin() + frame::kPayload);
    try {
        if (hooks.beforeSend)
            hooks.beforeSend();
        sendframe(sendbuf);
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
    waitreply(result, rules, hooks);
    // Nothing that arrives until the next request is kept.
    port_.discardReceived();
    if (result.ending == ExchangeResult::Ending::PortGone)
        losePort();
    return result;
}

void SerialLink::sendframe(FrameBuffer &sendbuf)
{
    const int length = sendbuf[frame::kLength];
    const auto body = QByteArrayView(reinterpret_cast<const char *>(sendbuf.data()), length + 3);
    sendbuf[length + 3] = frame::checksum(body);
    // A reply that came too late for the previous request is not this one's.
    port_.discardReceived();
    for (char lead : frame::kRequestLeadIn)
        port_.write(QByteArray(1, lead));
    for (int i = 0; i <= length + 3; ++i)
        port_.write(QByteArray(1, char(sendbuf[i])));
}

void SerialLink::waitOnePeriod(std::uint8_t waitsecs)
{
    const auto period = second_ * waitsecs;
    const auto start = clock_.now();
    for (;;) {
        const auto elapsed = clock_.now() - start;
        if (elapsed > period)
            return;
        clock_.sleepFor(std::min<Clock::Duration>(period - elapsed + std::chrono::microseconds(1), kSleepStep));
    }
}

void SerialLink::waitreply(ExchangeResult &result, ExchangeRules rules, const ExchangeHooks &hooks)
{
    ReplyScanner scanner(result.sendbuf[frame::kCommand]);
    std::uint8_t tries = rules.tries;
    try {
        for (;;) {
            waitOnePeriod(rules.waitsecs);
            result.badChecksums.push_back(0);
            result.rawbuf = port_.takeReceived(LinePort::kHeldAtMost);
            const auto found = scanner.feed(result.rawbuf);
            result.badChecksums.back() = found.badChecksums;
            // One report a period, however many bad frames the line carried.
            if (found.badChecksums > 0 && hooks.badChecksum)
                hooks.badChecksum();
            if (found.reply) {
                std::copy(found.reply->begin(), found.reply->end(), result.recvbuf.begin());
                result.ending = ExchangeResult::Ending::Replied;
                return;
            }
            if (tries <= 1)
                return;
            --tries;
        }
    } catch (...) {
        result.ending = ExchangeResult::Ending::PortGone;
        result.reason = reasonOf(std::current_exception());
        qWarning().noquote() << "exchange ended:" << result.reason;
    }
}

} // namespace veluna
