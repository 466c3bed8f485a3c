#pragma once
// The parts of the tool that every window test stands on: the link, its
// message boxes and the memory images, on a scripted or a real line.
#include "recordingboxes.h"
#include "scriptedport.h"
#include "virtualclock.h"

#include "memread/memoryimages.h"
#include "serial/clock.h"
#include "serial/qtlineport.h"
#include "serial/seriallink.h"

namespace veluna::test {

// A scripted line on a virtual clock: waits cost nothing.
struct ScriptedTool {
    VirtualClock clock;
    ScriptedPort port{clock};
    RecordingBoxes boxes;
    SerialLink link{port, clock, boxes};
    MemoryImages images;
};

// A real serial device (VELUNA_COM<n>) on the steady clock, with the
// second of the waits shortened.
struct RealLineTool {
    QtLinePort port;
    SteadyClock clock;
    RecordingBoxes boxes;
    SerialLink link{port, clock, boxes};
    MemoryImages images;

    explicit RealLineTool(std::chrono::nanoseconds second) { link.setSecond(second); }
    ~RealLineTool() { link.closePort(); }
};

} // namespace veluna::test
