// Checking a site's list of 40 pagers: the file read, decoded from GB18030,
// parsed and every row checked by the pager write's rules. Prints the
// median, the first and the slowest of a few hundred runs.
#include "core/sitelist/pagerlist.h"

#include <QElapsedTimer>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

int main()
{
    using namespace veluna;
    QString text = QStringLiteral("传呼号,地址码,机型,极性,速率,音调\r\n");
    const char *models[] = {"数字标准", "数字新型", "中文字符", "英文"};
    const char *rates[] = {"512", "1200", "2400"};
    for (int pager = 1; pager <= 40; ++pager)
        text += QStringLiteral("%1,%2,%3,%4,%5,音调%6\r\n")
                    .arg(pager)
                    .arg(pager * 123457 % 10000000, 7, 10, QLatin1Char('0'))
                    .arg(QString::fromUtf8(models[pager % 4]), pager % 2 ? QStringLiteral("正") : QStringLiteral("反"),
                         QString::fromUtf8(rates[pager % 3]))
                    .arg(pager % 4 + 1);
    QStringEncoder encoder("GB18030");
    const QByteArray bytes = encoder.encode(text);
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
