/*
 * Scans the arguments for the first flag in a small table and returns what it asks for, or
 * OpenWindow when there is none. The texts are only built here; printing them and ending the
 * program is left to the caller.
 */
#include "commandline.h"

#include <algorithm>

namespace veluna {

namespace {

struct Flag {
    std::string_view name;
    StartRequest request;
};

constexpr Flag kFlags[] = {
    {.name = "--help", .request = StartRequest::PrintHelp},
    {.name = "-h", .request = StartRequest::PrintHelp},
    {.name = "--version", .request = StartRequest::PrintVersion},
};

} // namespace

StartRequest startRequest(std::span<const std::string_view> arguments)
{
    // Skips the program name; the min keeps subspan in range when the list is empty.
    for (const std::string_view argument : arguments.subspan(std::min<std::size_t>(1, arguments.size()))) {
        // What follows a bare -- is not read as a flag: "veluna -- --help" opens the window.
        if (argument == "--")
            break;
        // Only whole arguments match and the first match wins, so "--version --help" prints the
        // version. Unknown arguments are passed over silently.
        const auto flag = std::ranges::find(kFlags, argument, &Flag::name);
        if (flag != std::end(kFlags))
            return flag->request;
    }
    return StartRequest::OpenWindow;
}

std::string helpText()
{
    return "Usage: veluna [--lang zh|en] [--help | --version]\n"
           "Configures the host unit of a wireless restaurant call system over one\n"
           "RS-232 line (9600 baud, 8N1). Opens its window in the desktop session;\n"
           "the port is chosen there.\n"
           "\n"
           "Options:\n"
           "  -h, --help     Show this help and exit.\n"
           "  --version      Show the version and exit.\n"
           "  --lang zh|en   The interface's language: zh (Chinese) or en (English).\n"
           "                 Without it, English for an English locale, otherwise\n"
           "                 Chinese.\n"
           "\n"
           "Environment:\n"
           "  VELUNA_COM<n>  The device that COM<n> opens (a serial device or a\n"
           "                 pseudo-terminal) or a network port, tcp://HOST:PORT;\n"
           "                 unset, COM<n> is the n-th serial port.\n"
           "\n"
           "veluna-hostsim serves a simulated host unit. See veluna(1).\n";
}

std::string versionText()
{
    // The pieces join at compile time, so VELUNA_VERSION must be a string literal.
    return "veluna " VELUNA_VERSION "\n";
}

} // namespace veluna
