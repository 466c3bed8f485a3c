#pragma once
// What veluna-cli's exit status tells a script.
namespace veluna::cli {

enum ExitStatus : int {
    kConfirmed = 0,       // the host confirmed (or a command without the host did its work)
    kNotConfirmed = 1,    // the host refused, gave no reply or a wrong one, or the line failed
    kBadInput = 2,        // bad usage or bad input, or a question left unanswered: nothing sent
    kPortUnavailable = 3, // the port could not be opened
};

} // namespace veluna::cli
