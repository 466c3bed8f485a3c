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
#include <QLoggingCategory>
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

    bench::SavingHostSimulator host;
    if (host.device().isEmpty())
        return 1;
    host.exportAsCom1();

    QTemporaryDir dir;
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
        wallSeconds = bench::timeClick(tool.window.Command9).wallSeconds;
        boxes = tool.boxes.shown;
    }
    const QByteArray memory = host.memoryAtEnd();
    int pagersOnTheHost = 0;
    for (int n = 1; n <= kPagers && !memory.isEmpty(); ++n)
        pagersOnTheHost += !memmap::pagerrec::isEmpty(std::uint8_t(memory.at(memmap::host::pagerRecord(n))));

    const double floor = kPagers * pager::kWrite.waitsecs;
    std::printf("import of %d pagers from a GB18030 file against the simulator on %s, replies not paced\n", kPagers,
                host.device().constData());
    std::printf("  one waiting period a pager: %.3f s\n", floor);
    bench::printOverFloor(wallSeconds, floor, kPagers, "a pager");
    std::printf("  pagers on the host afterwards: %d\n", pagersOnTheHost);
    return pagersOnTheHost == kPagers && boxes.size() == 2 ? 0 : 1;
}
