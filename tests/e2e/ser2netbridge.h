#pragma once
// Debian's ser2net as the serial device server in front of a device (the
// simulated host's pseudo-terminal): it listens on 127.0.0.1 and a free
// port and carries each connection's bytes to the device and back.
//
//   HostSimHarness host;
//   Ser2NetBridge bridge(host.devicePath());     // listening once built
//   ... open bridge.portText(), "tcp://127.0.0.1:<port>" ...
//   bridge.stop();  bridge.start();              // the server goes and comes back
//
// A program under test takes the same text: `veluna-cli --port
// <bridge.portText()> ...`, or VELUNA_COM1 through exportAsComPort(1). The
// library (veluna_ser2net_bridge) links Qt Core only.
//
// Runs in the foreground of a child process, its configuration, pid file
// and log in a temporary folder of its own; no control port. A port that
// another program binds first (ser2net then runs on without listening) is
// told by the listener's owner, and another port is tried.
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <termios.h>

namespace veluna::test {

class Ser2NetBridge {
public:
    enum class Accepter {
        Raw,      // tcp://   raw bytes
        Rfc2217,  // rfc2217:// telnet with the COM-PORT option
    };
    // Starts serving at once. Throws std::runtime_error when ser2net is
    // missing or does not listen within a few seconds.
    // `line`: the device's settings as ser2net names them, until a client
    // sets them (RFC 2217).
    explicit Ser2NetBridge(const QString &device, Accepter accepter = Accepter::Raw,
                           const QString &line = QStringLiteral("9600n81"));
    ~Ser2NetBridge();
    Ser2NetBridge(const Ser2NetBridge &) = delete;
    Ser2NetBridge &operator=(const Ser2NetBridge &) = delete;

    std::uint16_t port() const { return port_; }
    // The port text the tool opens: "tcp://127.0.0.1:<port>" (or rfc2217://).
    QString portText() const;
    // Sets VELUNA_COM<n> to the port text.
    void exportAsComPort(int portNumber = 1) const;

    // Ends the server (its connections close); start() brings it back on
    // the same port, and throws when another program has taken it since.
    void stop();
    void start();
    // Asks the server to end (SIGTERM) and returns at once; callable from
    // any thread while the tool waits on the main one. stop() reaps it.
    void signalStop() const;
    bool running() const { return server_.state() != QProcess::NotRunning; }
    // What ser2net printed, for a failing test's message.
    QString log() const;

private:
    // Whose listener holds the port: none yet, the server's, another's.
    enum class Listening { None, Own, Other };
    void writeConfiguration(const QString &device, const QString &line) const;
    Listening tryStart();
    void abandon();
    Listening listening() const;

    Accepter accepter_;
    QTemporaryDir folder_;
    std::uint16_t port_ = 0;
    QProcess server_;
};

// What a device's line is set to now (a client of an RFC 2217 accepter
// sets it through the server); all zero when the device cannot be read.
struct DeviceLine {
    speed_t speed = 0;
    tcflag_t dataBits = 0;
    bool parity = false;
    bool twoStopBits = false;
};
DeviceLine deviceLine(const QString &device);

// A loopback port on which nothing listens (connecting is refused).
std::uint16_t closedLoopbackPort();

// A loopback port whose listener never accepts and whose queue is full:
// a connection to it never completes (the SYN goes unanswered). Held
// while the object lives.
class UnansweredLoopbackPort {
public:
    UnansweredLoopbackPort();
    ~UnansweredLoopbackPort();
    UnansweredLoopbackPort(const UnansweredLoopbackPort &) = delete;
    UnansweredLoopbackPort &operator=(const UnansweredLoopbackPort &) = delete;
    std::uint16_t port() const { return port_; }
    QString portText() const;

private:
    int listener_ = -1;
    int filler_ = -1;
    std::uint16_t port_ = 0;
};

} // namespace veluna::test
