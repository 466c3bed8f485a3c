#include "ptypair.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <stdexcept>
#include <termios.h>
#include <unistd.h>

namespace veluna::test {

PtyPair::PtyPair()
{
    char name[128] = {};
    if (openpty(&master_, &slave_, name, nullptr, nullptr) != 0)
        throw std::runtime_error("openpty failed");
    termios raw{};
    tcgetattr(slave_, &raw);
    cfmakeraw(&raw);
    tcsetattr(slave_, TCSANOW, &raw);
    path_ = QString::fromLocal8Bit(name);
}

PtyPair::~PtyPair()
{
    hangUp();
    if (slave_ >= 0)
        ::close(slave_);
}

QByteArray PtyPair::readAvailable(int waitMs)
{
    QByteArray out;
    pollfd watch{master_, POLLIN, 0};
    while (master_ >= 0 && ::poll(&watch, 1, out.isEmpty() ? waitMs : 0) > 0 && (watch.revents & POLLIN)) {
        char chunk[4096];
        const ssize_t got = ::read(master_, chunk, sizeof chunk);
        if (got <= 0)
            break;
        out.append(chunk, got);
    }
    return out;
}

void PtyPair::write(const QByteArray &bytes)
{
    if (master_ >= 0 && ::write(master_, bytes.constData(), bytes.size()) != bytes.size())
        throw std::runtime_error("pty write failed");
}

void PtyPair::hangUp()
{
    if (master_ >= 0)
        ::close(master_);
    master_ = -1;
}

} // namespace veluna::test
