#pragma once
// `plan export`, `plan diff` and `plan apply`: a site kept as one workbook,
// written from the host or an image, set beside the host and applied.
#include "program.h"

#include <CLI/CLI.hpp>
#include <functional>

namespace veluna::cli {

void addPlanCommands(CLI::App &app, std::function<void(PortAction)> chosen);

} // namespace veluna::cli
