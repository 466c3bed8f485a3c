/*
 * Maps faults to their names and back, and decides request by request which fault strikes. Both
 * lookups walk the same table, so a fault listed there is known in both directions.
 */
#include "faults.h"

namespace veluna::hostsim {

const QList<FaultName> &faultNames()
{
    static const QList<FaultName> names = {
        {Fault::None, "none", "answer normally"},
        {Fault::Silent, "silent", "ignore every request"},
        {Fault::BadChecksum, "bad-checksum", "reply with a wrong checksum"},
        {Fault::WrongLength, "wrong-length", "reply with one payload byte too many"},
        {Fault::SplitReply, "split", "send the reply in two halves with a gap between"},
        {Fault::Garbage, "garbage", "send noise bytes before the reply"},
        {Fault::Echo, "echo", "echo the request before the reply"},
        {Fault::DoubledLeadIn, "doubled-lead-in", "start the reply with 55 55 AA"},
        {Fault::MemoryFull, "memory-full", "table callers and repeater are full"},
    };
    return names;
}

std::optional<Fault> faultFromName(const QString &name)
{
    for (const auto &entry : faultNames())
        if (name == QLatin1String(entry.name))
            return entry.fault;
    return std::nullopt;
}

QString nameOfFault(Fault fault)
{
    for (const auto &entry : faultNames())
        if (entry.fault == fault)
            return QLatin1String(entry.name);
    return {};
}

void FaultPlan::set(Fault fault, int count, int after)
{
    fault_ = fault;
    count_ = count;
    after_ = after < 0 ? 0 : after;
}

Fault FaultPlan::take()
{
    if (fault_ == Fault::None)
        return Fault::None;
    if (after_ > 0) {
        --after_;
        return Fault::None;
    }
    if (count_ == 0)
        return Fault::None;
    // A plan with a positive count ends by resetting itself to None. With count 2 and after 1,
    // four calls to take() give None, the fault, the fault, and None from then on. A negative
    // count is never lowered, so its fault strikes until the plan is set anew.
    if (count_ > 0 && --count_ == 0) {
        const Fault hit = fault_;
        fault_ = Fault::None;
        return hit;
    }
    return fault_;
}

} // namespace veluna::hostsim
