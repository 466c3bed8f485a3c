// A pager write while the line floods: the main window of the program
// (offscreen by default, its real message boxes answered by an operator
// who presses Enter 200 ms after each appears) on a pseudo-terminal that
// receives 55 AA 02 01 over and over for five seconds. Prints when each box
// came and the time from the end of the flood to the command's last box.
//
//   flood_bench [flood seconds (5)]
#include "toolonpty.h"

#include "support/pagerexample.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <atomic>
#include <cstdio>
#include <poll.h>
#include <thread>
#include <unistd.h>

int main(int argc, char **argv)
{
    veluna::bench::runOffscreenByDefault();
    const int floodSeconds = argc > 1 ? std::atoi(argv[1]) : 5;
    QApplication app(argc, argv);
    veluna::bench::ToolOnAPty line;
    const auto &device = line.device;
    veluna::Tool &tool = *line.tool;

    QElapsedTimer clock;
    clock.start();
    std::atomic<qint64> floodEndMs{-1};
    std::atomic<qint64> sent{0};
    std::thread flood([&] {
        const QByteArray chunk = QByteArray::fromHex("55AA0201").repeated(1024);
        while (clock.elapsed() < floodSeconds * 1000) {
            pollfd watch{device.master(), POLLOUT, 0};
            if (::poll(&watch, 1, 20) > 0) {
                const ssize_t put = ::write(device.master(), chunk.constData(), chunk.size());
                if (put > 0)
                    sent += put;
            }
        }
        floodEndMs = clock.elapsed();
    });

    // The operator: reads each box and presses Enter 200 ms later.
    qint64 lastBoxMs = -1;
    QString lastBox;
    int boxes = 0;
    QTimer operatorAtTheBox;
    QMessageBox *seen = nullptr;
    qint64 seenAt = 0;
    QObject::connect(&operatorAtTheBox, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (box != seen) {
            seen = box;
            seenAt = clock.elapsed();
            lastBoxMs = seenAt;
            lastBox = box->text();
            ++boxes;
            std::printf("  %6.2f s: box \"%s\"\n", seenAt / 1000.0, qPrintable(lastBox));
            std::fflush(stdout);
        } else if (clock.elapsed() - seenAt >= 200) {
            box->defaultButton() ? box->defaultButton()->click() : box->accept();
            seen = nullptr;
        }
    });
    operatorAtTheBox.start(10);

    QTimer::singleShot(100, [&] {
        veluna::test::fillPager3Example(tool.window);
        std::printf("  %6.2f s: 写入 pressed\n", clock.elapsed() / 1000.0);
        tool.window.Command1->click();
        std::printf("  %6.2f s: the command ended\n", clock.elapsed() / 1000.0);
        QTimer::singleShot(500, &app, &QApplication::quit);
    });
    QApplication::exec();
    flood.join();
    std::printf("flood of %.1f MB ended at %.2f s; the last box (\"%s\", %d boxes) came at %.2f s: %+.2f s from the "
                "end of the flood; resident %+.1f MB\n",
                sent / 1048576.0, floodEndMs / 1000.0, qPrintable(lastBox), boxes, lastBoxMs / 1000.0,
                (lastBoxMs - floodEndMs) / 1000.0, line.grownMegabytes());
    return 0;
}
