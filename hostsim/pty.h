#pragma once
// A pseudo-terminal pair in raw mode. The master is ours; the slave is the
// device another program opens as its serial port. We keep the slave open
// too, so the master never sees a hang-up while that program has its port
// closed.
#include <QString>

namespace veluna::hostsim {

class Pty {
public:
    // Throws std::system_error when the system gives no pseudo-terminal.
    Pty();
    ~Pty();
    Pty(const Pty &) = delete;
    Pty &operator=(const Pty &) = delete;

    int master() const { return master_; } // non-blocking
    QString slavePath() const { return slavePath_; }

private:
    int master_ = -1;
    int slave_ = -1;
    QString slavePath_;
};

} // namespace veluna::hostsim
