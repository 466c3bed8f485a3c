#pragma once
// The port the tool opens: a serial device or a network port, by what the
// port name stands for (COM<n> through VELUNA_COM<n>).
#include "lineport.h"
#include "qtlineport.h"
#include "tcplineport.h"

namespace veluna {

class AnyLinePort : public LinePort {
public:
    void open(const PortName &name) override;
    void close() override;
    bool isOpen() const override { return active_->isOpen(); }
    void setRts(bool high) override;
    void write(const QByteArray &bytes) override { active_->write(bytes); }
    QByteArray takeReceived(qsizetype most) override { return active_->takeReceived(most); }
    void discardReceived() override { active_->discardReceived(); }

private:
    QtLinePort serial_;
    TcpLinePort network_;
    LinePort *active_ = &serial_;
};

} // namespace veluna
