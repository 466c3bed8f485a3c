#pragma once
// A main window on a scripted line, a virtual clock and recording boxes.
#include "toolparts.h"

#include "windows/main/form1.h"
#include "core/images/memoryimages.h"
#include "line/frame.h"
#include "line/seriallink.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace veluna::test {

class Form1Fixture : public ::testing::Test, protected ScriptedTool {
protected:
    std::unique_ptr<Form1> window;

    void SetUp() override
    {
        window = std::make_unique<Form1>(link, boxes, images);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // The host answers the next request with `payload` after `delay`.
    void replyWith(std::uint8_t command, const QByteArray &payload,
                   Clock::Duration delay = std::chrono::milliseconds(100))
    {
        port.onRequest = [this, command, payload, delay](const QByteArray &) {
            port.arriveAfter(delay, frame::reply(command, payload));
        };
    }

    // Runs pending events (focus selection, deferred work).
    static void settle() { QApplication::processEvents(); }
};

} // namespace veluna::test
