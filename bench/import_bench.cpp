// An import of a site's 40 pagers through the read window against the
// simulated host program, its replies not paced. Each write waits whole
// periods and the host answers within the first, so the floor is one
// period a pager: prints the wall time against that sum, and the CPU the
// import took, on the machine as it is and with every core kept busy.
//
//   import_bench [idle|busy|both]   (both unless given)
#include "benchsupport.h"

#include "core/commands/pagerrequest.h"
#include "support/onefiledialogs.h"
#include "support/fortypagers.h"
#include "windows/read/filedialogs.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <thread>

namespace {

using namespace veluna;
using test::OneFile;

constexpr int kPagers = 40; // the file's
constexpr unsigned kBusyAtMostSeconds = 120;

struct Imported {
    bench::Took took;
    QStringList boxes;
    int pagersOnTheHost = 0;
};

Imported importOnce(OneFile &file)
{
    bench::SavingHostSimulator host;
    if (host.device().isEmpty())
        return {};
    host.exportAsCom1();
    Imported imported;
    {
        bench::ReadWindowOnCom1 tool;
        tool.window.setFileDialogs(file);
        imported.took = bench::timeClick(tool.window.Command9);
        imported.boxes = tool.boxes.shown;
    }
    const QByteArray memory = host.memoryAtEnd();
    for (int n = 1; n <= kPagers && !memory.isEmpty(); ++n)
        imported.pagersOnTheHost += !memmap::pagerrec::isEmpty(std::uint8_t(memory.at(memmap::host::pagerRecord(n))));
    return imported;
}

} // namespace

int main(int argc, char **argv)
{
    bench::runOffscreenByDefault();
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("default.info=false"));
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("both");

    QTemporaryDir dir;
    OneFile file;
    file.path = dir.filePath(QStringLiteral("site.csv"));
    QFile list(file.path);
    if (!list.open(QIODevice::WriteOnly) || list.write(test::fortyPagers()) < 0)
        return 1;
    list.close();

    const double floor = kPagers * pager::kWrite.waitsecs;
    bool allThere = true;
    for (const bool busy : {false, true}) {
        if (mode != QLatin1String("both") && (mode == QLatin1String("busy")) != busy)
            continue;
        std::unique_ptr<bench::BusyCores> load;
        if (busy)
            load = std::make_unique<bench::BusyCores>(kBusyAtMostSeconds);
        const Imported imported = importOnce(file);
        const std::size_t spinning = load ? load->count() : 0;
        load.reset();
        std::printf("import of %d pagers from a GB18030 file against the simulator, replies not paced, ", kPagers);
        if (busy)
            std::printf("every core busy (%zu spinning processes)\n", spinning);
        else
            std::printf("the machine as it is\n");
        std::printf("  one waiting period a pager: %.3f s\n", floor);
        bench::printOverFloor(imported.took.wallSeconds, floor, kPagers, "a pager");
        std::printf("  process CPU %.3f s = %.2f %% of wall\n", imported.took.cpuSeconds,
                    100.0 * imported.took.cpuSeconds / imported.took.wallSeconds);
        std::printf("  pagers on the host afterwards: %d\n", imported.pagersOnTheHost);
        allThere = allThere && imported.pagersOnTheHost == kPagers && imported.boxes.size() == 2;
    }
    return allThere ? 0 : 1;
}
