#pragma once
// A pager record of a host image as the write group's fields that make it.
#include "core/commands/pagerrequest.h"
#include "core/images/memoryimages.h"

#include <array>
#include <optional>

namespace veluna {

// The write group's fields that make pager `number`'s record: the address
// digit by digit (in hex, so a digit above 9 shows), the list entries, -1
// for a model and rate no list names, the tone code as stored. A record no
// write could make gives fields the builder refuses.
pager::WriteFields pagerFields(const MemoryImages::Image &host, int number);

// The record a host keeps for the write of these fields, as the write's
// payload tells it; none when the write group refuses them.
using PagerRecord = std::array<std::uint8_t, memmap::host::kPagerRecordSize>;
std::optional<PagerRecord> recordOfWrite(const pager::WriteFields &fields);

} // namespace veluna
