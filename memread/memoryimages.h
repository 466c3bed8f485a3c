#pragma once
// The memory read back from the host and the receivers. It belongs to the
// program, not to the read window: it lives for the whole run.
#include "common/memorymap.h"

#include <array>
#include <cstdint>

namespace veluna {

struct MemoryImages {
    using Image = std::array<std::uint8_t, memmap::kImagePositions>;
    Image rambuf{};      // transfer buffer of the latest read
    int rampos = 0;      // next position of rambuf to be written
    Image mainram{};     // host image, taken when a host read completes
    Image subram{};      // receiver image, taken when a receiver read completes
    bool mainread = false; // a host read has completed
    bool subread = false;  // a receiver read has completed
    bool lastsub = false;  // the latest read started was a receiver read
    bool anyread = false;  // some read has completed
};

} // namespace veluna
