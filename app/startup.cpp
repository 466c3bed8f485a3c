/*
 * Runs the checks in a fixed order: information flags, then the language, then the session. Help
 * and version therefore work without a display, and a wrong --lang gives status 2 even where a
 * missing session would give 1.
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
    switch (startRequest(arguments)) {
    case StartRequest::PrintHelp:
        std::fputs(helpText().c_str(), stdout);
        return 0;
    case StartRequest::PrintVersion:
        std::fputs(versionText().c_str(), stdout);
        return 0;
    case StartRequest::OpenWindow:
        break;
    }
    if (const auto asked = askedLanguage(arguments); asked && !languageNamed(*asked)) {
        // The precision bounds the print, since a string_view need not end in a null.
        std::fprintf(stderr, "veluna: --lang takes zh or en, not \"%.*s\"\n", int(asked->size()), asked->data());
        return 2;
    }
    if (!hasDesktopSession(sessionEnvironment(), arguments)) {
        std::fputs(kNoDesktopSession, stderr);
        return 1;
    }
    return std::nullopt;
}

} // namespace veluna
