// The exchange over a real pseudo-terminal: how long a wait takes and how
// little CPU it uses. Prints figures only.
#include "line/clock.h"
#include "line/frame.h"
#include "line/qtlineport.h"
#include "line/seriallink.h"

#include <QCoreApplication>
#include <chrono>
#include <functional>
#include <cstdio>
#include <fcntl.h>
#include <pty.h>
#include <sys/resource.h>
#include <termios.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// User plus system time of the whole process, every thread included, since it started. One value
// alone says little, so exchange() takes the difference of two calls.
double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval &t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct Figures {
    double wall;
    double cpu;
    bool replied;
};

// One exchange of command 9; `answer` writes the reply at once.
Figures exchange(veluna::SerialLink &link, int master, std::uint8_t tries, bool answer)
{
    const double cpuBefore = cpuSeconds();
    const auto start = Clock::now();
    // Bytes written to the master arrive as input on the slave, which the link reads as its serial
    // line. Passed as the afterSend hook, it runs inside link.exchange() and not before it.
    const auto answerAtOnce = [master] {
        const QByteArray reply = veluna::frame::reply(9);
        if (write(master, reply.constData(), reply.size()) != reply.size())
            std::perror("write");
    };
    const veluna::ExchangeResult result =
        link.exchange(9, {}, {.tries = tries, .waitsecs = 1}, {.afterSend = answer ? answerAtOnce : std::function<void()>{}});
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    char drain[256];
    // Empties what the link sent, so that requests do not pile up in the terminal from run to run.
    // The loop ends because main() made the master non-blocking: with nothing left, read() returns
    // -1 instead of waiting.
    while (read(master, drain, sizeof drain) > 0) {
    }
    return {wall, cpuSeconds() - cpuBefore, result.replyok()};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int master = -1, slave = -1;
    char name[128] = {};
    if (openpty(&master, &slave, name, nullptr, nullptr) != 0)
        return 1;
    // A new terminal starts in line mode with echo and character translation. Raw mode lets frame
    // bytes through unchanged and stops replies being echoed back to the master.
    termios raw{};
    tcgetattr(slave, &raw);
    cfmakeraw(&raw);
    tcsetattr(slave, TCSANOW, &raw);
    fcntl(master, F_SETFL, O_NONBLOCK);
    qputenv("VELUNA_COM1", name);

    veluna::QtLinePort port;
    veluna::SteadyClock clock;
    veluna::SerialLink link(port, clock);
    if (!link.openPort(veluna::PortName::com(1)))
        return 1;

    for (int run = 0; run < 3; ++run) {
        const Figures silent = exchange(link, master, 3, false);
        // The percentage sets CPU time against waiting time: 0.003 s of CPU in a 3 s wait prints
        // as 0.10%.
        std::printf("silent host, tries 3 x 1 s: wall %.4f s, cpu %.4f s (%.2f%% of wall), replied %d\n", silent.wall,
                    silent.cpu, 100.0 * silent.cpu / silent.wall, silent.replied);
    }
    for (int run = 0; run < 5; ++run) {
        const Figures prompt = exchange(link, master, 1, true);
        // With one try the waiting period is 1 s, so what remains is the overhead: a wall time of
        // 1.004 s prints as 4.0 ms.
        std::printf("reply in the port at once, tries 1: done %.1f ms after the period ends, replied %d\n",
                    (prompt.wall - 1.0) * 1000.0, prompt.replied);
    }
    return 0;
}
