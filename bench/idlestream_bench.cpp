// The tool with its port open and idle while the device keeps sending:
// the main window of the program (offscreen by default) on a pseudo-terminal
// that receives a steady stream, the event loop running as it does between
// commands. Prints the resident memory as the minutes pass.
//
//   idlestream_bench [seconds (600)] [bytes a second (960; 0: as fast as the line takes them)]
#include "toolonpty.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <unistd.h>

int main(int argc, char **argv)
{
    veluna::bench::runOffscreenByDefault();
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 600;
    const int rate = argc > 2 ? std::atoi(argv[2]) : 960;
    QApplication app(argc, argv);
    veluna::bench::ToolOnAPty line;
    const auto &device = line.device;
    std::printf("port: %s; stream: %d bytes a second for %d s\n", qPrintable(line.tool->window.Label11->text()), rate,
                seconds);

    // 55 AA 02 01: the lead-in and header of a reply, over and over.
    const QByteArray pattern = QByteArray::fromHex("55AA0201").repeated(1024);
    constexpr int kTickMs = 50;
    long long sent = 0;
    QElapsedTimer clock;
    clock.start();
    QTimer feed;
    QObject::connect(&feed, &QTimer::timeout, [&] {
        const qint64 due = rate > 0 ? rate * clock.elapsed() / 1000 - sent : pattern.size();
        for (qint64 left = due; left > 0;) {
            const ssize_t put = ::write(device.master(), pattern.constData(), std::min<qint64>(left, pattern.size()));
            if (put <= 0)
                break; // the line is full: the tool is not reading
            sent += put;
            left -= put;
        }
    });
    feed.start(rate > 0 ? kTickMs : 0);

    QTimer report;
    const int reportEveryMs = std::max(1000, seconds * 1000 / 10);
    QObject::connect(&report, &QTimer::timeout, [&] {
        std::printf("  %6.1f s: %lld bytes sent, resident %+.1f MB\n", clock.elapsed() / 1000.0, sent,
                    line.grownMegabytes());
        std::fflush(stdout);
    });
    report.start(reportEveryMs);
    QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
    QApplication::exec();
    const double grown = line.grownMegabytes();
    std::printf("after %d s of %lld bytes: resident %+.1f MB (%.1f bytes of memory a byte received)\n", seconds, sent,
                grown, sent ? grown * 1048576.0 / sent : 0.0);
    return 0;
}
