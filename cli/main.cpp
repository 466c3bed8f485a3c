// veluna-cli: the host unit from a terminal. Qt Core only: no display, no
// platform plugin.
#include "log.h"
#include "program.h"
#include "stopsignal.h"

#include "line/clock.h"
#include "line/anylineport.h"

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <optional>
#include <unistd.h>

namespace {

constexpr int kShortestSecondMs = 500;

// VELUNA_SECOND_MS shortens the second of the waits for tests over a real
// line; nothing when it is unset, and the shortest when it asks for less.
std::optional<std::chrono::milliseconds> secondFromEnvironment()
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("VELUNA_SECOND_MS", &ok);
    if (!ok)
        return std::nullopt;
    return std::chrono::milliseconds(std::max(ms, kShortestSecondMs));
}

} // namespace

int main(int argc, char **argv)
{
    // A closed pipe or a file-size limit fails the write, which is told
    // (status 1, the reason on standard error, an old file left whole),
    // instead of ending the program without a word.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    // A typed line is read alone: nothing waits in a buffer unseen by the
    // wait for input.
    std::setvbuf(stdin, nullptr, _IONBF, 0);
    veluna::cli::installTerminalLog(std::cerr);
    QCoreApplication application(argc, argv);
    std::vector<std::string> arguments(argv, argv + argc);

    veluna::AnyLinePort port; // a serial device or a network port, by its name
    veluna::SteadyClock clock;
    veluna::cli::Environment environment{
        .terminal = {.out = std::cout,
                     .err = std::cerr,
                     .in = std::cin,
                     .inputIsTerminal = isatty(STDIN_FILENO) == 1,
                     .errorIsTerminal = isatty(STDERR_FILENO) == 1,
                     // A stop signal wakes a wait for a typed line.
                     .awaitInput = [] { return veluna::cli::StopSignals::awaitInput(STDIN_FILENO); }},
        .port = port,
        .clock = clock,
    };
    if (const auto second = secondFromEnvironment())
        environment.second = *second;
    return veluna::cli::run(arguments, environment);
}
