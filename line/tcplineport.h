#pragma once
// The line carried over TCP by a serial device server: raw (ser2net's raw
// mode, the "TCP server" of most device servers), or Telnet with the
// COM-PORT option, which sets the far port to 9600 8N1 (rfc2217://, its
// settings confirmed before the port counts as open). Connecting is bounded; the
// far end closing, or the network failing, is the port going away. As on
// the serial port, no event loop runs during an exchange: bytes are pulled
// from the socket with zero-timeout waits.
#include "lineport.h"
#include "telnetcomport.h"

#include <QHostAddress>
#include <QList>
#include <QTcpSocket>
#include <chrono>
#include <functional>
#include <optional>

namespace veluna {

class TcpLinePort : public LinePort {
public:
    // The longest a connection may take to come up, name lookup included.
    static constexpr std::chrono::milliseconds kConnectBound{3000};

    TcpLinePort();
    // Opens a name that stands for a Tcp or Rfc2217 port. While connecting, the
    // event loop runs without user input (the windows repaint), when there
    // is one.
    void open(const PortName &name) override;
    void close() override;
    bool isOpen() const override;
    // A network port has no RTS line of its own.
    void setRts(bool) override {}
    void write(const QByteArray &bytes) override;
    QByteArray takeReceived(qsizetype most) override;
    void discardReceived() override;

private:
    // Until `done` holds (checked on each of the socket's events), or the
    // deadline; false at the deadline.
    bool waitUntil(std::chrono::steady_clock::time_point deadline, const std::function<bool()> &done);
    // Runs the event loop without user input until one of the socket's
    // events, or for at most `most` ms.
    void runEvents(int most);
    // The host's addresses, looked up within the deadline.
    QList<QHostAddress> addressesOf(const QString &host, std::chrono::steady_clock::time_point deadline);
    void connectBounded(const PortName &name, std::chrono::steady_clock::time_point deadline);
    void setFarLine(std::chrono::steady_clock::time_point deadline);
    void writeToSocket(const QByteArray &bytes);
    // Data bytes among what came from the socket (Telnet commands answered).
    QByteArray dataOf(const QByteArray &received);
    [[noreturn]] void failOpening(const QString &why, OpenProblem problem = OpenProblem::Unreachable);
    void throwIfFailed(const char *what);

    QTcpSocket socket_;
    QString label_;  // e.g. "tcp://127.0.0.1:4001" or "COM1 (tcp://...)"
    bool open_ = false;
    std::optional<TelnetComPort> telnet_;  // on an Rfc2217 port
    QByteArray early_;  // data taken from the socket beyond what a take asked for
    bool failed_ = false;
    bool failureLogged_ = false;
};

} // namespace veluna
