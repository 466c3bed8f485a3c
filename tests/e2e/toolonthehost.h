#pragma once
// The tool's main window on COM1 of a real pseudo-terminal, the simulated
// host unit behind it.
#include "hostsimharness.h"

#include "support/toolparts.h"

#include "windows/main/form1.h"
#include "windows/prompts/form5.h"
#include "windows/prompts/form6.h"

#include <QList>
#include <memory>

class QAbstractButton;

namespace veluna::test {

class ToolOnTheHost : protected RealLineTool {
public:
    ToolOnTheHost();
    ~ToolOnTheHost();

    HostSimHarness host;
    std::unique_ptr<Form1> window;

    // The read and prompt windows, opened from the main window on first use.
    form3 &reader();
    form5 &voicePrompts();
    Form6 &handheldPrompts();
    // Clicks the button and hands back the boxes the command showed.
    QList<ShownBox> boxesOf(QAbstractButton *button);
    MemoryImages &memoryImages() { return images; }
    RecordingBoxes &messageBoxes() { return boxes; }
};

} // namespace veluna::test
