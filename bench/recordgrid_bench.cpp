// The grid filled from a full host image (40 pagers, 228 table callers):
// the records decoded and the grid shown with its columns sized. Prints
// medians of a few runs.
#include "benchsupport.h"

#include "core/images/displayrecords.h"
#include "core/images/typeddisplay.h"
#include "windows/widgets/recordgrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>
#include <cstdio>

// Decodes one loaded image into records and paints them in a visible grid, timing both stages over
// repeated runs; the same grid serves both items, so each run replaces the rows before it.
int main(int argc, char **argv)
{
    using namespace veluna;
    bench::runOffscreenByDefault();
    QApplication app(argc, argv);
    MemoryImages images;
    bench::load(images.mainram, bench::readFixture(QStringLiteral("full-host")));
    images.anyread = images.mainread = true;
    RecordGrid grid;
    grid.resize(800, 600);
    grid.show();
    for (const display::Item item : {display::Item::Pagers, display::Item::TableCallers}) {
        std::vector<double> records, filled;
        int rows = 0;
        for (int run = 0; run < 11; ++run) {
            QElapsedTimer timer;
            timer.start();
            display::Records decoded = display::displayRecords(int(item), images);
            records.push_back(timer.nsecsElapsed() / 1e6);
            // Counted before the move below, which may leave decoded empty.
            rows = int(decoded.rows.size());
            grid.setRecords(std::move(decoded));
            // Paints before returning, so the painting falls inside the timing; update() would
            // defer it to the event loop.
            grid.repaint();
            // The timer still runs from before the decoding: 2 ms of decoding and 5 ms of filling
            // give 7 here.
            filled.push_back(timer.nsecsElapsed() / 1e6);
            QApplication::processEvents();
        }
        std::printf("grid of %d %s\n", rows, item == display::Item::Pagers ? "pagers" : "table callers");
        std::printf("  records median %.2f ms\n", bench::median(records));
        // The median sorts its own copy, so front() is still the first run.
        std::printf("  grid filled and painted median %.2f ms, first %.2f ms (goal within 20 ms)\n",
                    bench::median(filled), filled.front());
    }
    return 0;
}
