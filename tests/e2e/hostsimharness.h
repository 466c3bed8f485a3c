#pragma once
// The simulated host unit for end-to-end tests: serves the model on a fresh
// pseudo-terminal in this process (a background thread), hands the test the
// device path, and lets the test turn the knobs, commit faults and look at
// or replace the memories. Every member may be called from any thread while
// the tool under test talks to the device.
//
//   veluna::test::HostSimHarness host;          // erased memory, serving
//   host.exportAsComPort(1);                    // VELUNA_COM1=<device>
//   ... run the tool on COM1 ...
//   EXPECT_EQ(host.hostMemory().at(0), 'm');    // pager 1 written
//
// Defaults differ from the program's: no reply delay, the awaited device
// key is pressed at once (key delay 0), no pacing, split gap 100 ms, no
// fault, digital message unit (memory erased). As in the program, each key
// press brings a fresh caller code (A1 B2 C3, A1 B2 C4, ...), and a press
// that removes a caller from the repeater is by the caller it took last.
#include "hostsim/faults.h"
#include "hostsim/hoststate.h"
#include "hostsim/linelog.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <chrono>
#include <memory>

namespace veluna::test {

using hostsim::Fault;
using hostsim::LogEntry;
using hostsim::Receiver;

class HostSimHarness {
public:
    // Starts serving at once. Throws std::system_error when no
    // pseudo-terminal can be had.
    HostSimHarness();
    // Stops serving and closes the device; replies not yet sent are lost.
    ~HostSimHarness();
    HostSimHarness(const HostSimHarness &) = delete;
    HostSimHarness &operator=(const HostSimHarness &) = delete;

    // The device to open as the serial port, e.g. /dev/pts/4.
    QString devicePath() const;
    // Sets VELUNA_COM<portNumber> to the device, so the tool's COM<n> is it.
    void exportAsComPort(int portNumber = 1) const;

    // --- memories (copies) ---------------------------------------------
    QByteArray hostMemory() const;                    // 2048 bytes
    QByteArray receiverMemory(Receiver which) const;  // 256 bytes
    QByteArray receiverMemory(int which) const;       // 0 internal, 1 external
    // Replace a memory; throw std::invalid_argument on a wrong size.
    void loadHostMemory(const QByteArray &image);
    void loadReceiverMemory(Receiver which, const QByteArray &image);
    // Callers the repeater serves, in the order registered.
    QList<hostsim::CallerCode> repeaterCallers() const;
    // Replace them (a full repeater serves hostsim::kRepeaterCapacity);
    // throws std::invalid_argument beyond that.
    void setRepeaterCallers(const QList<hostsim::CallerCode> &callers);
    // Urge-dish devices: number -> 2-byte code.
    QMap<int, QByteArray> urgeDishDevices() const;

    // --- knobs ------------------------------------------------------------
    // The fault hits `count` requests (every one when kEveryRequest) after
    // `after` more requests answered normally. Fault::None clears it.
    static constexpr int kEveryRequest = -1;
    void setFault(Fault fault, int count = kEveryRequest, int after = 0);
    void setReplyDelay(std::chrono::milliseconds delay);
    // Time from a request that waits for a device key to the key press.
    void setKeyDelay(std::chrono::milliseconds delay);
    // Gap between the halves of a reply split by Fault::SplitReply.
    void setSplitGap(std::chrono::milliseconds gap);
    // Replies at 9600 baud, 10 bits a byte (a memory block takes ~140 ms).
    void setPaced(bool paced);
    // The 24-bit code of the caller (or urge-dish device) pressed next,
    // e.g. 0x123456 for the bytes 12 34 56; the presses after it go on as
    // before. A code the repeater does not hold makes its removal fail.
    void setNextCallerCode(hostsim::CallerCode code);
    // Every press from now on brings `code` (the program's --caller-code).
    void fixCallerCode(hostsim::CallerCode code);
    // Message unit: voice (memory 2046 = 0) or digital (2046 = FF).
    void setVoiceUnit(bool voice);
    // Nobody presses the callers of the bindings numbered `bindings`
    // (from 1, in the order the host hears them from now on): the host
    // waits, replies nothing and binds nothing (the program's --unpressed).
    void leaveUnpressed(const QSet<int> &bindings);
    // The pager writes numbered `writes` (from 1, in the order heard from
    // now on) are answered as done and not kept (--drop-pager-write).
    void dropPagerWrites(const QSet<int> &writes);

    // --- what happened on the line ----------------------------------------
    // Every entry so far, oldest first: requests heard (Received), replies
    // sent (Sent, the whole reply as it goes out) and notes.
    QList<LogEntry> log() const;
    // The request frames heard (known command and length, right checksum),
    // lead-in included, oldest first.
    QList<QByteArray> requests() const;
    // Waits until `count` requests have been heard in all; false on timeout.
    bool waitForRequests(int count, std::chrono::milliseconds timeout) const;
    void clearLog();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace veluna::test
