#pragma once
// `diff A B`: two memory images compared item by item, each an image file
// or the host read now.
#include "program.h"

#include <CLI/CLI.hpp>
#include <functional>

namespace veluna::cli {

void addDiffCommand(CLI::App &app, std::function<void(PortAction)> chosen);

} // namespace veluna::cli
