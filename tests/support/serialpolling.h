#pragma once
// The tool's side of a pseudo-terminal as the exchange reads it: a
// QSerialPort polled without an event loop.
#include <QByteArray>
#include <QDeadlineTimer>
#include <QSerialPort>

namespace veluna::test {

// Polls `port` until `count` bytes have come or `guardMs` has passed;
// what came.
inline QByteArray receiveFrom(QSerialPort &port, int count, int guardMs)
{
    QByteArray received;
    const QDeadlineTimer guard(guardMs);
    while (received.size() < count && !guard.hasExpired()) {
        port.waitForReadyRead(10);
        received += port.readAll();
    }
    return received;
}

} // namespace veluna::test
