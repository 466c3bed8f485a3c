/*
 * Serves a request in two steps, each under the lock: hear() settles the fault, the wait and
 * whether an awaited key is pressed, and carryOut() later changes the state and shapes the reply.
 * The lock is free between the two, so knobs and state may change during the wait. The other
 * public methods set, copy or load what these two work on. The mutex is not recursive, so a method
 * holding it must not call another that locks.
 */
#include "hostunit.h"

#include <stdexcept>

namespace veluna::hostsim {

namespace {
void requireSize(const QByteArray &image, int size, const char *what)
{
    if (image.size() != size)
        throw std::invalid_argument(std::string(what) + " image must be " + std::to_string(size) + " bytes, not " +
                                    std::to_string(image.size()));
}
} // namespace

Job HostUnit::hear(const ParsedRequest &request)
{
    std::lock_guard lock(mutex_);
    // take() moves the plan on, so it is asked once per request and the result travels in the job;
    // asking again in carryOut() would use up a second hit.
    Job job{request, faults_.take()};
    // Leaving here keeps an unheard binding out of the count in pressesBinding() and its wait at
    // zero.
    if (job.fault == Fault::Silent)
        return job;
    // Works on a copy, so the full-memory flag of this request does not stay in the unit's
    // surroundings during the wait.
    Surroundings around = around_;
    around.memoryFull = job.fault == Fault::MemoryFull;
    job.waitsForKey = waitsForKey(state_, request.request, around);
    // With a reply delay of 200 ms and a key delay of 1000 ms, a request that waits for a key gets
    // 1200 ms and any other gets 200 ms.
    job.wait = knobs_.replyDelay + (job.waitsForKey ? knobs_.keyDelay : Duration{0});
    // Asked only for a binding that really waits, because each call counts one binding and may use
    // up a listed table.
    if (const auto table = tableOfBinding(request.request); table && job.waitsForKey)
        job.keyPressed = around_.keys.pressesBinding(*table);
    return job;
}

Answer HostUnit::carryOut(const Job &job)
{
    std::lock_guard lock(mutex_);
    if (job.fault == Fault::Silent)
        return {{}, {}, QStringLiteral("not heard (fault silent)")};
    // The table can be dereferenced because hear() clears keyPressed only for a request that has
    // one.
    if (!job.keyPressed)
        return {{}, {}, QStringLiteral("nobody pressed the caller for table %1: no reply").arg(*tableOfBinding(job.request.request))};
    // The key press, if any, is taken from the unit's own surroundings.
    around_.memoryFull = job.fault == Fault::MemoryFull;
    const HostAnswer outcome = respond(state_, job.request.request, around_);
    around_.memoryFull = false;
    Answer answer;
    answer.action = outcome.action;
    // Without a payload the writes and bytes stay empty, but the action is still returned for the
    // log.
    if (!outcome.payload)
        return answer;
    const auto pieces = shapeReply(job.request.request.command, *outcome.payload, job.request.frame, job.fault,
                                   knobs_.splitGap);
    for (const auto &piece : pieces)
        answer.bytes += piece.bytes;
    answer.writes = layOut(pieces, knobs_.paced);
    // MemoryFull gets no suffix here: it has already acted through the flag that respond() was
    // given.
    if (job.fault != Fault::None && job.fault != Fault::MemoryFull)
        answer.action += QStringLiteral(" (fault %1)").arg(nameOfFault(job.fault));
    return answer;
}

Knobs HostUnit::knobs() const
{
    std::lock_guard lock(mutex_);
    return knobs_;
}

void HostUnit::setKnobs(const Knobs &knobs)
{
    std::lock_guard lock(mutex_);
    knobs_ = knobs;
}

void HostUnit::setReplyDelay(Duration delay)
{
    std::lock_guard lock(mutex_);
    knobs_.replyDelay = delay;
}

void HostUnit::setKeyDelay(Duration delay)
{
    std::lock_guard lock(mutex_);
    knobs_.keyDelay = delay;
}

void HostUnit::setSplitGap(Duration gap)
{
    std::lock_guard lock(mutex_);
    knobs_.splitGap = gap;
}

void HostUnit::setPaced(bool paced)
{
    std::lock_guard lock(mutex_);
    knobs_.paced = paced;
}

void HostUnit::setNextCaller(CallerCode code)
{
    std::lock_guard lock(mutex_);
    around_.keys.setNext(code);
}

void HostUnit::fixCaller(CallerCode code)
{
    std::lock_guard lock(mutex_);
    around_.keys.fix(code);
}

void HostUnit::leaveUnpressed(const KeyPresses::Unpressed &unpressed)
{
    std::lock_guard lock(mutex_);
    around_.keys.leaveUnpressed(unpressed);
}

void HostUnit::setTableCapacity(int records)
{
    if (records < 0 || records > memmap::host::kTableCapacity)
        throw std::invalid_argument("the memory holds 0 to " + std::to_string(memmap::host::kTableCapacity) +
                                    " table-caller records, not " + std::to_string(records));
    std::lock_guard lock(mutex_);
    around_.tableCapacity = records;
}

void HostUnit::dropPagerWrites(const QSet<int> &writes)
{
    std::lock_guard lock(mutex_);
    around_.droppedPagerWrites = writes;
    around_.pagerWrites = 0;
}

void HostUnit::setFault(Fault fault, int count, int after)
{
    std::lock_guard lock(mutex_);
    faults_.set(fault, count, after);
}

Fault HostUnit::fault() const
{
    std::lock_guard lock(mutex_);
    return faults_.current();
}

HostState HostUnit::state() const
{
    std::lock_guard lock(mutex_);
    return state_;
}

QByteArray HostUnit::hostMemory() const
{
    std::lock_guard lock(mutex_);
    return state_.host;
}

QByteArray HostUnit::receiverMemory(Receiver which) const
{
    std::lock_guard lock(mutex_);
    return state_.receivers[int(which)];
}

void HostUnit::loadHostMemory(const QByteArray &image)
{
    // Thrown before anything is assigned, so a refused image leaves the old memory in place and
    // positions up to kHostSize - 1 stay valid for at() and put().
    requireSize(image, memmap::kHostSize, "host");
    std::lock_guard lock(mutex_);
    state_.host = image;
}

void HostUnit::loadReceiverMemory(Receiver which, const QByteArray &image)
{
    requireSize(image, memmap::kReceiverSize, "receiver");
    std::lock_guard lock(mutex_);
    state_.receiver(which) = image;
}

void HostUnit::loadRepeater(const QList<CallerCode> &callers)
{
    if (callers.size() > kRepeaterCapacity)
        throw std::invalid_argument("the repeater serves at most " + std::to_string(kRepeaterCapacity) + " callers");
    std::lock_guard lock(mutex_);
    state_.repeater.clear();
    for (const CallerCode caller : callers)
        state_.repeater.append(caller & kCallerCodeMask);
}

void HostUnit::setVoiceUnit(bool voice)
{
    std::lock_guard lock(mutex_);
    // The unit type is a cell of the host memory itself, so a later loadHostMemory() replaces what
    // is set here.
    state_.put(memmap::host::kMessageUnitType, voice ? memmap::host::kVoiceUnit : memmap::host::kDigitalUnit);
}

} // namespace veluna::hostsim
