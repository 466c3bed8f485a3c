#include "tcplineport.h"

#include "hostlookup.h"
#include "portproblems.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QTimer>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace veluna {

namespace {

constexpr int kWriteTimeoutMs = 2000;
// How often a wait looks at a lookup running on its own thread.
constexpr int kLookupPollMs = 10;
using Deadline = std::chrono::steady_clock::time_point;

int msecondsUntil(Deadline deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return int(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

QString noConnectionInTime()
{
    return QCoreApplication::translate("veluna", "%1秒内没有连上").arg(TcpLinePort::kConnectBound.count() / 1000.0);
}

QString settingsText(const TelnetComPort::LineSettings &line)
{
    return QCoreApplication::translate("veluna", "%1波特，数据位%2，校验%3，停止位%4")
        .arg(line.baudRate)
        .arg(line.dataSize)
        .arg(line.parity)
        .arg(line.stopSize);
}

// A network that fails without a word (a cable pulled, a server switched
// off) would otherwise leave the line silent, as a host that does not
// answer, for the many minutes TCP keeps retrying: bytes unacknowledged
// for the bound, or an idle connection whose probes go unanswered, end the
// connection, and the port has gone away.
void noticeADeadNetwork(int descriptor)
{
    const unsigned int unacknowledgedMs = unsigned(TcpLinePort::kConnectBound.count());
    const int on = 1, idleSeconds = 5, probeSeconds = 1, probes = 3;
    ::setsockopt(descriptor, IPPROTO_TCP, TCP_USER_TIMEOUT, &unacknowledgedMs, sizeof unacknowledgedMs);
    ::setsockopt(descriptor, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on);
    ::setsockopt(descriptor, IPPROTO_TCP, TCP_KEEPIDLE, &idleSeconds, sizeof idleSeconds);
    ::setsockopt(descriptor, IPPROTO_TCP, TCP_KEEPINTVL, &probeSeconds, sizeof probeSeconds);
    ::setsockopt(descriptor, IPPROTO_TCP, TCP_KEEPCNT, &probes, sizeof probes);
}

} // namespace

TcpLinePort::TcpLinePort()
{
    // Past this the far end waits (TCP flow control), so an idle flood
    // costs no more memory.
    socket_.setReadBufferSize(kHeldAtMost);
    // A zero-timeout wait that finds nothing reports a timeout: no failure.
    QObject::connect(&socket_, &QAbstractSocket::errorOccurred, [this](QAbstractSocket::SocketError error) {
        if (open_ && error != QAbstractSocket::SocketTimeoutError)
            failed_ = true;
    });
    QObject::connect(&socket_, &QAbstractSocket::disconnected, [this] {
        if (open_)
            failed_ = true;
    });
}

void TcpLinePort::open(const PortName &name)
{
    close();
    const ResolvedPort resolved = resolvePort(name);
    label_ = resolved.label;
    if (!resolved.target.isNetwork())
        failOpening(QCoreApplication::translate("veluna", "不是网络端口"), OpenProblem::BadName);
    const Deadline deadline = std::chrono::steady_clock::now() + kConnectBound;
    connectBounded(resolved.target, deadline);
    // Each byte of a request leaves at once, not after the previous one's
    // acknowledgement.
    socket_.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    noticeADeadNetwork(int(socket_.socketDescriptor()));
    if (resolved.target.kind == PortName::Kind::Rfc2217)
        setFarLine(deadline);
    open_ = true;
    qInfo().noquote() << QCoreApplication::translate("veluna", "%1已打开").arg(label_);
}

bool TcpLinePort::waitUntil(Deadline deadline, const std::function<bool()> &done)
{
    while (!done()) {
        const int left = msecondsUntil(deadline);
        if (left == 0)
            return false;
        if (!QCoreApplication::instance()) {
            // No event loop to run: the socket's own blocking waits.
            if (socket_.state() == QAbstractSocket::ConnectedState ? !socket_.waitForReadyRead(left)
                                                                    : !socket_.waitForConnected(left))
                return done();
            continue;
        }
        runEvents(left);
    }
    return true;
}

void TcpLinePort::runEvents(int most)
{
    // Name lookup, connection and negotiation run on the event loop, so
    // the window repaints and the bound holds for all of them; the
    // operator's input waits until it is over.
    QEventLoop loop;
    QTimer bound;
    bound.setSingleShot(true);
    bound.setTimerType(Qt::PreciseTimer); // a coarse one may end 5 % early
    QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
    for (auto signal : {&QAbstractSocket::connected, &QAbstractSocket::disconnected})
        QObject::connect(&socket_, signal, &loop, &QEventLoop::quit);
    QObject::connect(&socket_, &QIODevice::readyRead, &loop, &QEventLoop::quit);
    QObject::connect(&socket_, &QAbstractSocket::errorOccurred, &loop, &QEventLoop::quit);
    bound.start(most);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

QList<QHostAddress> TcpLinePort::addressesOf(const QString &host, Deadline deadline)
{
    const HostLookup lookup(host);
    while (!lookup.ended()) {
        const int left = msecondsUntil(deadline);
        if (left == 0)
            failOpening(noConnectionInTime());
        if (QCoreApplication::instance())
            runEvents(std::min(left, kLookupPollMs));
        else
            lookup.ended(std::chrono::milliseconds(left));
    }
    if (lookup.addresses().isEmpty())
        failOpening(lookup.failure());
    return lookup.addresses();
}

void TcpLinePort::connectBounded(const PortName &target, Deadline deadline)
{
    // Each address in turn, as the system prefers them, all within the
    // one bound.
    QString why;
    for (const QHostAddress &address : addressesOf(target.host, deadline)) {
        socket_.connectToHost(address, target.tcpPort);
        waitUntil(deadline, [this] {
            return socket_.state() == QAbstractSocket::ConnectedState || socket_.state() == QAbstractSocket::UnconnectedState;
        });
        if (socket_.state() == QAbstractSocket::ConnectedState)
            return;
        const bool gaveUp = socket_.state() != QAbstractSocket::UnconnectedState
                            || socket_.error() == QAbstractSocket::SocketTimeoutError;
        why = gaveUp ? noConnectionInTime() : socket_.errorString();
        socket_.abort();
        if (gaveUp)
            break;
    }
    failOpening(why);
}

void TcpLinePort::setFarLine(Deadline deadline)
{
    telnet_.emplace();
    writeToSocket(telnet_->opening());
    waitUntil(deadline, [this] {
        // Data before the line is set answers no request: not kept, so a
        // server that floods instead of confirming costs no memory.
        dataOf(socket_.readAll());
        return telnet_->lineSet() || socket_.state() != QAbstractSocket::ConnectedState;
    });
    QString why;
    if (!telnet_->lineSet())
        why = QCoreApplication::translate("veluna", "服务器%1秒内没有确认线路设置（RFC 2217）")
                  .arg(kConnectBound.count() / 1000.0);
    else if (!(telnet_->confirmed() == TelnetComPort::kLine))
        why = QCoreApplication::translate("veluna", "服务器把线路设为%1，而不是%2")
                  .arg(settingsText(telnet_->confirmed()), settingsText(TelnetComPort::kLine));
    if (why.isEmpty())
        return;
    socket_.abort();
    failOpening(why, OpenProblem::Other); // the server answered, and wrongly
}

void TcpLinePort::failOpening(const QString &why, OpenProblem problem)
{
    const QString reason = QStringLiteral("%1: %2").arg(label_, why);
    qWarning().noquote() << reason;
    throw PortError(OpenFailure{.problem = problem, .port = label_, .reason = reason});
}

void TcpLinePort::close()
{
    open_ = false;
    socket_.abort();
    telnet_.reset();
    early_.clear();
    failed_ = false;
    failureLogged_ = false;
}

bool TcpLinePort::isOpen() const
{
    // The far end closing while the port is idle is seen here, so that the
    // next command opens it again.
    return open_ && !failed_ && socket_.state() == QAbstractSocket::ConnectedState;
}

void TcpLinePort::throwIfFailed(const char *what)
{
    if (open_ && !failed_ && socket_.state() == QAbstractSocket::ConnectedState)
        return;
    // The far end closed, or the network failed: the port went away.
    const QString reason = lineFailureText(label_, {what, open_, true, socket_.errorString(), 0});
    if (!failureLogged_)
        qWarning().noquote() << reason << QStringLiteral("(%1)").arg(socket_.errorString());
    failureLogged_ = true;
    throw PortError(reason);
}

void TcpLinePort::writeToSocket(const QByteArray &bytes)
{
    if (socket_.write(bytes) != bytes.size())
        failed_ = true;
    while (!failed_ && socket_.bytesToWrite() > 0)
        if (!socket_.waitForBytesWritten(kWriteTimeoutMs))
            failed_ = true;
}

QByteArray TcpLinePort::dataOf(const QByteArray &received)
{
    if (!telnet_)
        return received;
    QByteArray answers;
    const QByteArray data = telnet_->take(received, answers);
    if (!answers.isEmpty())
        writeToSocket(answers);
    return data;
}

void TcpLinePort::write(const QByteArray &bytes)
{
    throwIfFailed("write");
    writeToSocket(telnet_ ? TelnetComPort::escape(bytes) : bytes);
    throwIfFailed("write");
}

QByteArray TcpLinePort::takeReceived(qsizetype most)
{
    throwIfFailed("read");
    const qint64 wanted = std::min<qint64>(most, kHeldAtMost);
    while (socket_.bytesAvailable() < wanted && socket_.waitForReadyRead(0)) {
    }
    // Bytes that came before the far end closed are of no use without it.
    throwIfFailed("read");
    QByteArray data = dataOf(socket_.read(wanted));
    if (!early_.isEmpty())
        data.prepend(std::exchange(early_, {}));
    if (data.size() > most) {
        early_ = data.mid(most);
        data.truncate(most);
    }
    return data;
}

void TcpLinePort::discardReceived()
{
    early_.clear();
    if (!open_ || failed_)
        return;
    try {
        // The socket holds at most its read buffer; a Telnet server's
        // commands among the dropped bytes are still answered.
        dataOf(socket_.readAll());
        if (socket_.waitForReadyRead(0))
            dataOf(socket_.readAll());
    } catch (const std::exception &) {
        failed_ = true;
    }
}

} // namespace veluna
