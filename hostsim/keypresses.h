#pragma once
// Whose key is pressed while the host waits for one: a table caller being
// bound, a caller registered in or removed from the repeater, an urge-dish
// device. Each press brings a caller of its own unless one code is fixed
// for every press.
#include "hoststate.h"

#include <QList>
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

private:
    std::optional<CallerCode> takeChosen();

    std::optional<CallerCode> fixed_;
    std::optional<CallerCode> next_;
    CallerCode fresh_ = kFirstFreshCode;
};

} // namespace veluna::hostsim
