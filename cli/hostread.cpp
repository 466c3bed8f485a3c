/*
 * Reads the host's memory once over the chosen port and returns the device image with a confirmed
 * status, or an empty image with the status that says why there is none.
 */
#include "hostread.h"

#include "exitstatus.h"
#include "seriesrun.h"

#include "core/images/memoryimages.h"
#include "core/series/readseries.h"
#include "core/texts/language.h"

namespace veluna::cli {

HostRead readHostNow(Environment &environment, const PortChoice &port)
{
    const Terminal &terminal = environment.terminal;
    MemoryImages images;
    TerminalSeriesSide<ReadReport> side(environment, port, false, [&terminal](const ReadReport &report) {
        terminal.message(translated(endingText(*report.read, report.ending)));
    });
    const ReadReport report = readMemory(side.series.link, reads::kHost, images, side);
    // A closed port gives status 3 only if the side reports that the port failed; otherwise it
    // counts as not confirmed, like an incomplete read.
    if (report.stage == ReadReport::Stage::PortClosed)
        return {side.series.portFailed() ? kPortUnavailable : kNotConfirmed};
    if (!report.complete())
        return {kNotConfirmed};
    return {kConfirmed, deviceImage(images, ImageKind::Host)};
}

} // namespace veluna::cli
