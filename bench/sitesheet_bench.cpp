// The site sheet of a full host image written as a PDF: its time and size.
// With a path as argument the file is kept there.
#include "benchsupport.h"

#include "core/images/memoryimages.h"
#include "windows/read/sitesheet.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char **argv)
{
    using namespace veluna;
    bench::runOffscreenByDefault();
    QApplication app(argc, argv);
    MemoryImages images;
    bench::load(images.mainram, bench::readFixture(QStringLiteral("full-host")));
    images.anyread = images.mainread = true;
    QTemporaryDir dir;
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : dir.filePath(QStringLiteral("sheet.pdf"));
    std::vector<double> runs;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        if (const auto problem = SiteSheet(images, QStringLiteral("Harbour Kitchen")).writePdf(path)) {
            std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(*problem));
            return 1;
        }
        runs.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::printf("site sheet of a full host (40 pagers, 228 table callers) as PDF\n");
    std::printf("  median %.1f ms, first %.1f ms, %lld bytes\n", bench::median(runs), runs.front(),
                (long long)QFileInfo(path).size());
    return 0;
}
