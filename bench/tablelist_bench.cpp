// Checking a site's table list: a full host's 228 callers as the export
// writes them (UTF-8 with a byte-order mark, the caller codes three bytes
// apart), read from a file, parsed and every row checked by the binding's
// rules; then a 1 MB file of bad rows, for its time and the memory it
// takes. Prints the median, the first and the slowest of a few hundred runs.
#include "core/lists/tablelist.h"
#include "support/residentmemory.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using namespace veluna;

QByteArray fullTableList()
{
    QByteArray bytes = "\xEF\xBB\xBF餐桌号,Pellora特征码,对应传呼号1,对应传呼号2,对应传呼号3\r\n";
    for (int row = 0; row < sitelist::kMostTableCallers; ++row)
        bytes += QStringLiteral("%1,%2 %3 %4,%5,%6,无\r\n")
                     .arg(row * 37 % 9999 + 1)
                     .arg(0x10 + row % 200, 2, 16, QLatin1Char('0'))
                     .arg(row % 256, 2, 16, QLatin1Char('0'))
                     .arg(row * 7 % 256, 2, 16, QLatin1Char('0'))
                     .arg(row % 199 + 1)
                     .arg((row * 3) % 199 + 1)
                     .toUpper()
                     .toUtf8();
    return bytes;
}

bool putFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

struct Runs {
    std::vector<double> milliseconds;
    void print(const char *what) const
    {
        std::vector<double> sorted = milliseconds;
        std::ranges::sort(sorted);
        std::printf("%s\n  median %.3f ms, first %.3f ms, slowest %.3f ms\n", what, sorted[sorted.size() / 2],
                    milliseconds.front(), sorted.back());
    }
};

} // namespace

int main()
{
    QTemporaryDir dir;
    const QString full = dir.filePath(QStringLiteral("tables.csv"));
    const QByteArray fullBytes = fullTableList();
    const QString bad = dir.filePath(QStringLiteral("bad.csv"));
    QByteArray badBytes;
    while (badBytes.size() + 2 <= 1024 * 1024)
        badBytes += "0\n"; // the smallest bad row: table 0
    if (!putFile(full, fullBytes) || !putFile(bad, badBytes))
        return 1;

    Runs fullRuns;
    std::size_t callers = 0;
    for (int run = 0; run < 301; ++run) {
        QElapsedTimer timer;
        timer.start();
        const sitelist::TableList list = sitelist::readTableList(full);
        fullRuns.milliseconds.push_back(double(timer.nsecsElapsed()) / 1e6);
        callers = list.callers.size();
        if (!list.good())
            return 1;
    }
    fullRuns.print(qPrintable(QStringLiteral("checking a %1-row table list (%2 bytes, %3 callers), target at most 5 ms")
                                  .arg(sitelist::kMostTableCallers)
                                  .arg(fullBytes.size())
                                  .arg(callers)));

    const long before = test::residentKilobytes();
    Runs badRuns;
    long largest = 0;
    std::size_t badRows = 0;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        const sitelist::TableList list = sitelist::readTableList(bad);
        badRuns.milliseconds.push_back(double(timer.nsecsElapsed()) / 1e6);
        largest = std::max(largest, test::residentKilobytes());
        badRows = list.badRows.size();
    }
    badRuns.print(qPrintable(QStringLiteral("checking a 1 MB file of %1 bad rows").arg(badRows)));
    std::printf("  resident memory %ld kB before, at most %ld kB with the list held (%+ld kB)\n", before, largest,
                largest - before);
    return 0;
}
