#pragma once
// The steps before the window: --help and --version, a --lang it does not
// know, and a program without a desktop session that says so.
#include <optional>

namespace veluna {

// The exit status when the program ends before any window, else none.
std::optional<int> endBeforeWindow(int argc, char **argv);

} // namespace veluna
