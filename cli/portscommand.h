#pragma once
// `ports`: COM1 to COM8, the device each one names on this machine, and
// whether it is there.
#include <CLI/CLI.hpp>
#include <functional>

namespace veluna::cli {

struct Terminal;

void addPortsCommand(CLI::App &app, std::function<void(std::function<int(const Terminal &)>)> chosen);

} // namespace veluna::cli
