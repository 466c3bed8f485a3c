/*
 * Reads time from std::chrono::steady_clock and sleeps by blocking the calling thread.
 */
#include "clock.h"

#include <thread>

namespace veluna {

Clock::Duration SteadyClock::now()
{
    return std::chrono::steady_clock::now().time_since_epoch();
}

void SteadyClock::sleepFor(Duration duration)
{
    std::this_thread::sleep_for(duration);
}

} // namespace veluna
