#pragma once
// Whose key is pressed while the host waits for one: a table caller being
// bound, a caller registered in or removed from the repeater, an urge-dish
// device. Each press brings a caller of its own unless one code is fixed
// for every press. A binding may be left unpressed: the installer never
// reaches that table, and the host waits in vain.
#include "hoststate.h"

#include <QList>
#include <QSet>
#include <optional>

namespace veluna::hostsim {

class KeyPresses {
public:
    // The first of the fresh codes; each later one is the one before plus 1.
    static constexpr CallerCode kFirstFreshCode = 0xA1B2C3;

    // Every press from now on brings `code`.
    void fix(CallerCode code);
    // The next press brings `code`, the ones after it go on as before.
    void setNext(CallerCode code);

    // A press by a caller to be registered or bound: the fixed code, the
    // code set for the next press, or else a fresh code.
    CallerCode pressNew();
    // A press by a caller to be removed from the repeater: the fixed code,
    // the code set for the next press, or else the caller the repeater
    // took last (none when it holds nobody).
    std::optional<CallerCode> pressHeld(const QList<CallerCode> &held);

    // Bindings whose caller nobody presses.
    struct Unpressed {
        QSet<int> bindings; // by their order among the bindings that wait for a press, from 1
        QList<int> tables;  // the next binding of each table listed; a table listed twice, its next two
    };
    void leaveUnpressed(const Unpressed &unpressed);
    // A binding of `table` waits for its caller: whether it is pressed.
    // Counts the binding.
    bool pressesBinding(int table);

private:
    std::optional<CallerCode> takeChosen();

    Unpressed unpressed_;
    int bindings_ = 0; // bindings that waited for a press so far

    std::optional<CallerCode> fixed_;
    std::optional<CallerCode> next_;
    CallerCode fresh_ = kFirstFreshCode;
};

} // namespace veluna::hostsim
