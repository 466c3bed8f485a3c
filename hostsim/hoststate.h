#pragma once
// What the host unit keeps: its 2048-byte memory, the memories of its two
// receivers, the callers its repeater serves and the urge-dish devices it
// knows. Everything starts erased.
#include "common/memorymap.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <cstdint>

namespace veluna::hostsim {

enum class Receiver { Internal = 0, External = 1 };
inline constexpr int kReceiverCount = 2;

// A caller's code as it sends it by radio: 24 bits, sent high byte first.
using CallerCode = std::uint32_t;
inline constexpr CallerCode kCallerCodeMask = 0xFFFFFF;
QByteArray callerCodeBytes(CallerCode code);

// An erased receiver has no number. Its number cell holds 0 ("no number"),
// not FF, which the reader would show as receiver 253.
inline constexpr std::uint8_t kReceiverNumberErased = 0x00;

inline constexpr int kRepeaterCapacity = 64;

struct HostState {
    HostState();

    QByteArray host;                      // memmap::kHostSize bytes
    QByteArray receivers[kReceiverCount]; // memmap::kReceiverSize bytes each
    QList<CallerCode> repeater;           // in the order registered
    QMap<int, QByteArray> urgeDishes;     // device number -> its 2-byte code

    QByteArray &receiver(Receiver which) { return receivers[int(which)]; }

    void eraseHost();                     // memory, repeater and urge-dish devices
    void eraseReceiver(Receiver which);

    std::uint8_t at(int position) const { return std::uint8_t(host.at(position)); }
    void put(int position, std::uint8_t value) { host[position] = char(value); }

    // Table-caller records in use (position 2047; 0 or above 228 reads as none).
    int tableCount() const;
};

QByteArray erasedHostMemory();
QByteArray erasedReceiverMemory();

} // namespace veluna::hostsim
