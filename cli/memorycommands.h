#pragma once
// The commands on the host's memory: `read` (the block reads into an image
// file) and `restore` (a host image written back).
#include "program.h"

#include <CLI/CLI.hpp>
#include <functional>

namespace veluna::cli {

void addMemoryCommands(CLI::App &app, std::function<void(PortAction)> chosen);

} // namespace veluna::cli
