// The hex listing of a host read, 2048 bytes with a repaint after each,
// offscreen unless a platform is asked for (QT_QPA_PLATFORM=xcb on an X
// server, e.g. tests/screen/run-on-xvfb.sh). Prints the median of a few runs.
#include "benchsupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <cstdio>

int main(int argc, char **argv)
{
    using namespace veluna;
    bench::runOffscreenByDefault();
    QApplication app(argc, argv);
    bench::OfflineReader reader;
    bench::load(reader.images.rambuf, bench::readFixture(QStringLiteral("tables-228")));
    reader.images.anyread = reader.images.mainread = true;
    reader.show();
    form3 &window = *reader.window;

    std::vector<double> runs;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        window.Command4_Click();
        runs.push_back(timer.nsecsElapsed() / 1e6);
        QApplication::processEvents();
    }
    std::printf("host listing, 2048 bytes, repaint after each byte (%s)\n", qPrintable(QGuiApplication::platformName()));
    std::printf("  median %.1f ms of %zu runs, first %.1f ms (target at most 500 ms)\n", bench::median(runs), runs.size(),
                runs.front());
    std::printf("  %lld lines in the box\n", (long long)window.Text1->document()->blockCount());
    return 0;
}
