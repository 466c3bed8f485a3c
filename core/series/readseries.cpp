/*
 * Runs a block read between the side's opening of the port and its conclusion, passing the
 * reader's progress, checksum and stop callbacks through to the side.
 */
#include "readseries.h"

#include "core/texts/language.h"

namespace veluna {

ReadReport readMemory(SerialLink &link, const MemoryRead &read, MemoryImages &images, SeriesSideOf<ReadReport> &side)
{
    ReadReport report{.read = &read};
    if (!side.openPort())
        return report;
    const QString caption = translated(read.caption);
    side.begin(read.progressMaximum, caption);
    report.stage = ReadReport::Stage::Ended;
    report.ending = readBlocks(link, read, images,
                               {
                                   .progress = [&](int value) { side.progress(value, caption); },
                                   .badChecksum = [&] { side.badChecksum(); },
                                   .stopAsked = [&] { return side.stopAsked(); },
                               });
    // Failed and stopped reads are concluded too; only a closed port returns before this, with the
    // stage still PortClosed.
    side.conclude(report);
    if (report.complete())
        keepRead(images, read);
    return report;
}

} // namespace veluna
