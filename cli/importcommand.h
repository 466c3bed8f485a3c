#pragma once
// `pager import FILE`: a site's pagers from a CSV file, as the read
// window's 导入… writes them.
#include "program.h"

#include <CLI/CLI.hpp>
#include <functional>

namespace veluna::cli {

// Adds `import` to the pager command group.
void addImportCommand(CLI::App &pagerGroup, std::function<void(PortAction)> chosen);

} // namespace veluna::cli
