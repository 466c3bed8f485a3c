#pragma once
// A clock that only moves when the code under test sleeps.
#include "line/clock.h"

namespace veluna::test {

class VirtualClock : public Clock {
public:
    Duration now() override { return now_; }
    void sleepFor(Duration duration) override
    {
        now_ += duration;
        slept_ += duration;
    }
    void advance(Duration duration) { now_ += duration; }
    Duration slept() const { return slept_; }

private:
    Duration now_{std::chrono::hours(1)};
    Duration slept_{0};
};

} // namespace veluna::test
