/*
 * Decides whether the program ends before a window is made, and prints the reason or the answer.
 * Requests come first, then the --lang name, then the desktop session; the first that applies sets
 * the exit status.
 */
#include "startup.h"

#include "commandline.h"
#include "desktopsession.h"

#include "core/texts/language.h"

#include <cstdio>
#include <vector>

namespace veluna {

std::optional<int> endBeforeWindow(int argc, char **argv)
{
    const std::vector<std::string_view> arguments(argv, argv + argc);
    const Language language = startLanguage(arguments);
    switch (startRequest(arguments)) {
    case StartRequest::PrintHelp:
        std::fputs(helpText(language).c_str(), stdout);
        return 0;
    case StartRequest::PrintVersion:
        std::fputs(versionText().c_str(), stdout);
        return 0;
    case StartRequest::OpenWindow:
        break;
    }
    // Reached only without a help or version request: "--lang fr --help" still prints help and
    // returns 0.
    if (const auto asked = askedLanguage(arguments); asked && !languageNamed(*asked)) {
        std::fputs(unknownLanguageText(language, *asked).c_str(), stderr);
        return 2;
    }
    if (!hasDesktopSession(sessionEnvironment(), arguments)) {
        std::fputs(noDesktopSessionText(language).c_str(), stderr);
        return 1;
    }
    return std::nullopt;
}

} // namespace veluna
