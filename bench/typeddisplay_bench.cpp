// The typed display of 228 table-caller records: the decoder alone and the
// button with the text box filled. Prints medians of a few runs.
#include "benchsupport.h"

#include "windows/widgets/listcombo.h"
#include "core/images/typeddisplay.h"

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
    MemoryImages &images = reader.images;
    bench::load(images.mainram, bench::readFixture(QStringLiteral("tables-228")));
    // The image comes from a fixture rather than from a read over the line, so the flags that mark
    // it as read are set by hand.
    images.anyread = images.mainread = true;
    reader.show();
    form3 &window = *reader.window;
    const auto &boxes = reader.boxes;
    // The same item is handed to the decoder below, so both timings cover the same display.
    window.Combo1->setCurrentIndex(display::tableCallerItem());

    std::vector<double> decoder, button;
    qsizetype length = 0;
    for (int run = 0; run < 11; ++run) {
        QElapsedTimer timer;
        timer.start();
        length = display::typedDisplay(display::tableCallerItem(), images).text.size();
        decoder.push_back(timer.nsecsElapsed() / 1e6);
        // Restarted so that the button's figure leaves out the decoder's time.
        timer.restart();
        window.Command5_Click();
        button.push_back(timer.nsecsElapsed() / 1e6);
        // Pending events run after both figures are taken, so their cost is in neither, and none
        // are left over to slow the next run.
        QApplication::processEvents();
    }
    std::printf("typed display of 228 table-caller records (%lld characters)\n", (long long)length);
    std::printf("  decoder median %.2f ms\n", bench::median(decoder));
    std::printf("  button with the text box median %.2f ms, first %.2f ms (target at most 50 ms)\n", bench::median(button),
                button.front());
    std::printf("  %lld lines in the box\n", (long long)window.Text1->document()->blockCount());
    // A message box recorded during the runs makes the exit status 1.
    return boxes.shown.isEmpty() ? 0 : 1;
}
