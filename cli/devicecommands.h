#pragma once
// The device commands of the windows as subcommands: each one's arguments,
// and how they become the fields its window's builder reads.
#include "devicecommand.h"

#include <CLI/CLI.hpp>
#include <functional>

namespace veluna::cli {

// Adds every device command to `app`; the one the command line picks is
// handed to `chosen` (with whether --yes answers its question) once the
// line is parsed.
void addDeviceCommands(CLI::App &app, std::function<void(DeviceCommand, bool yes)> chosen);

} // namespace veluna::cli
