#pragma once
// A host image as the main window's commands that write it back: each
// stored setting decoded into the fields its button reads, built by the
// same payload builder.
#include "core/series/restore.h"
#include "core/commands/pagerrequest.h"

namespace veluna {

// Pagers (1 a record), transmitter, message-unit type, display, and on a
// voice unit its prompts; the table-caller bindings need a key press.
RestorePlan hostRestorePlan(const MemoryImages::Image &host);

// The pager write group's write of pager `number` with these fields.
RestoreStep pagerWriteStep(int number, const pager::WriteFields &fields);

} // namespace veluna
