#pragma once
// A memory read as one series: the port opened through the side, the
// blocks read with their progress, the side told how the read ended, and
// then, when every block came, the image kept.
#include "blockread.h"
#include "seriesside.h"

namespace veluna {

struct ReadReport {
    enum class Stage {
        PortClosed, // the port stayed closed: nothing was tried or changed
        Ended,      // the read ran; `ending` says how it ended
    };
    Stage stage = Stage::PortClosed;
    const MemoryRead *read = nullptr;
    BlockReadEnding ending = BlockReadEnding::Failed;
    bool complete() const { return stage == Stage::Ended && ending == BlockReadEnding::Complete; }
};

// Reads `read` into `images`. The side concludes before a complete read's
// image is taken (its status still shows the old state meanwhile). Never
// throws.
ReadReport readMemory(SerialLink &link, const MemoryRead &read, MemoryImages &images, SeriesSideOf<ReadReport> &side);

} // namespace veluna
