#pragma once
// The line carried over TCP by a serial device server (ser2net's raw mode,
// the "TCP server" of most device servers). Connecting is bounded; the
// far end closing, or the network failing, is the port going away. As on
// the serial port, no event loop runs during an exchange: bytes are pulled
// from the socket with zero-timeout waits.
#include "lineport.h"

#include <QTcpSocket>
#include <chrono>

namespace veluna {

class TcpLinePort : public LinePort {
public:
    // The longest a connection may take to come up, name lookup included.
    static constexpr std::chrono::milliseconds kConnectBound{3000};
    // Bytes the socket holds between two takes; past this the far end
    // waits (TCP flow control), so an idle flood costs no more memory.
    static constexpr qint64 kReadBufferBytes = 64 * 1024;

    TcpLinePort();
    // Opens a name that stands for a Tcp port. While connecting, the
    // event loop runs without user input (the windows repaint), when there
    // is one.
    void open(const PortName &name) override;
    void close() override;
    bool isOpen() const override;
    // A network port has no RTS line of its own.
    void setRts(bool) override {}
    void write(const QByteArray &bytes) override;
    QByteArray takeReceived() override;

private:
    void connectBounded(const PortName &name);
    [[noreturn]] void failOpening(const QString &why);
    void throwIfFailed(const char *what);

    QTcpSocket socket_;
    QString label_;  // e.g. "tcp://127.0.0.1:4001" or "COM1 (tcp://...)"
    bool open_ = false;
    bool failed_ = false;
    bool failureLogged_ = false;
};

} // namespace veluna
