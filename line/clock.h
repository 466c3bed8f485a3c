#pragma once
// Time as the exchange sees it: a monotonic reading and a sleep.
#include <chrono>

namespace veluna {

class Clock {
public:
    using Duration = std::chrono::nanoseconds;
    virtual ~Clock() = default;
    // Time since an arbitrary fixed start; never goes back.
    virtual Duration now() = 0;
    // Blocks the calling thread; the event loop does not run.
    virtual void sleepFor(Duration duration) = 0;
};

class SteadyClock : public Clock {
public:
    Duration now() override;
    void sleepFor(Duration duration) override;
};

} // namespace veluna
