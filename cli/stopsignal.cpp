/*
 * Turns stop signals into a flag that callers look at and a byte in a pipe that wakes a waiting
 * poll. Flag, pipe, nesting depth and the replaced handlers are shared by the whole process, and
 * only the outermost StopSignals object changes the handlers. The pipe is created once and kept
 * for later objects.
 */
#include "stopsignal.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace veluna::cli {

namespace {

constexpr std::array kStopSignals = {SIGINT, SIGTERM, SIGHUP};

volatile std::sig_atomic_t stopped = 0;
int depth = 0;
// The handler writes a byte here, so that a wait for input wakes even when
// the signal came just before it began.
int wake[2] = {-1, -1};
std::array<struct sigaction, kStopSignals.size()> previous{};

extern "C" void noteStop(int)
{
    // The handler can interrupt code between a failed call and its look at errno, so write() must
    // leave no trace there.
    const int saved = errno;
    stopped = 1;
    if (wake[1] >= 0) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t written = ::write(wake[1], &byte, 1);
    }
    errno = saved;
}

void drainWake()
{
    char bytes[64];
    while (wake[0] >= 0 && ::read(wake[0], bytes, sizeof bytes) > 0) {
    }
}

} // namespace

StopSignals::StopSignals()
{
    if (depth++ > 0)
        return;
    if (wake[0] < 0 && ::pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0)
        wake[0] = wake[1] = -1;
    // Bytes left by an earlier signal would make the next poll return at once.
    drainWake();
    stopped = 0;
    struct sigaction action {};
    action.sa_handler = noteStop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0; // no SA_RESTART: a read of the terminal gives up
    for (std::size_t n = 0; n < kStopSignals.size(); ++n)
        sigaction(kStopSignals[n], &action, &previous[n]);
}

StopSignals::~StopSignals()
{
    if (--depth > 0)
        return;
    for (std::size_t n = 0; n < kStopSignals.size(); ++n)
        sigaction(kStopSignals[n], &previous[n], nullptr);
}

bool StopSignals::asked()
{
    return stopped != 0;
}

bool StopSignals::awaitInput(int descriptor)
{
    for (;;) {
        if (asked())
            return false;
        pollfd looks[2] = {{.fd = descriptor, .events = POLLIN}, {.fd = wake[0], .events = POLLIN}};
        const int ready = ::poll(looks, wake[0] >= 0 ? 2 : 1, -1);
        if (ready < 0 && errno != EINTR)
            return !asked();
        // After EINTR revents is still 0, so the loop goes round to asked().
        if (looks[0].revents != 0)
            return !asked();
    }
}

} // namespace veluna::cli
