/*
 * Runs ser2net as a child process in front of a serial device, and provides loopback ports that
 * refuse or never answer a connection. Building a bridge picks a port, writes it into a
 * configuration file and then calls start(), which waits until the kernel shows that port
 * listening. The port and the temporary folder stay the same for the object's life, so stop() and
 * then start() serve the same address from the same configuration. The socket helpers at the top
 * serve both the bridge and UnansweredLoopbackPort.
 */
#include "ser2netbridge.h"

#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>
#include <arpa/inet.h>
#include <csignal>
#include <fcntl.h>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace veluna::test {

namespace {

constexpr int kStartBoundMs = 5000;
// Spent up to twice by stop(): once after SIGTERM and once after the kill, so 10 s at worst.
constexpr int kStopBoundMs = 5000;

QString ser2netProgram()
{
    // With directories given, Qt searches these and not PATH, which for an ordinary user often
    // lacks the sbin ones.
    const QString found = QStandardPaths::findExecutable(QStringLiteral("ser2net"), {"/usr/sbin", "/usr/bin", "/sbin"});
    if (found.isEmpty())
        throw std::runtime_error("ser2net is not installed (scripts/setup.sh installs it)");
    return found;
}

sockaddr_in loopback(std::uint16_t port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// A socket bound to 127.0.0.1 and a port the system picks.
int boundLoopbackSocket(std::uint16_t &port)
{
    // Close-on-exec keeps the descriptor out of child processes, which would otherwise hold the
    // port open.
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = loopback(0);
    socklen_t length = sizeof address;
    // Binding to port 0 makes the kernel choose; getsockname() then writes the choice back into
    // address, so the port can be read only after both calls.
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
        || ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) != 0)
        throw std::runtime_error("no loopback port to be had");
    port = ntohs(address.sin_port);
    return fd;
}

QString schemeOf(Ser2NetBridge::Accepter accepter)
{
    return accepter == Ser2NetBridge::Accepter::Raw ? QStringLiteral("tcp") : QStringLiteral("rfc2217");
}

} // namespace

std::uint16_t closedLoopbackPort()
{
    // The socket is bound but never listens, and closing it frees the number for ser2net to bind.
    std::uint16_t port = 0;
    ::close(boundLoopbackSocket(port));
    return port;
}

Ser2NetBridge::Ser2NetBridge(const QString &device, Accepter accepter, const QString &line) : accepter_(accepter)
{
    if (!folder_.isValid())
        throw std::runtime_error("no temporary folder for ser2net");
    // The port has to be known before the configuration is written, since the file contains it,
    // and both must be ready before start().
    port_ = closedLoopbackPort();
    writeConfiguration(device, line);
    server_.setProcessChannelMode(QProcess::MergedChannels);
    // Append keeps the output of earlier runs when the server is started again.
    server_.setStandardOutputFile(folder_.filePath(QStringLiteral("ser2net.log")), QIODevice::Append);
    start();
}

Ser2NetBridge::~Ser2NetBridge()
{
    stop();
}

QString Ser2NetBridge::portText() const
{
    return QStringLiteral("%1://127.0.0.1:%2").arg(schemeOf(accepter_)).arg(port_);
}

void Ser2NetBridge::exportAsComPort(int portNumber) const
{
    // Changes this process's own environment, so children started later inherit it; portNumber 2
    // sets VELUNA_COM2.
    qputenv(QStringLiteral("VELUNA_COM%1").arg(portNumber).toLatin1().constData(), portText().toLatin1());
}

void Ser2NetBridge::writeConfiguration(const QString &device, const QString &line) const
{
    const QString accepter = accepter_ == Accepter::Raw ? QStringLiteral("tcp") : QStringLiteral("telnet(rfc2217),tcp");
    const QString text = QStringLiteral("connection: &host\n"
                                        "  accepter: %1,127.0.0.1,%2\n"
                                        "  connector: serialdev,%3,%4,local\n"
                                        "  options:\n"
                                        "    kickolduser: true\n"
                                        "    mdns: false\n")
                             .arg(accepter)
                             .arg(port_)
                             .arg(device, line);
    QFile file(folder_.filePath(QStringLiteral("ser2net.yaml")));
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
        throw std::runtime_error("cannot write ser2net's configuration");
}

