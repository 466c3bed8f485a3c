// Reply latency of the simulated host on a pseudo-terminal, and the line
// time of a paced memory block. Prints figures; never fails a build.
#include "hostsim/hostunit.h"
#include "hostsim/ptyserver.h"
#include "line/frame.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

using namespace veluna;
using namespace veluna::hostsim;
using Clock = std::chrono::steady_clock;

namespace {

struct Timing {
    double toFirstByteMs;
    double toLastByteMs;
};

// Sends one request and reads its reply; times from the request's last
// byte handed to the line to the reply's first and last byte received.
Timing exchange(int fd, const QByteArray &request, int replySize)
{
    if (::write(fd, request.constData(), size_t(request.size())) != request.size())
        std::perror("write");
    // Read after write() returns, so the time spent handing over the request is not counted.
    const auto sent = Clock::now();
    Clock::time_point first{}, last{};
    int got = 0;
    char buffer[512];
    // A reply may come in several pieces, so reading goes on until replySize bytes are in. The
    // first piece sets `first` and each piece moves `last`; a reply that comes whole gives the
    // same time for both.
    while (got < replySize) {
        pollfd in{fd, POLLIN, 0};
        // The 5 s limit starts afresh for each piece: it bounds a silence, not the whole reply.
        if (::poll(&in, 1, 5000) <= 0) {
            std::fprintf(stderr, "no reply\n");
            break;
        }
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0)
            break;
        const auto now = Clock::now();
        if (got == 0)
            first = now;
        got += int(n);
        last = now;
    }
    auto ms = [&](Clock::time_point t) { return std::chrono::duration<double, std::milli>(t - sent).count(); };
    return {ms(first), ms(last)};
}

// Takes its own copy of the values, so sorting leaves the caller's order alone. The list must not
// be empty, as front() and back() are read.
void report(const char *what, std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    // Picks the element at q times the count, rounded down and held to the last index. For 1000
    // values the median is index 500 and p99 index 990; for 30 values p99 is index 29, the same as
    // the maximum.
    const auto at = [&](double q) { return values[std::min(values.size() - 1, std::size_t(q * double(values.size())))]; };
    std::printf("%-52s n=%4zu  min %7.3f  median %7.3f  p99 %7.3f  max %7.3f ms\n", what, values.size(),
                values.front(), at(0.5), at(0.99), values.back());
}

// O_NOCTTY keeps the device from becoming this process's controlling terminal, and raw mode passes
// the binary frames unaltered. The caller closes the descriptor.
int openRaw(const QString &path)
{
    const int fd = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    termios settings{};
    tcgetattr(fd, &settings);
    cfmakeraw(&settings);
    tcsetattr(fd, TCSANOW, &settings);
    return fd;
}

} // namespace

int main()
{
    HostUnit unit;
    PtyServer server(unit);
    server.start();
    const int fd = openRaw(server.devicePath());
    const QByteArray readBlock = frame::request(13, QByteArray(1, 0));
    const QByteArray initHost = frame::request(9);

    std::printf("veluna-hostsim on %s\n", server.devicePath().toLocal8Bit().constData());
    std::vector<double> small, block;
    for (int i = 0; i < 1000; ++i) {
        // The size given must be the reply's exact length. Too small leaves bytes behind that the
        // next exchange would take for its own reply; too large waits out the 5 s limit.
        small.push_back(exchange(fd, initHost, 6).toLastByteMs);
        block.push_back(exchange(fd, readBlock, 134).toLastByteMs);
    }
    report("unpaced, 6-byte reply, request end -> reply end", small);
    report("unpaced, 134-byte block, request end -> reply end", block);

    // Switched on only after the unpaced runs are done. At about 140 ms a block, 30 paced runs
    // already take over 4 s, hence far fewer than the 1000 above.
    unit.setPaced(true);
    std::vector<double> pacedWhole, pacedSpan;
    for (int i = 0; i < 30; ++i) {
        const Timing t = exchange(fd, readBlock, 134);
        pacedWhole.push_back(t.toLastByteMs);
        // Leaves out the delay before the first byte, so this figure shows the pacing alone.
        pacedSpan.push_back(t.toLastByteMs - t.toFirstByteMs);
    }
    report("9600 baud, 134-byte block, request end -> reply end", pacedWhole);
    report("9600 baud, 134-byte block, first byte -> last byte", pacedSpan);
    // 9600 baud is 9.6 bits a millisecond, and each byte takes 10 bits with its start and stop
    // bit: 1340 / 9.6 = 139.6 ms.
    std::printf("(134 bytes x 10 bits at 9600 baud = %.1f ms)\n", 134 * 10 / 9.6);

    ::close(fd);
    server.stop();
    return 0;
}
