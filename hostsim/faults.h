#pragma once
// Faults the simulated host can be told to commit, for tests and training.
// A fault hits requests the host hears: frames of a known command and length
// with a right checksum. Noise and bad frames are not counted.
#include <QString>
#include <QStringList>
#include <optional>

namespace veluna::hostsim {

enum class Fault {
    None,
    Silent,       // the request is not heard: no change, no reply
    BadChecksum,  // the reply's checksum is off by one
    WrongLength,  // the reply carries one payload byte too many (a valid frame)
    SplitReply,   // the first half of the reply, a gap, then the rest
    Garbage,      // a few noise bytes (some of them 0x55) before the reply
    Echo,         // the request's own bytes first, then the reply
    DoubledLeadIn,// the reply starts 55 55 AA 02 ...
    MemoryFull,   // table callers and the repeater have no room left
};

// The name used on the command line ("bad-checksum") and its role.
struct FaultName {
    Fault fault;
    const char *name;
    const char *role;
};
const QList<FaultName> &faultNames();
std::optional<Fault> faultFromName(const QString &name);
QString nameOfFault(Fault fault);

// Which requests a fault hits: after `after` more requests answered
// normally, the next `count` requests (every one from then on when count
// is kEveryRequest).
class FaultPlan {
public:
    static constexpr int kEveryRequest = -1;

    void set(Fault fault, int count = kEveryRequest, int after = 0);
    void clear() { set(Fault::None); }
    // The fault for the request being answered now; moves the plan on.
    Fault take();
    Fault current() const { return fault_; }

private:
    Fault fault_ = Fault::None;
    int count_ = kEveryRequest;
    int after_ = 0;
};

} // namespace veluna::hostsim
