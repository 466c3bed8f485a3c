#pragma once
// The program's log on standard error: warnings always (a port that cannot
// be opened, a line that failed), the rest with --verbose.
#include <iosfwd>

namespace veluna::cli {

// Log lines go to `err`; a progress bar drawn there is cleared first, so a
// line never runs on from the bar.
void installTerminalLog(std::ostream &err);
void setVerboseLog(bool verbose);
bool verboseLog();

} // namespace veluna::cli
