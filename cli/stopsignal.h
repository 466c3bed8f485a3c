#pragma once
// Ctrl-C during a walk through a table list: while a StopOnInterrupt
// lives, SIGINT no longer ends the program but asks the walk to stop
// between waits (one under way runs to its end), so that its summary is
// still printed. A key awaited meanwhile is given up.
#include <csignal>

namespace veluna::cli {

class StopOnInterrupt {
public:
    StopOnInterrupt();  // the flag cleared, the handler installed
    ~StopOnInterrupt(); // the handler before it back
    StopOnInterrupt(const StopOnInterrupt &) = delete;
    StopOnInterrupt &operator=(const StopOnInterrupt &) = delete;

    // SIGINT came since the handler was installed.
    static bool asked();

private:
    struct sigaction previous_ {};
};

} // namespace veluna::cli