void Ser2NetBridge::start()
{
    if (running())
        return;
    // Foreground, no UUCP lock, a pid file of its own, no control port.
    server_.start(ser2netProgram(), {QStringLiteral("-n"), QStringLiteral("-u"),
                                     QStringLiteral("-c"), folder_.filePath(QStringLiteral("ser2net.yaml")),
                                     QStringLiteral("-P"), folder_.filePath(QStringLiteral("ser2net.pid"))});
    QElapsedTimer timer;
    timer.start();
    // Looking in the kernel's table makes no connection, so the wait itself never appears to
    // ser2net as a client.
    while (!listening()) {
        if (timer.elapsed() > kStartBoundMs || server_.state() == QProcess::NotRunning)
            throw std::runtime_error("ser2net did not listen: " + log().toStdString());
        QThread::msleep(10);
    }
}

void Ser2NetBridge::stop()
{
    if (!running())
        return;
    server_.terminate();
    // Waiting also reaps the child, after which running() is false and start() may launch a new
    // one.
    if (!server_.waitForFinished(kStopBoundMs)) {
        server_.kill();
        server_.waitForFinished(kStopBoundMs);
    }
}

void Ser2NetBridge::signalStop() const
{
    // processId() is 0 when no child runs, and kill(0, ...) would signal the test's whole process
    // group.
    if (const qint64 pid = server_.processId(); pid > 0)
        ::kill(pid_t(pid), SIGTERM);
}

QString Ser2NetBridge::log() const
{
    QFile file(folder_.filePath(QStringLiteral("ser2net.log")));
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}

bool Ser2NetBridge::listening() const
{
    // A listening socket on 127.0.0.1:<port> (state 0A) in the kernel's table.
    QFile table(QStringLiteral("/proc/net/tcp"));
    if (!table.open(QIODevice::ReadOnly))
        return false;
    const QByteArray local = QByteArray("0100007F:") + QByteArray::number(port_, 16).toUpper().rightJustified(4, '0');
    for (const QByteArray &line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        // Field 1 is the local address and field 3 the state. The size check passes over the empty
        // piece after the last newline.
        if (fields.size() > 3 && fields[1] == local && fields[3] == "0A")
            return true;
    }
    return false;
}

DeviceLine deviceLine(const QString &device)
{
    // O_NOCTTY keeps the terminal from becoming this process's controlling one; O_NONBLOCK keeps
    // open() from waiting for a carrier.
    const int fd = ::open(device.toLocal8Bit().constData(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    termios settings{};
    const bool read = fd >= 0 && ::tcgetattr(fd, &settings) == 0;
    if (fd >= 0)
        ::close(fd);
    if (!read)
        return {};
    // Speed and data bits are termios values, to be compared with constants such as B9600 and CS8.
    return {cfgetospeed(&settings), settings.c_cflag & CSIZE, (settings.c_cflag & PARENB) != 0,
            (settings.c_cflag & CSTOPB) != 0};
}

UnansweredLoopbackPort::UnansweredLoopbackPort()
{
    listener_ = boundLoopbackSocket(port_);
    // A queue of no more than the one connection that fills it.
    const sockaddr_in address = loopback(port_);
    filler_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // listen() has to come before connect(), which would otherwise be refused. The kernel
    // completes the filler's handshake without an accept(), so the queue is full once the
    // constructor returns.
    if (::listen(listener_, 0) != 0 || filler_ < 0
        || ::connect(filler_, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0)
        throw std::runtime_error("cannot fill a loopback listener's queue");
}

UnansweredLoopbackPort::~UnansweredLoopbackPort()
{
    ::close(filler_);
    ::close(listener_);
}

QString UnansweredLoopbackPort::portText() const
{
    return QStringLiteral("tcp://127.0.0.1:%1").arg(port_);
}

} // namespace veluna::test
