#pragma once
// The parts of the tool that every window test stands on: the link, its
// message boxes and the memory images, on a scripted or a real line.
#include "recordingboxes.h"
#include "scriptedport.h"
#include "virtualclock.h"

#include "core/images/memoryimages.h"
#include "line/anylineport.h"
#include "line/clock.h"
#include "line/seriallink.h"

#include <chrono>
#include <stdexcept>

namespace veluna::test {

// A scripted line on a virtual clock: waits cost nothing.
struct ScriptedTool {
    VirtualClock clock;
    ScriptedPort port{clock};
    RecordingBoxes boxes;
    SerialLink link{port, clock};
    MemoryImages images;
};

// The shortest second a test over a real line may use: shorter periods
// flake on a loaded machine.
inline constexpr std::chrono::milliseconds kShortestSecond{500};

// A real serial device (VELUNA_COM<n>) on the steady clock, with the
// second of the waits shortened.
struct RealLineTool {
    AnyLinePort port;
    SteadyClock clock;
    RecordingBoxes boxes;
    SerialLink link{port, clock};
    MemoryImages images;

    explicit RealLineTool(std::chrono::nanoseconds second = kShortestSecond)
    {
        if (second < kShortestSecond)
            throw std::invalid_argument("a second over a real line is at least 500 ms");
        link.setSecond(second);
    }
    ~RealLineTool() { link.closePort(); }
};

} // namespace veluna::test
