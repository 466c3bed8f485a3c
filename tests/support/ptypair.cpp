/*
 * Opens a pseudo-terminal in raw mode and moves bytes through its master end, while the slave end
 * is known to the program by its path. Reading and streaming wait with poll, so neither blocks for
 * long on a quiet line. hangUp sets the master to -1, which the other methods test; after it they
 * move no bytes.
 */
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
    // Just the first poll waits up to waitMs; once bytes have come, the timeout is 0 and the loop
    // takes what is already there.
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

qint64 PtyPair::stream(const QByteArray &unit, std::chrono::milliseconds duration)
{
    // `unit` must not be empty, as its size divides 4096. A 10-byte unit is repeated 409 times,
    // giving 4090 bytes a write.
    const QByteArray chunk = unit.repeated(std::max<qsizetype>(1, 4096 / unit.size()));
    const auto end = std::chrono::steady_clock::now() + duration;
    qint64 sent = 0;
    const int flags = ::fcntl(master_, F_GETFL);
    ::fcntl(master_, F_SETFL, flags | O_NONBLOCK);
    while (master_ >= 0 && std::chrono::steady_clock::now() < end) {
        pollfd watch{master_, POLLOUT, 0};
        if (::poll(&watch, 1, 20) <= 0)
            continue;
        const ssize_t put = ::write(master_, chunk.constData(), chunk.size());
        if (put > 0)
            sent += put;
    }
    ::fcntl(master_, F_SETFL, flags);
    return sent;
}

void PtyPair::hangUp()
{
    if (master_ >= 0)
        ::close(master_);
    master_ = -1;
}

} // namespace veluna::test
