#pragma once
// veluna-cli as a whole: the command line parsed, the command run, its
// exit status. The port, the clock and the streams come from outside, so
// that tests run it on a scripted line.
#include "terminal.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace veluna {
class Clock;
class LinePort;
}

namespace veluna::cli {

struct Environment {
    Terminal terminal;
    LinePort &port;
    Clock &clock;
    // One second of the commands' waits; tests over a real line shorten it.
    std::chrono::nanoseconds second = std::chrono::seconds(1);
};

struct PortChoice;
// A command that runs on the chosen port.
using PortAction = std::function<int(Environment &, const PortChoice &)>;

// `arguments` as main() gets them, the program's name first.
int run(const std::vector<std::string> &arguments, Environment &environment);

} // namespace veluna::cli
