#pragma once
// SIGINT, SIGTERM and SIGHUP (Ctrl-C, a kill, a closed terminal) while the
// program works on the port: while a StopSignals lives they no longer end
// the program but ask it to stop at its next step (a wait under way runs
// to its end), so that its summary is still printed and its port and lock
// released. A key awaited meanwhile is given up.
#include <csignal>

namespace veluna::cli {

class StopSignals {
public:
    StopSignals();  // the outermost: the flag cleared, the handlers installed
    ~StopSignals(); // the outermost: the handlers before it back
    StopSignals(const StopSignals &) = delete;
    StopSignals &operator=(const StopSignals &) = delete;

    // A stop signal came since the outermost was installed.
    static bool asked();
    // Waits until `descriptor` has something to read (true) or a stop is
    // asked (false); a signal that came before the wait is not missed.
    static bool awaitInput(int descriptor);
};

} // namespace veluna::cli
