#pragma once
// The host unit as the line sees it: its state, the knobs of the
// simulation and the fault plan, behind one lock so that a server thread
// and a test can use it at once.
#include "commands.h"
#include "faults.h"
#include "hoststate.h"
#include "requestparser.h"
#include "transmission.h"

#include <QByteArray>
#include <QString>
#include <mutex>
#include <vector>

namespace veluna::hostsim {

struct Knobs {
    Duration replyDelay{0};                 // before every reply
    Duration keyDelay{std::chrono::seconds(1)}; // until the awaited device key is pressed
    Duration splitGap{std::chrono::seconds(1)}; // between the halves of a split reply
    bool paced = false;                     // replies at 9600 baud
};

// A request heard, to be carried out after `wait`.
struct Job {
    ParsedRequest request;
    Fault fault = Fault::None;
    Duration wait{0};
    bool waitsForKey = false;
    bool keyPressed = true; // false: nobody presses the key it waits for
};

// What carrying out a request put on the line.
struct Answer {
    std::vector<TimedWrite> writes; // empty: no reply
    QByteArray bytes;               // all bytes of the reply, for the log
    QString action;
};

class HostUnit {
public:
    HostUnit() = default;

    Job hear(const ParsedRequest &request);
    Answer carryOut(const Job &job);

    // Knobs.
    Knobs knobs() const;
    void setKnobs(const Knobs &knobs);
    void setReplyDelay(Duration delay);
    void setKeyDelay(Duration delay);
    void setSplitGap(Duration gap);
    void setPaced(bool paced);
    // Whose key is pressed: the next press only, or every press from now on.
    void setNextCaller(CallerCode code);
    void fixCaller(CallerCode code);
    // Bindings whose caller nobody presses: no reply, nothing bound. The
    // count of bindings starts again.
    void leaveUnpressed(const KeyPresses::Unpressed &unpressed);
    // The table-caller records the memory holds (0 to 228); throws
    // std::invalid_argument for another number.
    void setTableCapacity(int records);
    // Pager writes answered as done but not kept, by their order among the
    // pager writes heard from now on, from 1.
    void dropPagerWrites(const QSet<int> &writes);
    void setFault(Fault fault, int count = FaultPlan::kEveryRequest, int after = 0);
    Fault fault() const;

    // State. Memories are copies; loads throw std::invalid_argument when
    // the image has the wrong size.
    HostState state() const;
    QByteArray hostMemory() const;
    QByteArray receiverMemory(Receiver which) const;
    void loadHostMemory(const QByteArray &image);
    void loadReceiverMemory(Receiver which, const QByteArray &image);
    // The callers the repeater serves, in the order registered; throws
    // std::invalid_argument beyond its capacity.
    void loadRepeater(const QList<CallerCode> &callers);
    // The message unit: voice (2046 = 0) or digital (2046 = FF).
    void setVoiceUnit(bool voice);

private:
    mutable std::mutex mutex_;
    HostState state_;
    Knobs knobs_;
    Surroundings around_;
    FaultPlan faults_;
};

} // namespace veluna::hostsim
