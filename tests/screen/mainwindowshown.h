#pragma once
// The main window on a real screen, framed and placed by the window
// manager, on a scripted line.
#include "screentesting.h"

#include "support/recordingboxes.h"
#include "support/scriptedport.h"
#include "support/virtualclock.h"

#include "windows/main/form1.h"
#include "core/images/memoryimages.h"
#include "line/seriallink.h"

#include <gtest/gtest.h>

#include <memory>

namespace veluna::test {

template <class Clock = VirtualClock, class Boxes = RecordingBoxes>
class MainWindowShown : public ::testing::Test {
protected:
    Clock clock;
    ScriptedPort port{clock};
    Boxes boxes;
    SerialLink link{port, clock};
    MemoryImages images;
    std::unique_ptr<Form1> main;

    void SetUp() override
    {
        main = std::make_unique<Form1>(link, boxes, images);
        ASSERT_TRUE(showSettled(main.get()));
    }
};

} // namespace veluna::test
