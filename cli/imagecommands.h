#pragma once
// The commands on a memory image file, with no host on the line: the typed
// display of its items, and its hex listing.
#include <CLI/CLI.hpp>
#include <functional>

namespace veluna::cli {

struct Terminal;

// Adds `show` and `hex`; the one the line picks is handed to `chosen`.
void addImageCommands(CLI::App &app, std::function<void(std::function<int(const Terminal &)>)> chosen);

} // namespace veluna::cli
