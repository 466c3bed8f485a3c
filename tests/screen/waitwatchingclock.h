#pragma once
// A virtual clock that tells when a wait begins: the first sleep after a
// request went out (the screen tests look at a notice then).
#include "support/virtualclock.h"

#include <functional>

namespace veluna::test {

class WaitWatchingClock : public VirtualClock {
public:
    std::function<void()> onWaitBegins;
    bool armed = false;
    void sleepFor(Duration duration) override
    {
        if (armed && onWaitBegins) {
            armed = false;
            onWaitBegins();
        }
        VirtualClock::sleepFor(duration);
    }
};

} // namespace veluna::test
