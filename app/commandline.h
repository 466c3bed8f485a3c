#pragma once
// What the command line asks before any window exists. The program's own
// arguments are these two and --lang (core/texts/language.h); Qt's own
// options pass on to it.
#include <span>
#include <string>
#include <string_view>

namespace veluna {

enum class StartRequest { OpenWindow, PrintHelp, PrintVersion };

// Arguments as main() gets them, program name first.
StartRequest startRequest(std::span<const std::string_view> arguments);

std::string helpText();
std::string versionText();

} // namespace veluna
