#pragma once
// The serial line as the exchange uses it: 9600 baud, 8 data bits, no
// parity, 1 stop bit, raw bytes, polled (no receive events).
#include "openproblem.h"
#include "portname.h"

#include <QByteArray>
#include <QString>
#include <stdexcept>

namespace veluna {

// A failure of the line: the port cannot be opened, or fails while open.
struct PortError : std::runtime_error {
    explicit PortError(const QString &reason) : std::runtime_error(reason.toStdString()), failure{.reason = reason} {}
    explicit PortError(const OpenFailure &why) : std::runtime_error(why.reason.toStdString()), failure(why) {}
    OpenFailure failure; // an opening's cause; Other with the reason for any other failure
};

class LinePort {
public:
    // The most received bytes a port holds for an exchange, and the most
    // one period reads: more than the line carries at 9600 baud in a
    // minute, far less than a flood.
    static constexpr qsizetype kHeldAtMost = 64 * 1024;

    virtual ~LinePort() = default;
    // Opens the named port. Throws PortError with the system's reason.
    virtual void open(const PortName &name) = 0;
    virtual void close() = 0;
    // Open and not failed since.
    virtual bool isOpen() const = 0;
    // RTS as wanted from now on; applied where the device has the line.
    virtual void setRts(bool high) = 0;
    // Queues the bytes after those already queued and hands them to the
    // line. Throws PortError when the port is closed or failing.
    virtual void write(const QByteArray &bytes) = 0;
    // The oldest `most` bytes received since the last write and not yet
    // taken, in arrival order; the rest wait for the next take. Throws
    // PortError when the port is closed or failing.
    virtual QByteArray takeReceived(qsizetype most) = 0;
    // Drops every byte received so far (the system's buffers included) and
    // every byte that arrives from now until the next write: what comes
    // while no exchange waits is not kept. Never throws.
    virtual void discardReceived() = 0;
};

} // namespace veluna
