#pragma once
// A line whose received bytes arrive at given moments of a (virtual) clock,
// and which records every byte written. A responder may answer each
// complete request frame as it is written.
#include "line/clock.h"
#include "line/lineport.h"

#include <QByteArray>
#include <QList>
#include <functional>
#include <map>

namespace veluna::test {

class ScriptedPort : public LinePort {
public:
    explicit ScriptedPort(Clock &clock) : clock_(clock) {}

    // Bytes that reach the receive buffer `delay` after the clock's now.
    void arriveAfter(Clock::Duration delay, const QByteArray &bytes);
    // Bytes already waiting in the receive buffer.
    void arriveNow(const QByteArray &bytes) { arriveAfter(Clock::Duration{0}, bytes); }
    // Called with each complete request frame (lead-in included) once written.
    std::function<void(const QByteArray &request)> onRequest;

    // Every byte written since the start, and the request frames among them.
    QByteArray written;
    QList<QByteArray> requests;
    int writeCalls = 0;

    // Faults and state.
    bool refuseOpen = false;     // open() fails
    bool failWrites = false;     // write() fails
    bool failReads = false;      // takeReceived() fails
    bool gone = false;           // the device went away: not open, nothing works
    int openedPort = 0;          // COM number of the last opening
    PortName openedName;         // the name of the last opening
    int openings = 0;
    bool rts = false;
    bool rtsAtOpen = false;

    void open(const PortName &name) override;
    void close() override { open_ = false; }
    bool isOpen() const override { return open_ && !gone; }
    void setRts(bool high) override { rts = high; }
    void write(const QByteArray &bytes) override;
    QByteArray takeReceived(qsizetype most) override;
    void discardReceived() override;

    // Bytes scheduled or arrived but not yet taken.
    qsizetype pendingBytes() const;
    // The most bytes one take has handed out so far, and what the last
    // take handed out.
    qsizetype largestTake = 0;
    QByteArray lastTake;

private:
    Clock &clock_;
    bool open_ = false;
    std::multimap<Clock::Duration, QByteArray> arrivals_;
    QByteArray partialRequest_;
    QByteArray arrived_; // due and not yet taken
    void collectDue();
};

} // namespace veluna::test
