/*
 * Decides which caller code a key press brings and whether a binding gets its press. A fixed code
 * goes before one set for the next press, and that goes before the default.
 */
#include "keypresses.h"

namespace veluna::hostsim {

void KeyPresses::fix(CallerCode code)
{
    fixed_ = code & kCallerCodeMask;
}

void KeyPresses::setNext(CallerCode code)
{
    next_ = code & kCallerCodeMask;
}

std::optional<CallerCode> KeyPresses::takeChosen()
{
    if (fixed_)
        return fixed_;
    return std::exchange(next_, std::nullopt);
}

CallerCode KeyPresses::pressNew()
{
    if (const auto chosen = takeChosen())
        return *chosen;
    const CallerCode code = fresh_;
    fresh_ = (fresh_ + 1) & kCallerCodeMask;
    return code;
}

std::optional<CallerCode> KeyPresses::pressHeld(const QList<CallerCode> &held)
{
    if (const auto chosen = takeChosen())
        return chosen;
    if (held.isEmpty())
        return std::nullopt;
    return held.last();
}

void KeyPresses::leaveUnpressed(const Unpressed &unpressed)
{
    unpressed_ = unpressed;
    bindings_ = 0;
}

bool KeyPresses::pressesBinding(int table)
{
    // Both checks run for every binding, so one left unpressed by its order also uses up an entry
    // of its table.
    const bool byOrder = unpressed_.bindings.contains(++bindings_);
    const bool byTable = unpressed_.tables.removeOne(table);
    return !byOrder && !byTable;
}

} // namespace veluna::hostsim
