// An import of a site's 40 pagers through the read window against the
// simulated host program, its replies not paced. Each write waits whole
// periods and the host answers within the first, so the floor is one
// period a pager: prints the wall time against that sum.
#include "benchsupport.h"

#include "core/commands/pagerrequest.h"
#include "support/onefiledialogs.h"
#include "support/fortypagers.h"
#include "windows/read/filedialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>

namespace {

using namespace veluna;
using test::OneFile;

constexpr int kPagers = 40; // the file's

} // namespace

int main(int argc, char **argv)
{
    bench::runOffscreenByDefault();
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("default.info=false"));

    QTemporaryDir dir;
    const QString after = dir.filePath(QStringLiteral("after.bin"));
    QProcess host;
    const QByteArray device = bench::startHostSimulator(host, {QStringLiteral("--save"), after});
    if (device.isEmpty())
        return 1;
    qputenv("VELUNA_COM1", device);

    OneFile file;
    file.path = dir.filePath(QStringLiteral("site.csv"));
    QFile list(file.path);
    if (!list.open(QIODevice::WriteOnly) || list.write(test::fortyPagers()) < 0)
        return 1;
    list.close();

    double wallSeconds = 0;
    QStringList boxes;
    {
        bench::ReadWindowOnCom1 tool;
        tool.window.setFileDialogs(file);
        QElapsedTimer wall;
        wall.start();
        tool.window.Command9->click();
        wallSeconds = wall.nsecsElapsed() / 1e9;
        boxes = tool.boxes.shown;
    }
    host.terminate();
    host.waitForFinished(5000);
    QFile saved(after);
    int pagersOnTheHost = 0;
    if (saved.open(QIODevice::ReadOnly)) {
        const QByteArray memory = saved.readAll();
        for (int n = 1; n <= kPagers; ++n)
            pagersOnTheHost += !memmap::pagerrec::isEmpty(std::uint8_t(memory.at(memmap::host::pagerRecord(n))));
    }

    const double floor = kPagers * pager::kWrite.waitsecs;
    std::printf("import of %d pagers from a GB18030 file against the simulator on %s, replies not paced\n", kPagers,
                device.constData());
    std::printf("  one waiting period a pager: %.3f s\n", floor);
    std::printf("  wall %.3f s, %.3f s over (%.2f %%; target within 2 %%), %.1f ms a pager\n", wallSeconds,
                wallSeconds - floor, 100.0 * (wallSeconds - floor) / floor, 1000.0 * (wallSeconds - floor) / kPagers);
    std::printf("  pagers on the host afterwards: %d\n", pagersOnTheHost);
    return pagersOnTheHost == kPagers && boxes.size() == 2 ? 0 : 1;
}
