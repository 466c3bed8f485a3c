/*
 * Opens a pseudo-terminal master, unlocks its slave, opens that too and sets it raw, so bytes pass
 * between the two ends unchanged. Construction either completes with both descriptors open or
 * closes what it opened and throws.
 */
#include "pty.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <system_error>
#include <termios.h>
#include <unistd.h>

namespace veluna::hostsim {

namespace {
[[noreturn]] void fail(const char *what)
{
    throw std::system_error(errno, std::generic_category(), what);
}
} // namespace

Pty::Pty()
{
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (master_ < 0)
        fail("posix_openpt");
    // A constructor that throws gets no destructor call, so the handler must close the descriptors
    // itself.
    try {
        if (grantpt(master_) != 0)
            fail("grantpt");
        if (unlockpt(master_) != 0)
            fail("unlockpt");
        char name[128];
        if (ptsname_r(master_, name, sizeof name) != 0)
            fail("ptsname_r");
        slavePath_ = QString::fromLocal8Bit(name);
        slave_ = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (slave_ < 0)
            fail("open pty slave");
        termios settings{};
        if (tcgetattr(slave_, &settings) != 0)
            fail("tcgetattr");
        // Without raw mode the terminal would echo input and translate line-end bytes.
        cfmakeraw(&settings);
        cfsetispeed(&settings, B9600);
        cfsetospeed(&settings, B9600);
        if (tcsetattr(slave_, TCSANOW, &settings) != 0)
            fail("tcsetattr");
        fcntl(master_, F_SETFD, FD_CLOEXEC);
    } catch (...) {
        if (slave_ >= 0)
            ::close(slave_);
        ::close(master_);
        throw;
    }
}

Pty::~Pty()
{
    ::close(slave_);
    ::close(master_);
}

} // namespace veluna::hostsim
