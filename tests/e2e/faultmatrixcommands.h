#pragma once
// The commands of the fault matrix: how each is set up to succeed on the
// simulated host, which button runs it, the texts it shows, and what it
// leaves in the host's memory and the tool's images.
#include "toolonthehost.h"

#include <QAbstractButton>
#include <QStringList>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

namespace veluna::test {

struct MatrixCommand {
    const char *name;
    // Host memory and window fields such that the command succeeds.
    std::function<void(ToolOnTheHost &)> prepare;
    // What the operator does to run it (a button, or Enter where no button is).
    std::function<void(ToolOnTheHost &)> run;
    // The question asked before anything is sent, if any.
    const char *asks = nullptr;
    const char *success;
    const char *timeout;
    // The boxes of a reply with one payload byte too many.
    std::vector<const char *> wrongLength;
    // `heard`: the host carried the request out; `succeeded`: the tool
    // reported success.
    std::function<void(ToolOnTheHost &, bool heard, bool succeeded)> verify;
};

const std::vector<MatrixCommand> &matrixCommands();
// The one of them by its name; throws std::invalid_argument for none.
const MatrixCommand &matrixCommand(const char *name);

// Runs the command and tells the texts of the boxes it showed.
QStringList press(ToolOnTheHost &tool, const MatrixCommand &command);

inline void PrintTo(const MatrixCommand &command, std::ostream *out)
{
    *out << command.name;
}

} // namespace veluna::test
