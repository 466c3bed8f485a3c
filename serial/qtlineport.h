#pragma once
// The line on a real serial device (or pseudo-terminal) through QSerialPort.
// No event loop runs during an exchange, so bytes are pulled from the
// device with zero-timeout waits.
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
    QByteArray takeReceived() override;

private:
    void applyRts();
    void throwIfFailed(const char *what);
    void clearFailure();

    QSerialPort port_;
    bool rtsHigh_ = false;
    QString label_;   // e.g. "COM1 (/dev/ttyUSB0)"
    QString device_;
    bool failed_ = false;
    bool resourceLost_ = false;  // the device was removed
    bool failureLogged_ = false;
};

} // namespace veluna
