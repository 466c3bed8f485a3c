/*
 * Runs ser2net as a child process and finds out from the kernel's socket table when it is ready.
 * The constructor picks a port, writes the configuration for it and starts the server, and repeats
 * this while another program turns out to hold the port. Later stops and starts keep the port and
 * configuration, so the port text handed out stays valid. The helpers below the class read a
 * device's line settings and hold a port whose connections stay pending.
 */
#include "ser2netbridge.h"

#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>
#include <arpa/inet.h>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <netinet/in.h>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace veluna::test {

namespace {

constexpr int kStartBoundMs = 5000;
// Applies to each wait, so stop() can take twice this: once after SIGTERM and once more after the
// kill.
constexpr int kStopBoundMs = 5000;
// Ports tried before giving up: a port picked free may be taken by another
// test's server before this one binds it.
constexpr int kPortTries = 5;

QString ser2netProgram()
{
    // Given a list of folders, findExecutable searches these instead of PATH, which often lacks
    // the sbin folders for an ordinary user.
    const QString found = QStandardPaths::findExecutable(QStringLiteral("ser2net"), {"/usr/sbin", "/usr/bin", "/sbin"});
    if (found.isEmpty())
        throw std::runtime_error("ser2net is not installed (scripts/setup.sh installs it)");
    return found;
}

sockaddr_in loopback(std::uint16_t port)
{
    // Port and address go in network byte order; port 0 asks the system to choose one at bind.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// A socket bound to 127.0.0.1 and a port the system picks.
int boundLoopbackSocket(std::uint16_t &port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = loopback(0);
    socklen_t length = sizeof address;
    // getsockname overwrites `address`, whose port was 0 until then, with the port that bind
    // chose.
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
        || ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) != 0)
        throw std::runtime_error("no loopback port to be had");
    port = ntohs(address.sin_port);
    return fd;
}

// Whether process `pid` has the socket of inode `inode` among its descriptors.
bool holdsSocket(qint64 pid, const QByteArray &inode)
{
    // The links in /proc/<pid>/fd read like "socket:[48213]". A folder that cannot be opened gives
    // an empty walk, and a descriptor closed meanwhile gives an empty path that matches nothing,
    // so both count as not held.
    const std::string wanted = "socket:[" + inode.toStdString() + "]";
    std::error_code failed;
    for (const auto &entry : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", failed)) {
        std::error_code unreadable;
        if (std::filesystem::read_symlink(entry.path(), unreadable).string() == wanted)
            return true;
    }
    return false;
}

QString schemeOf(Ser2NetBridge::Accepter accepter)
{
    return accepter == Ser2NetBridge::Accepter::Raw ? QStringLiteral("tcp") : QStringLiteral("rfc2217");
}

} // namespace

std::uint16_t closedLoopbackPort()
{
    // The port is free only at the moment of closing; nothing reserves it for the caller.
    std::uint16_t port = 0;
    ::close(boundLoopbackSocket(port));
    return port;
}

Ser2NetBridge::Ser2NetBridge(const QString &device, Accepter accepter, const QString &line) : accepter_(accepter)
{
    if (!folder_.isValid())
        throw std::runtime_error("no temporary folder for ser2net");
    server_.setProcessChannelMode(QProcess::MergedChannels);
    // Append keeps the output of earlier starts, so log() covers failed tries and restarts too.
    server_.setStandardOutputFile(folder_.filePath(QStringLiteral("ser2net.log")), QIODevice::Append);
    for (int tried = 1;; ++tried) {
        // The port must be chosen before the configuration is written, as that text contains it.
        port_ = closedLoopbackPort();
        writeConfiguration(device, line);
        if (tryStart() == Listening::Own)
            return;
        // The old process has to be gone before the next try: tryStart() answers Own for a server
        // that is still running, whatever port it was given.
        abandon();
        if (tried == kPortTries)
            throw std::runtime_error("ser2net found no free port: " + log().toStdString());
    }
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
    // Unlike the constructor, this tries no other port, since clients already hold the port text.
    // On a running server it does nothing.
    if (tryStart() == Listening::Other) {
        abandon();
        throw std::runtime_error("another program took ser2net's port " + std::to_string(port_));
    }
}

Ser2NetBridge::Listening Ser2NetBridge::tryStart()
{
    if (running())
        return Listening::Own;
    // Foreground, no UUCP lock, a pid file of its own, no control port.
    server_.start(ser2netProgram(), {QStringLiteral("-n"), QStringLiteral("-u"),
                                     QStringLiteral("-c"), folder_.filePath(QStringLiteral("ser2net.yaml")),
                                     QStringLiteral("-P"), folder_.filePath(QStringLiteral("ser2net.pid"))});
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        // A server that finds its port taken keeps running and says nothing.
        const Listening listener = listening();
        if (listener != Listening::None)
            return listener;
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
    if (!server_.waitForFinished(kStopBoundMs)) {
        server_.kill();
        server_.waitForFinished(kStopBoundMs);
    }
}

void Ser2NetBridge::abandon()
{
    // A server without its port does not end on SIGTERM.
    server_.kill();
    // Waiting also lets QProcess notice the end; until then running() stays true.
    server_.waitForFinished(kStopBoundMs);
}

void Ser2NetBridge::signalStop() const
{
    // processId() is 0 when no server runs, and kill() with pid 0 would signal the test's own
    // process group.
    if (const qint64 pid = server_.processId(); pid > 0)
        ::kill(pid_t(pid), SIGTERM);
}

QString Ser2NetBridge::log() const
{
    QFile file(folder_.filePath(QStringLiteral("ser2net.log")));
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}

Ser2NetBridge::Listening Ser2NetBridge::listening() const
{
    // A listening socket on 127.0.0.1:<port> (state 0A) in the kernel's
    // table, and whether its inode is among the server's descriptors.
    QFile table(QStringLiteral("/proc/net/tcp"));
    if (!table.open(QIODevice::ReadOnly))
        return Listening::None;
    const QByteArray local = QByteArray("0100007F:") + QByteArray::number(port_, 16).toUpper().rightJustified(4, '0');
    for (const QByteArray &line : table.readAll().split('\n')) {
        // simplified() removes the column padding, so fixed positions work: 1 is the local
        // address, 3 the state, 9 the inode. The heading line fails the address comparison.
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() > 9 && fields[1] == local && fields[3] == "0A")
            return holdsSocket(server_.processId(), fields[9]) ? Listening::Own : Listening::Other;
    }
    return Listening::None;
}

DeviceLine deviceLine(const QString &device)
{
    // O_NOCTTY keeps the terminal from becoming this process's controlling one, and O_NONBLOCK
    // keeps open from waiting for a carrier.
    const int fd = ::open(device.toLocal8Bit().constData(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    termios settings{};
    const bool read = fd >= 0 && ::tcgetattr(fd, &settings) == 0;
    if (fd >= 0)
        ::close(fd);
    if (!read)
        return {};
    // Speed and data bits are termios constants, to be compared with B9600 or CS8 rather than with
    // 9600 or 8.
    return {cfgetospeed(&settings), settings.c_cflag & CSIZE, (settings.c_cflag & PARENB) != 0,
            (settings.c_cflag & CSTOPB) != 0};
}

UnansweredLoopbackPort::UnansweredLoopbackPort()
{
    listener_ = boundLoopbackSocket(port_);
    // A queue of no more than the one connection that fills it.
    const sockaddr_in address = loopback(port_);
    filler_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // listen has to come first, or the connect would be refused. The connect succeeds without an
    // accept because the kernel completes the handshake itself, and that connection then occupies
    // the queue until the destructor closes it.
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
