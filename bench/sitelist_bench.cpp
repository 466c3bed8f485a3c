// Checking a site's list of 40 pagers: the file read, decoded from GB18030,
// parsed and every row checked by the pager write's rules. Prints the
// median, the first and the slowest of a few hundred runs.
#include "core/lists/pagerlist.h"
#include "support/fortypagers.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

int main()
{
    using namespace veluna;
    const QByteArray bytes = test::fortyPagers();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pagers.csv"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return 1;
    file.close();

    std::vector<double> runs;
    std::size_t pagers = 0;
    for (int run = 0; run < 301; ++run) {
        QElapsedTimer timer;
        timer.start();
        const sitelist::PagerList list = sitelist::readPagerList(path);
        runs.push_back(double(timer.nsecsElapsed()) / 1e6);
        pagers = list.pagers.size();
        if (!list.good())
            return 1;
    }
    const double first = runs.front();
    std::ranges::sort(runs);
    std::printf("checking a 40-row GB18030 file (%lld bytes, %zu pagers)\n", (long long)bytes.size(), pagers);
    std::printf("  median %.3f ms, first %.3f ms, slowest %.3f ms (target at most 5 ms)\n", runs[runs.size() / 2], first,
                runs.back());
    return 0;
}
