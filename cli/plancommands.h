#pragma once
// `plan export`, `plan diff` and `plan apply`: a site kept as one workbook,
// written from the host or an image, set beside the host and applied.
#include "program.h"

#include <CLI/CLI.hpp>
#include <QString>
#include <functional>
#include <string>
#include <vector>

namespace veluna::cli {

void addPlanCommands(CLI::App &app, std::function<void(PortAction)> chosen);

// A command line of `plan diff --json` or `plan apply --json` that cannot
// be parsed still gives its one JSON object (status 2, the error).
void printPlanUsageError(const std::vector<std::string> &arguments, const Terminal &terminal, const QString &message);

} // namespace veluna::cli
