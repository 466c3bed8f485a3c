#pragma once
// What the reader benchmarks share: boxes that only log, the fixture
// images, and the read window built over a line.
#include "windows/widgets/messageboxes.h"
#include "windows/widgets/commandroad.h"
#include "windows/read/form3.h"
#include "core/images/memoryimages.h"
#include "line/clock.h"
#include "line/anylineport.h"
#include "line/seriallink.h"

#include <QApplication>
#include <QByteArray>
#include <QElapsedTimer>
#include <QWindow>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace veluna::bench {

#ifdef VELUNA_HOSTSIM_PROGRAM
// Starts the host simulator program; the device it serves, or nothing
// (said on standard error) when it did not start.
inline QByteArray startHostSimulator(QProcess &host, const QStringList &arguments)
{
    host.setStandardErrorFile(QProcess::nullDevice());
    host.start(QStringLiteral(VELUNA_HOSTSIM_PROGRAM), arguments);
    if (!host.waitForStarted(5000) || !host.waitForReadyRead(5000)) {
        std::fprintf(stderr, "the host simulator did not start\n");
        return {};
    }
    return host.readLine().trimmed();
}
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

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace veluna::bench
