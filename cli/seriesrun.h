#pragma once
// A series of writes from the terminal, as the read window runs a restore
// or an import: its question, a progress bar on a terminal, its summary.
#include "terminal.h"

#include "core/series/restore.h"

#include <optional>

namespace veluna::cli {

// Asks `question` (`yes` answers it), then runs the plan's steps one by
// one on the open `link`, the bad-checksum report on standard error;
// nothing when the question is not answered (and nothing is sent).
std::optional<RestoreTally> runSeries(const Terminal &terminal, SerialLink &link, const RestorePlan &plan,
                                      const Question &question, bool yes);

// Prints the summary that `operation` names on standard output; the exit
// status: confirmed when every step was written.
int concludeSeries(const Terminal &terminal, const RestorePlan &plan, const RestoreTally &tally,
                   const QString &operation);

} // namespace veluna::cli
