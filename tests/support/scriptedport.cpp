/*
 * Plays the far end of a line from a schedule: arriveAfter files bytes under a clock time, and
 * collectDue moves those that are due into the receive buffer before a take or a discard. Written
 * bytes are cut into request frames, and onRequest may schedule the answer to each.
 */
#include "scriptedport.h"

namespace veluna::test {

void ScriptedPort::arriveAfter(Clock::Duration delay, const QByteArray &bytes)
{
    arrivals_.emplace(clock_.now() + delay, bytes);
}

void ScriptedPort::open(const PortName &name)
{
    if (refuseOpen || gone)
        throw PortError(QStringLiteral("scripted: port refused"));
    open_ = true;
    openedPort = name.comNumber;
    openedName = name;
    rtsAtOpen = rts;
    ++openings;
}

void ScriptedPort::write(const QByteArray &bytes)
{
    if (!open_ || gone || failWrites)
        throw PortError(QStringLiteral("scripted: write failed"));
    ++writeCalls;
    written += bytes;
    partialRequest_ += bytes;
    // A request is 55 55 AA 01 command N payload checksum.
    while (partialRequest_.size() >= 6) {
        // Six bytes up to N, then N of payload and one checksum: N = 2 makes 9. The cast keeps an
        // N above 127 from turning negative.
        const int whole = 7 + std::uint8_t(partialRequest_[5]);
        if (partialRequest_.size() < whole)
            break;
        const QByteArray request = partialRequest_.left(whole);
        // The frame leaves the buffer before onRequest runs, so a responder that writes again does
        // not meet it twice.
        partialRequest_.remove(0, whole);
        requests.append(request);
        if (onRequest)
            onRequest(request);
    }
}

void ScriptedPort::collectDue()
{
    const auto now = clock_.now();
    while (!arrivals_.empty() && arrivals_.begin()->first <= now) {
        arrived_ += arrivals_.begin()->second;
        arrivals_.erase(arrivals_.begin());
    }
}

QByteArray ScriptedPort::takeReceived(qsizetype most)
{
    if (!open_ || gone || failReads)
        throw PortError(QStringLiteral("scripted: read failed"));
    collectDue();
    const QByteArray taken = arrived_.first(std::min(most, arrived_.size()));
    arrived_.remove(0, taken.size());
    largestTake = std::max(largestTake, taken.size());
    lastTake = taken;
    return taken;
}

void ScriptedPort::discardReceived()
{
    // Bytes due later stay scheduled and still arrive after the discard.
    collectDue();
    arrived_.clear();
}

qsizetype ScriptedPort::pendingBytes() const
{
    qsizetype total = arrived_.size();
    for (const auto &[at, bytes] : arrivals_)
        total += bytes.size();
    return total;
}

} // namespace veluna::test
