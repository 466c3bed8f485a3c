/*
 * Forwards port calls to the serial or the network transport, chosen by open().
 */
#include "anylineport.h"

namespace veluna {

void AnyLinePort::open(const PortName &name)
{
    // Closes both, so the transport not chosen is never left open.
    close();
    const bool network = resolvePort(name).target.isNetwork();
    active_ = network ? static_cast<LinePort *>(&network_) : &serial_;
    active_->open(name);
}

void AnyLinePort::close()
{
    serial_.close();
    network_.close();
}

void AnyLinePort::setRts(bool high)
{
    // Kept for whichever transport opens next.
    serial_.setRts(high);
    network_.setRts(high);
}

} // namespace veluna
