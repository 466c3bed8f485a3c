// Workbooks (.xlsx) read as site lists. Prints:
// - reading a 228-row workbook (the table-caller export of a host whose
//   228 records are in use): file, ZIP, XML and cells, median of 31 runs
//   (goal at most 20 ms), and the 40 pagers of a full host with their checks;
// - the time and peak memory of refusing a ZIP bomb (1 GB unpacked in
//   one part that declares 1000 bytes; goal within 1 s and a few MB), and of
//   the worst small workbooks: one shared string of a blank and 900,000
//   characters in 2,000 cells, the same at a cell's bound (32,767) in 2,000
//   and in 10,000 cells, 60,000 elements nested inside a cell's text; each
//   in a child process whose peak is measured from the read's start, its
//   end told (the reason, the bad rows, or the signal that ended it).
// `workbook_bench --flood CHARACTERS CELLS` measures that flood alone,
// `workbook_bench --nested` the nested elements alone.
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
#include <cstring>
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

// Reads the workbook `bytes` as a pager list in a child process, and prints
// the time, the peak memory over what the child held before the read, and
// how the read ended. False when the child did not end by itself.
bool measured(const QTemporaryDir &dir, const char *what, const QByteArray &bytes)
{
    const QString path = dir.filePath(QStringLiteral("measured.xlsx"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return false;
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
        const sitelist::PagerList list = sitelist::readPagerList(path);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        const long peak = statusKilobytes("VmHWM:");
        const QString end = !list.fileProblem.isEmpty() ? list.fileProblem
                                                        : QStringLiteral("%1 bad rows, %2 pagers").arg(list.badRowCount).arg(list.pagers.size());
        std::printf("%s (%lld bytes)\n  %.1f ms, peak memory %ld KB over the %ld KB before the read\n  %s\n", what,
                    (long long)bytes.size(), ms, peak - before, before, qPrintable(end));
        std::fflush(stdout);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status))
        std::printf("%s (%lld bytes)\n  the read ended by signal %d (%s), nothing printed\n", what, (long long)bytes.size(),
                    WTERMSIG(status), strsignal(WTERMSIG(status)));
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void measureNesting(const QTemporaryDir &dir)
{
    measured(dir, "60,000 elements nested inside an inline string's text",
             test::nestedElements(test::Nesting::InlineText, 60000));
    measured(dir, "60,000 elements nested inside a shared string's text",
             test::nestedElements(test::Nesting::SharedText, 60000));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && QByteArray(argv[1]) == "--flood") {
        QTemporaryDir dir;
        const int characters = QByteArray(argv[2]).toInt(), cells = QByteArray(argv[3]).toInt();
        const QByteArray bytes = test::sharedStringFlood(characters, cells);
        return measured(dir, qPrintable(QStringLiteral("one shared string of a blank and %1 characters in %2 cells").arg(characters).arg(cells)),
                        bytes) ? 0 : 1;
    }
    if (argc == 2 && QByteArray(argv[1]) == "--nested") {
        QTemporaryDir dir;
        measureNesting(dir);
        return 0;
    }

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

    if (!measured(dir, "refusing a ZIP bomb (1 GB unpacked, 1000 declared; goal within 1 s and a few MB)",
                  test::zipBomb(qsizetype(1) << 30)))
        return 1;
    const int flooded = int(test::sharedStringFlood(900000, 2000).size());
    std::printf("the worst small workbooks (the flood's file: %d bytes)\n", flooded);
    measured(dir, "one shared string of a blank and 900,000 characters in 2,000 cells", test::sharedStringFlood(900000, 2000));
    measured(dir, "a shared string of 32,767 characters in 2,000 cells", test::sharedStringFlood(32766, 2000));
    measured(dir, "a shared string of 32,767 characters in 10,000 cells", test::sharedStringFlood(32766, 10000));
    measureNesting(dir);
    return 0;
}
