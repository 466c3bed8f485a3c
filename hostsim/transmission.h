#pragma once
// The bytes the host puts on the line for one reply, and when: the reply
// frame shaped by the fault in force, then laid out in time (a gap inside a
// split reply, 9600-baud pacing, 10 bits a byte).
#include "faults.h"

#include <QByteArray>
#include <QByteArrayView>
#include <chrono>
#include <cstdint>
#include <vector>

namespace veluna::hostsim {

using Duration = std::chrono::nanoseconds;

// One byte on the line at 9600 baud: start bit, 8 data bits, stop bit.
inline constexpr Duration kByteTimeAt9600{10'000'000'000LL / 9600};

// Noise bytes sent before the reply by Fault::Garbage. Two of them are
// 0x55, none starts a reply lead-in.
inline const QByteArray kGarbage{"\x00\x55\x13\x55\x02\xA5\xFF", 7};

// A piece of a reply and the quiet time on the line before it.
struct Piece {
    Duration gapBefore{0};
    QByteArray bytes;
};

// The reply to `request` (a whole frame as received) carrying `payload`,
// as the fault shapes it. A split reply has its gap before the second half.
std::vector<Piece> shapeReply(std::uint8_t command, QByteArrayView payload, QByteArrayView request,
                              Fault fault, Duration splitGap);

// A write to the line at a time from the start of the reply.
struct TimedWrite {
    Duration at{0};
    QByteArray bytes;
};

// Lays pieces out in time. Unpaced, each piece goes out whole after its
// gap; paced, byte k of the reply is complete on the line one byte time
// after byte k - 1 (the first one byte time after the start).
std::vector<TimedWrite> layOut(const std::vector<Piece> &pieces, bool paced);

// How long a reply occupies the line from its start to its last byte.
Duration lineTime(const std::vector<TimedWrite> &writes);

} // namespace veluna::hostsim
