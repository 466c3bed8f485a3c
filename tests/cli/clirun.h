#pragma once
// veluna-cli run in this process on a scripted line and a virtual clock:
// what it printed, its exit status, and what it wrote on the line.
#include "support/scriptedport.h"
#include "support/virtualclock.h"

#include "cli/log.h"
#include "cli/program.h"
#include "line/frame.h"

#include <chrono>
#include <sstream>
#include <string>
#include <vector>

namespace veluna::test {

struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string joined(const std::vector<std::string> &arguments)
{
    std::string line;
    for (const std::string &argument : arguments)
        line += (line.empty() ? "" : " ") + argument;
    return line;
}

// Where the program runs: on a terminal the operator answers on, or not.
struct Seat {
    bool terminal = false; // standard input is a terminal
    std::string input;     // what the operator types
    bool errorTerminal = false; // standard error is a terminal: progress is drawn
    bool logged = false;        // the program's log goes to standard error too
    bool outputFails = false;   // standard output takes nothing (a full disk)
};

struct CliOnScriptedLine {
    VirtualClock clock;
    ScriptedPort port{clock};

    // The host answers every request with `payload` after `delay`.
    void replyWith(const QByteArray &payload, std::chrono::milliseconds delay = std::chrono::milliseconds(100))
    {
        port.onRequest = [this, payload, delay](const QByteArray &request) {
            port.arriveAfter(delay, frame::reply(std::uint8_t(request[4]), payload));
        };
    }

    CliRun run(const std::vector<std::string> &arguments, const Seat &on = Seat())
    {
        std::ostringstream out, err;
        std::istringstream in(on.input);
        if (on.outputFails)
            out.setstate(std::ios::badbit);
        cli::Environment environment{
            .terminal = {.out = out, .err = err, .in = in, .inputIsTerminal = on.terminal, .errorIsTerminal = on.errorTerminal},
            .port = port,
            .clock = clock,
        };
        std::vector<std::string> line{"veluna-cli"};
        line.insert(line.end(), arguments.begin(), arguments.end());
        if (on.logged)
            cli::installTerminalLog(err);
        CliRun run;
        run.status = cli::run(line, environment);
        if (on.logged)
            qInstallMessageHandler(nullptr);
        run.out = out.str();
        run.err = err.str();
        return run;
    }
};

} // namespace veluna::test
