/*
 * Runs a simulated host unit on a pseudo-terminal and gives a test control over it and a record of
 * its traffic. Construction sets the knobs and then starts the server; from then on most members
 * pass straight to the unit, while the server reports each line event through a callback into the
 * log. That log and the count of requests heard are shared between the server's side and the
 * test's calls, so one mutex guards both and a condition variable wakes waiting tests.
 */
#include "hostsimharness.h"

#include "hostsim/hostunit.h"
#include "hostsim/ptyserver.h"

#include <condition_variable>
#include <mutex>

namespace veluna::test {

using namespace hostsim;

struct HostSimHarness::Impl {
    HostUnit unit;
    mutable std::mutex logMutex;
    mutable std::condition_variable logChanged;
    QList<LogEntry> log;
    // Counts Received entries since construction; clearLog leaves it alone, so it can exceed what
    // requests() returns.
    int requestsHeard = 0;
    // Declared last because its callback uses the mutex, condition and log above: they are built
    // before it and destroyed after it.
    PtyServer server{unit, [this](const LogEntry &entry) { record(entry); }};

    void record(const LogEntry &entry)
    {
        {
            std::lock_guard lock(logMutex);
            log.append(entry);
            if (entry.kind == LogEntry::Kind::Received)
                ++requestsHeard;
        }
        // Notified after the inner scope has released the mutex, so a woken waiter can take it at
        // once.
        logChanged.notify_all();
    }
};

HostSimHarness::HostSimHarness() : impl_(std::make_unique<Impl>())
{
    // The knobs are in place before the server starts, so even the first request meets them.
    Knobs knobs;
    knobs.keyDelay = Duration{0};
    knobs.splitGap = std::chrono::milliseconds(100);
    impl_->unit.setKnobs(knobs);
    impl_->server.start();
}

HostSimHarness::~HostSimHarness()
{
    impl_->server.stop();
}

QString HostSimHarness::devicePath() const
{
    return impl_->server.devicePath();
}

void HostSimHarness::exportAsComPort(int portNumber) const
{
    qputenv(QByteArray("VELUNA_COM") + QByteArray::number(portNumber), devicePath().toLocal8Bit());
}

QByteArray HostSimHarness::hostMemory() const
{
    return impl_->unit.hostMemory();
}

QByteArray HostSimHarness::receiverMemory(Receiver which) const
{
    return impl_->unit.receiverMemory(which);
}

// 0 picks the internal receiver; 1 and any other number pick the external one.
QByteArray HostSimHarness::receiverMemory(int which) const
{
    return receiverMemory(which == 0 ? Receiver::Internal : Receiver::External);
}

void HostSimHarness::loadHostMemory(const QByteArray &image)
{
    impl_->unit.loadHostMemory(image);
}

void HostSimHarness::loadReceiverMemory(Receiver which, const QByteArray &image)
{
    impl_->unit.loadReceiverMemory(which, image);
}

QList<CallerCode> HostSimHarness::repeaterCallers() const
{
    return impl_->unit.state().repeater;
}

QMap<int, QByteArray> HostSimHarness::urgeDishDevices() const
{
    return impl_->unit.state().urgeDishes;
}

void HostSimHarness::setRepeaterCallers(const QList<CallerCode> &callers)
{
    impl_->unit.loadRepeater(callers);
}

void HostSimHarness::setFault(Fault fault, int count, int after)
{
    impl_->unit.setFault(fault, count, after);
}

void HostSimHarness::setReplyDelay(std::chrono::milliseconds delay)
{
    impl_->unit.setReplyDelay(delay);
}

void HostSimHarness::setKeyDelay(std::chrono::milliseconds delay)
{
    impl_->unit.setKeyDelay(delay);
}

void HostSimHarness::setSplitGap(std::chrono::milliseconds gap)
{
    impl_->unit.setSplitGap(gap);
}

void HostSimHarness::setPaced(bool paced)
{
    impl_->unit.setPaced(paced);
}

void HostSimHarness::setNextCallerCode(CallerCode code)
{
    impl_->unit.setNextCaller(code);
}

void HostSimHarness::fixCallerCode(CallerCode code)
{
    impl_->unit.fixCaller(code);
}

void HostSimHarness::setVoiceUnit(bool voice)
{
    impl_->unit.setVoiceUnit(voice);
}

// Only binding numbers are passed on; the set of tables stays empty, so no caller is singled out
// by table.
void HostSimHarness::leaveUnpressed(const QSet<int> &bindings)
{
    impl_->unit.leaveUnpressed({.bindings = bindings, .tables = {}});
}

void HostSimHarness::dropPagerWrites(const QSet<int> &writes)
{
    impl_->unit.dropPagerWrites(writes);
}

QList<LogEntry> HostSimHarness::log() const
{
    std::lock_guard lock(impl_->logMutex);
    return impl_->log;
}

// Filters a copy taken by log(), which locks the mutex itself; holding that mutex here as well
// would deadlock.
QList<QByteArray> HostSimHarness::requests() const
{
    QList<QByteArray> frames;
    for (const auto &entry : log())
        if (entry.kind == LogEntry::Kind::Received)
            frames.append(entry.bytes);
    return frames;
}

// The count is tested under the lock before any waiting, so requests already heard satisfy it at
// once. After two earlier requests, waiting for the next one means passing 3, even if clearLog ran
// in between.
bool HostSimHarness::waitForRequests(int count, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(impl_->logMutex);
    return impl_->logChanged.wait_for(lock, timeout, [&] { return impl_->requestsHeard >= count; });
}

void HostSimHarness::clearLog()
{
    std::lock_guard lock(impl_->logMutex);
    impl_->log.clear();
}

} // namespace veluna::test
