#pragma once
// What the command line asks before any window exists. The program's own
// arguments are these two and --lang (core/texts/language.h); Qt's own
// options pass on to it.
#include "core/texts/language.h"

#include <span>
#include <string>
#include <string_view>

namespace veluna {

enum class StartRequest { OpenWindow, PrintHelp, PrintVersion };

// Arguments as main() gets them, program name first.
StartRequest startRequest(std::span<const std::string_view> arguments);

std::string helpText(Language language);
// --lang with a name it does not know.
std::string unknownLanguageText(Language language, std::string_view asked);
std::string versionText();

} // namespace veluna
