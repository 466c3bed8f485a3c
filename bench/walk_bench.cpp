// A table list walked in the binding window against the simulator program
// over a pseudo-terminal, at real timing (each binding waits its whole
// 3 s): from Enter to the binding's request on the line, and from its
// reply, taken at the end of the wait, to the next row ready for its
// Enter (shown and painted). Prints the medians and the slowest of each;
// the target is at most 20 ms each, so that the walk adds nothing to the
// 3 s of a binding. `walk_bench [rows]`, 12 rows by default.
#include "benchsupport.h"

#include "support/onefiledialogs.h"
#include "windows/read/bindingwindow.h"
#include "windows/widgets/noticewindow.h"

#include <QKeyEvent>
#include <QLoggingCategory>
#include <QTimer>
#include <chrono>
#include <cstdio>

namespace {

using namespace veluna;
using Steady = std::chrono::steady_clock;

double msBetween(Steady::time_point from, Steady::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The device's port, noting when a request's last byte went to the line
// and when a read took a reply's bytes.
class TimedPort : public LinePort {
public:
    Steady::time_point lastWrite;
    Steady::time_point lastReply;

    void open(const PortName &name) override { port_.open(name); }
    void close() override { port_.close(); }
    bool isOpen() const override { return port_.isOpen(); }
    void setRts(bool high) override { port_.setRts(high); }
    void write(const QByteArray &bytes) override
    {
        port_.write(bytes);
        lastWrite = Steady::now();
    }
    QByteArray takeReceived(qsizetype most) override
    {
        QByteArray taken = port_.takeReceived(most);
        if (!taken.isEmpty())
            lastReply = Steady::now();
        return taken;
    }
    void discardReceived() override { port_.discardReceived(); }

private:
    AnyLinePort port_;
};

} // namespace

int main(int argc, char **argv)
{
    bench::runOffscreenByDefault();
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("default.info=false"));
    const int rows = argc > 1 ? std::max(2, atoi(argv[1])) : 12;

    bench::HostSimulator host({QStringLiteral("--key-delay"), QStringLiteral("0")});
    if (host.device().isEmpty())
        return 1;
    host.exportAsCom1();

    QTemporaryDir dir;
    test::OneFile file;
    file.path = dir.filePath(QStringLiteral("tables.csv"));
    QByteArray list = "餐桌号,传呼号1,传呼号2,传呼号3\r\n";
    for (int row = 0; row < rows; ++row)
        list += QByteArray::number(row + 1) + "," + QByteArray::number(row % 199 + 1) + ",,\r\n";
    QFile out(file.path);
    if (!out.open(QIODevice::WriteOnly) || out.write(list) != list.size())
        return 1;
    out.close();

    TimedPort port;
    SteadyClock clock;
    bench::LoggedBoxes boxes;
    SerialLink link{port, clock};
    MemoryImages images;
    CommandRoad road{link, boxes, [&link] { link.openPort(PortName::com(1)); }};
    form3 window{road, images};
    window.setFileDialogs(file);
    window.setServiceKeyNotice(makeServiceKeyNotice(&window));
    window.show();
    QApplication::processEvents();

    std::vector<double> enterToRequest, replyToReady;
    Steady::time_point entered;
    QPointer<BindingWindow> walking;
    QTimer looking;
    QObject::connect(&looking, &QTimer::timeout, [&] {
        auto *found = window.findChild<BindingWindow *>();
        if (!found || found == walking)
            return;
        walking = found;
        // Ready: the row shown and painted, its word awaited.
        QObject::connect(found, &BindingWindow::wordAwaited, [&](int row) {
            const auto ready = Steady::now();
            if (row > 0) {
                enterToRequest.push_back(msBetween(entered, port.lastWrite));
                replyToReady.push_back(msBetween(port.lastReply, ready));
            }
            QTimer::singleShot(0, [&] {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                entered = Steady::now();
                QCoreApplication::sendEvent(walking, &press);
            });
        });
        QObject::connect(found, &BindingWindow::ended, [&] {
            enterToRequest.push_back(msBetween(entered, port.lastWrite));
            QTimer::singleShot(0, [&] { walking->close(); });
        });
    });
    looking.start(1);
    const bench::Took took = bench::timeClick(window.Command9);
    link.closePort();

    if (enterToRequest.empty() || replyToReady.empty())
        return 1;
    std::printf("a walk of %d table callers in the binding window against the simulator on %s, 3 s a binding\n", rows,
                host.device().constData());
    std::printf("  whole walk %.3f s, %.3f s a row\n", took.wallSeconds, took.wallSeconds / rows);
    std::printf("  Enter to the request on the line: median %.2f ms, slowest %.2f ms (target at most 20 ms)\n",
                bench::median(enterToRequest), *std::ranges::max_element(enterToRequest));
    std::printf("  reply to the next row ready: median %.2f ms, slowest %.2f ms (target at most 20 ms)\n",
                bench::median(replyToReady), *std::ranges::max_element(replyToReady));
    return int(enterToRequest.size()) == rows ? 0 : 1;
}
