/*
 * Runs one serial device through QSerialPort and turns its errors into PortError. A fatal error
 * reported on the open port only sets `failed_`; throwIfFailed, called before and after each
 * transfer, turns that mark into one log line and an exception. A failed port stays held until
 * close(), although isOpen() already says false. Received bytes gather in `received_` from a
 * write() until discardReceived(); outside that span they are read and thrown away.
 */
#include "qtlineport.h"

#include "portname.h"
#include "portproblems.h"

#include <QCoreApplication>
#include <QDebug>

namespace veluna {

namespace {
constexpr int kWriteTimeoutMs = 2000;

// A timeout is not among these: takeReceived() asks with a zero wait, and finding nothing there
// must not fail the port.
bool isFatal(QSerialPort::SerialPortError error)
{
    switch (error) {
    case QSerialPort::ResourceError:
    case QSerialPort::ReadError:
    case QSerialPort::WriteError:
    case QSerialPort::PermissionError:
    case QSerialPort::DeviceNotFoundError:
    case QSerialPort::NotOpenError:
        return true;
    default:
        return false;
    }
}
} // namespace

QtLinePort::QtLinePort()
{
    QObject::connect(&port_, &QSerialPort::errorOccurred, [this](QSerialPort::SerialPortError error) {
        // Errors of a port that is not open are left to open(), which asks QSerialPort for them
        // itself.
        if (isFatal(error) && port_.isOpen()) {
            failed_ = true;
            resourceLost_ = resourceLost_ || error == QSerialPort::ResourceError;
        }
    });
    // QSerialPort reads whenever the event loop runs and would keep every
    // byte (each small read in its own block of memory).
    QObject::connect(&port_, &QSerialPort::readyRead, [this] { keepOrDropArrived(); });
}

void QtLinePort::keepOrDropArrived()
{
    const QByteArray arrived = port_.readAll();
    // `received_` never exceeds kHeldAtMost, so the count is never negative. With room for 10
    // bytes and 64 arriving, the first 10 are kept and 54 are lost.
    if (keeping_)
        received_.append(arrived.first(std::min(arrived.size(), kHeldAtMost - received_.size())));
}

void QtLinePort::discardReceived()
{
    keeping_ = false;
    received_.clear();
    if (port_.isOpen() && !failed_) {
        port_.readAll();
        port_.clear(QSerialPort::Input);
    }
}

void QtLinePort::open(const PortName &name)
{
    if (port_.isOpen())
        close();
    const ResolvedPort resolved = resolvePort(name);
    if (resolved.target.kind != PortName::Kind::Device) {
        const QString reason = QCoreApplication::translate("veluna", "%1: 不是串口设备").arg(resolved.label);
        qWarning().noquote() << reason;
        throw PortError(OpenFailure{.problem = OpenProblem::NotSerial, .port = resolved.label, .reason = reason});
    }
    const QString device = resolved.target.device;
    port_.setPortName(device);
    port_.setBaudRate(QSerialPort::Baud9600);
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(QSerialPort::NoParity);
    port_.setStopBits(QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    label_ = resolved.label;
    device_ = device;
    clearFailure();
    if (!port_.open(QIODevice::ReadWrite)) {
        const int probed = probeDevice(device);
        const QString reason = openFailureText(label_, port_.errorString(), probed);
        qWarning().noquote() << reason;
        const OpenProblem problem = serialOpenProblem(device, port_.error(), probed);
        throw PortError(OpenFailure{.problem = problem,
                                    .port = label_,
                                    .holder = problem == OpenProblem::Busy ? lockHolder(device) : QString(),
                                    .reason = reason});
    }
    qInfo().noquote() << QCoreApplication::translate("veluna", "%1已打开").arg(label_);
    // Applies the level that setRts() stored while the port was still closed.
    applyRts();
}

void QtLinePort::close()
{
    if (port_.isOpen())
        port_.close();
    discardReceived();
    clearFailure();
}

void QtLinePort::clearFailure()
{
    failed_ = false;
    resourceLost_ = false;
    failureLogged_ = false;
}

bool QtLinePort::isOpen() const
{
    return port_.isOpen() && !failed_;
}

void QtLinePort::setRts(bool high)
{
    rtsHigh_ = high;
    applyRts();
}

void QtLinePort::applyRts()
{
    // A pseudo-terminal has no RTS line; opening goes on without it.
    if (port_.isOpen() && !port_.setRequestToSend(rtsHigh_))
        port_.clearError();
}

void QtLinePort::throwIfFailed(const char *what)
{
    if (port_.isOpen() && !failed_)
        return;
    const QString reason = lineFailureText(
        label_, {what, port_.isOpen(), resourceLost_, port_.errorString(), probeDevice(device_)});
    // One failure, one line in the log, however often it is met again.
    if (!failureLogged_)
        qWarning().noquote() << reason;
    failureLogged_ = true;
    throw PortError(reason);
}

void QtLinePort::write(const QByteArray &bytes)
{
    throwIfFailed("write");
    // Set before the write, as a reply can begin to arrive while bytes are still going out.
    keeping_ = true;
    if (port_.write(bytes) != bytes.size())
        failed_ = true;
    // One wait may cover only part of the bytes, so the loop goes on until none are left.
    // isFatal() lets a timeout pass, so a wait that runs out is marked as a failure here.
    while (!failed_ && port_.bytesToWrite() > 0)
        if (!port_.waitForBytesWritten(kWriteTimeoutMs))
            failed_ = true;
    throwIfFailed("write");
}

// Returns what has arrived, perhaps nothing, without waiting for more; bytes beyond `most` stay
// for the next call. `most` must not exceed kHeldAtMost: `received_` never grows beyond that, so
// the loop's bound would not be reached.
QByteArray QtLinePort::takeReceived(qsizetype most)
{
    throwIfFailed("read");
    // Bounded: a device that sends without pause never keeps this loop.
    while (received_.size() < most && port_.waitForReadyRead(0))
        keepOrDropArrived();
    keepOrDropArrived();
    throwIfFailed("read");
    const QByteArray taken = received_.first(std::min(most, received_.size()));
    received_.remove(0, taken.size());
    return taken;
}

} // namespace veluna
