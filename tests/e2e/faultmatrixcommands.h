#pragma once
// The commands of the fault matrix: how each is set up to succeed on the
// simulated host, which button runs it, the texts it shows, and what it
// leaves in the host's memory and the tool's images.
#include "hostsimharness.h"

#include "support/toolparts.h"

#include "mainwin/form1.h"
#include "prompts/form5.h"
#include "prompts/form6.h"

#include <QAbstractButton>
#include <QStringList>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

namespace veluna::test {

// The tool's main window on COM1, the simulated host behind it.
class ToolOnTheHost : protected RealLineTool {
public:
    ToolOnTheHost();
    ~ToolOnTheHost();

    HostSimHarness host;
    std::unique_ptr<Form1> window;

    // The read window, opened from the main window on first use.
    form3 &reader();
    form5 &voicePrompts();
    Form6 &handheldPrompts();
    // Runs the command and tells the texts of the boxes it showed.
    QStringList press(const struct MatrixCommand &command);
    MemoryImages &memoryImages() { return images; }
    RecordingBoxes &messageBoxes() { return boxes; }
};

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

inline void PrintTo(const MatrixCommand &command, std::ostream *out)
{
    *out << command.name;
}

} // namespace veluna::test
