// Workbooks (.xlsx) read as site lists. Prints:
// - reading a 228-row workbook (the table-caller export of a host whose
//   228 records are in use): file, ZIP, XML and cells, median of 31 runs
//   (goal at most 20 ms), and the 40 pagers of a full host with their checks;
// - the time and peak memory of refusing a ZIP bomb (1 GB unpacked in
//   one part that declares 1000 bytes; goal within 1 s and a few MB), in a
//   child process whose peak is measured from the read's start.
#include "fixtures/memoryfixtures.h"
#include "support/hostileworkbooks.h"

#include "core/lists/pagerlist.h"
#include "core/lists/sitelistexport.h"
#include "core/lists/sitelistfile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace veluna;

MemoryImages::Image imageOf(const QByteArray &memory)
{
    MemoryImages::Image image{};
    std::copy(memory.begin(), memory.end(), image.begin());
    return image;
}

template <typename Read> void timeReads(const char *what, Read read)
{
    std::vector<double> runs;
    for (int run = 0; run < 31; ++run) {
        QElapsedTimer timer;
        timer.start();
        if (!read())
            std::printf("  the read failed\n");
        runs.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    const double first = runs.front();
    std::ranges::sort(runs);
    std::printf("%s\n  median %.3f ms, first %.3f ms, slowest %.3f ms of 31 (goal at most 20 ms)\n", what,
                runs[runs.size() / 2], first, runs.back());
}

// VmHWM or VmRSS of /proc/self/status, in kilobytes.
long statusKilobytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').front().toLong();
    return 0;
}

} // namespace

int main()
{
    QTemporaryDir dir;
    const QString tables = dir.filePath(QStringLiteral("tables.xlsx"));
    const QString pagers = dir.filePath(QStringLiteral("pagers.xlsx"));
    if (sitelist::writeExported(tables, sitelist::exportTableCallers(imageOf(test::readMemoryFixture(test::tableImage(228))))) ||
        sitelist::writeExported(pagers, sitelist::exportPagers(imageOf(test::readMemoryFixture(test::kFullHost)))))
        return 1;
    timeReads(qPrintable(QStringLiteral("reading a 228-row workbook (%1 bytes): its rows").arg(QFileInfo(tables).size())), [&] {
        const sitelist::ListRows rows = sitelist::readListRows(tables, sitelist::kTableSheet);
        return rows.reason.isEmpty() && rows.rows.rows.size() == 229;
    });
    timeReads("reading a full host's 40 pagers from its workbook, every row checked", [&] {
        return sitelist::readPagerList(pagers).pagers.size() == 40;
    });

    const QString bomb = dir.filePath(QStringLiteral("bomb.xlsx"));
    {
        const QByteArray bytes = test::zipBomb(qsizetype(1) << 30);
        QFile file(bomb);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return 1;
    }
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        // The peak from here on: writing 5 to clear_refs resets VmHWM.
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        if (clear.open(QIODevice::WriteOnly))
            clear.write("5");
        clear.close();
        const long before = statusKilobytes("VmRSS:");
        QElapsedTimer timer;
        timer.start();
        const sitelist::PagerList list = sitelist::readPagerList(bomb);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        const long peak = statusKilobytes("VmHWM:");
        std::printf("refusing a ZIP bomb (%lld bytes, 1 GB unpacked, 1000 declared)\n  %.1f ms, peak memory %ld KB over the "
                    "%ld KB before the read (goal within 1 s and a few MB)\n  reason: %s\n",
                    (long long)QFileInfo(bomb).size(), ms, peak - before, before, qPrintable(list.fileProblem));
        std::fflush(stdout);
        _exit(list.fileProblem.isEmpty() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
