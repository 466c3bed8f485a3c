#pragma once
// The program's log on standard error: warnings always (a port that cannot
// be opened, a line that failed), the rest with --verbose.
namespace veluna::cli {

void installTerminalLog();
void setVerboseLog(bool verbose);

} // namespace veluna::cli
