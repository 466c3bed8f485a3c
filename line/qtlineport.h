#pragma once
// The line on a real serial device (or pseudo-terminal) through QSerialPort.
// No event loop runs during an exchange, so bytes are pulled from the
// device with zero-timeout waits. Between exchanges (the event loop running,
// the port open and idle) whatever arrives is dropped as it comes, and
// during one the port keeps at most kHeldAtMost bytes, so a device that
// keeps sending costs no memory however long the port stays open.
#include "devicelock.h"
#include "lineport.h"

#include <QSerialPort>

namespace veluna {

class QtLinePort : public LinePort {
public:
    QtLinePort();
    void open(const PortName &name) override;
    void close() override;
    bool isOpen() const override;
    void setRts(bool high) override;
    void write(const QByteArray &bytes) override;
    QByteArray takeReceived(qsizetype most) override;
    void discardReceived() override;

private:
    void applyRts();
    void throwIfFailed(const char *what);
    void clearFailure();
    // Moves what the device has delivered out of QSerialPort's buffer: kept
    // while an exchange waits (up to kHeldAtMost), dropped otherwise.
    void keepOrDropArrived();

    QSerialPort port_;
    DeviceLock lock_; // held while the port is open
    bool rtsHigh_ = false;
    QString label_;   // e.g. "COM1 (/dev/ttyUSB0)"
    QString device_;
    bool failed_ = false;
    bool resourceLost_ = false;  // the device was removed
    bool failureLogged_ = false;
    bool keeping_ = false; // from a write until the received bytes are discarded
    QByteArray received_;
};

} // namespace veluna
