#pragma once
// A host image as the main window's commands that write it back: each
// stored setting decoded into the fields its button reads, built by the
// same payload builder.
#include "core/pagerrequest.h"
#include "core/restore.h"

namespace veluna {

// Pagers (1 a record), transmitter, message-unit type, display, and on a
// voice unit its prompts; the table-caller bindings need a key press.
RestorePlan hostRestorePlan(const MemoryImages::Image &host);

// The write group's fields that make pager `number`'s record: the address
// digit by digit (in hex, so a digit above 9 shows), the list entries, -1
// for a model and rate no list names, the tone code as stored. A record no
// write could make gives fields the builder refuses.
pager::WriteFields pagerFields(const MemoryImages::Image &host, int number);

} // namespace veluna
