#pragma once
// `table import FILE`: a site's table callers bound from a table list on a
// terminal, one row at a time, as the read window's binding window binds
// them: each row announced on standard error, Enter starts its binding,
// the summary and the caller codes on standard output.
#include "program.h"

#include <CLI/CLI.hpp>
#include <functional>

namespace veluna::cli {

// Adds `import` to the table command group.
void addTableImportCommand(CLI::App &tableGroup, std::function<void(PortAction)> chosen);

} // namespace veluna::cli
