#pragma once
// What the reader benchmarks share: boxes that only log, the fixture
// images, the simulator program, the read window built over a line, and
// the figures of a timed click.
#include "processes.h" // median, whole processes, a busy machine
#include "windows/widgets/messageboxes.h"
#include "windows/widgets/commandroad.h"
#include "windows/read/form3.h"
#include "core/images/memoryimages.h"
#include "line/clock.h"
#include "line/anylineport.h"
#include "line/seriallink.h"

#include <QAbstractButton>
#include <QApplication>
#include <QByteArray>
#include <QElapsedTimer>
#include <QWindow>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QStringList>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <stdexcept>
#include <vector>

namespace veluna::bench {

inline QString fixturePath(const QString &name)
{
    return QStringLiteral(VELUNA_MEMORY_FIXTURES "/") + name + QStringLiteral(".bin");
}

inline QByteArray readFixture(const QString &name)
{
    QFile file(fixturePath(name));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("no fixture " + name.toStdString());
    return file.readAll();
}

#ifdef VELUNA_HOSTSIM_PROGRAM
// The host simulator program, started with `arguments` and ended (SIGTERM)
// by end() or when this goes. device() is empty (said on standard error)
// when it did not start.
class HostSimulator {
public:
    explicit HostSimulator(const QStringList &arguments)
    {
        process_.setStandardErrorFile(QProcess::nullDevice());
        process_.start(QStringLiteral(VELUNA_HOSTSIM_PROGRAM), arguments);
        if (!process_.waitForStarted(5000) || !process_.waitForReadyRead(5000)) {
            std::fprintf(stderr, "the host simulator did not start\n");
            return;
        }
        device_ = process_.readLine().trimmed();
    }
    ~HostSimulator() { end(); }
    HostSimulator(const HostSimulator &) = delete;
    HostSimulator &operator=(const HostSimulator &) = delete;

    const QByteArray &device() const { return device_; }
    // COM1 is the simulator's device from now on.
    void exportAsCom1() const { qputenv("VELUNA_COM1", device_); }
    void end()
    {
        if (process_.state() == QProcess::NotRunning)
            return;
        process_.terminate();
        process_.waitForFinished(5000);
    }

private:
    QProcess process_;
    QByteArray device_;
};

// An erased host simulator that keeps its memory in a file when it ends.
class SavingHostSimulator {
public:
    SavingHostSimulator() : host_({QStringLiteral("--save"), savedPath()}) {}

    const QByteArray &device() const { return host_.device(); }
    void exportAsCom1() const { host_.exportAsCom1(); }
    // Ends the simulator; the memory it kept (empty when none was kept).
    QByteArray memoryAtEnd()
    {
        host_.end();
        QFile saved(savedPath());
        return saved.open(QIODevice::ReadOnly) ? saved.readAll() : QByteArray();
    }

private:
    QString savedPath() const { return dir_.filePath(QStringLiteral("after.bin")); }

    QTemporaryDir dir_;
    HostSimulator host_;
};
#endif

class LoggedBoxes : public MessageBoxes {
public:
    QStringList shown;
    void error(const QString &text, const QString &title) override { log(title, text); }
    void plain(const QString &text, const QString &title) override { log(title, text); }
    bool confirm(const QString &text, const QString &title) override
    {
        log(title, text);
        return true;
    }

private:
    void log(const QString &title, const QString &text)
    {
        shown.append(text);
        std::printf("  box %s: %s\n", qPrintable(title), qPrintable(text));
    }
};

// The read window on COM1 over a real line (serial or network) at real
// timing, shown.
struct ReadWindowOnCom1 {
    AnyLinePort port;
    SteadyClock clock;
    LoggedBoxes boxes;
    SerialLink link{port, clock};
    MemoryImages images;
    CommandRoad road{link, boxes, [this] { link.openPort(PortName::com(1)); }};
    form3 window{road, images};

    ReadWindowOnCom1()
    {
        window.show();
        QApplication::processEvents();
    }
    ~ReadWindowOnCom1() { link.closePort(); }
};

inline double processCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// How long a click took to come back: on the wall, and in this process's CPU.
struct Took {
    double wallSeconds = 0;
    double cpuSeconds = 0;
};

inline Took timeClick(QAbstractButton *button)
{
    const double cpuBefore = processCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    button->click();
    const double wallSeconds = wall.nsecsElapsed() / 1e9;
    return {wallSeconds, processCpuSeconds() - cpuBefore};
}

// The fixture the host read benchmarks' simulator serves, and the
// simulator's arguments to serve it with its replies paced at 9600 baud.
inline const QString kServedFixture = QStringLiteral("pagers-0");
inline QStringList pacedServing(const QString &fixture)
{
    return {QStringLiteral("--pace"), QStringLiteral("--load"), fixturePath(fixture)};
}

// A host read (读取主机内容) in the read window, timed, and whether the image
// it left is the fixture the host served and is marked read.
struct HostRead {
    Took took;
    bool matches = false;
    bool read = false;
};

inline HostRead timeHostRead(ReadWindowOnCom1 &tool, const QString &served)
{
    HostRead result;
    result.took = timeClick(tool.window.Command1);
    const QByteArray expected = readFixture(served);
    result.matches = QByteArray(reinterpret_cast<const char *>(tool.images.mainram.data()), 2048) == expected;
    result.read = tool.images.mainread;
    return result;
}

// The host read's CPU share against its target, and whether the image matches.
inline void printCpuAndImage(const HostRead &read, int cpuTargetPercent)
{
    std::printf("  process CPU %.3f s = %.2f %% of wall (target at most %d %%)\n", read.took.cpuSeconds,
                100.0 * read.took.cpuSeconds / read.took.wallSeconds, cpuTargetPercent);
    std::printf("  image %s the host's memory\n", read.matches ? "matches" : "DOES NOT match");
}

// The wall time of `count` commands against the floor of their waiting
// periods (the host answers within the first), `each` naming a command.
inline void printOverFloor(double wallSeconds, double floorSeconds, int count, const char *each)
{
    std::printf("  wall %.3f s, %.3f s over (%.2f %%; target within 2 %%), %.1f ms %s\n", wallSeconds,
                wallSeconds - floorSeconds, 100.0 * (wallSeconds - floorSeconds) / floorSeconds,
                1000.0 * (wallSeconds - floorSeconds) / double(count), each);
}

template <typename Image>
void load(Image &image, const QByteArray &bytes)
{
    std::copy(bytes.begin(), bytes.end(), image.begin());
}

// The read window over a line that is never opened, shown offscreen.
struct OfflineReader {
    AnyLinePort port;
    SteadyClock clock;
    LoggedBoxes boxes;
    SerialLink link{port, clock};
    MemoryImages images;
    CommandRoad road{link, boxes, [] {}};
    std::unique_ptr<form3> window;

    // Shown and on the screen (on a real X server the window manager takes
    // a moment), so that every run paints what an operator would see.
    void show()
    {
        window = std::make_unique<form3>(road, images);
        window->show();
        QElapsedTimer waited;
        waited.start();
        do
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        while (!(window->windowHandle() && window->windowHandle()->isExposed()) && waited.elapsed() < 2000);
        QApplication::processEvents();
    }
};

inline void runOffscreenByDefault()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace veluna::bench
