/*
 * Builds the bytes of one reply, bends them as the fault asks, and turns the pieces into writes
 * with offsets from the reply's start.
 */
#include "transmission.h"

#include "line/frame.h"

namespace veluna::hostsim {

std::vector<Piece> shapeReply(std::uint8_t command, QByteArrayView payload, QByteArrayView request,
                              Fault fault, Duration splitGap)
{
    // The extra zero byte is counted in the length and the checksum, so the frame itself still
    // looks well formed.
    QByteArray reply = frame::reply(command, fault == Fault::WrongLength ? payload.toByteArray() + '\0' : payload);
    switch (fault) {
    case Fault::BadChecksum:
        // Adding one always changes the byte; 0xFF wraps to 0x00.
        reply.back() = char(std::uint8_t(reply.back()) + 1);
        break;
    case Fault::DoubledLeadIn:
        reply.prepend(char(frame::kLead));
        break;
    case Fault::Garbage:
        reply.prepend(kGarbage);
        break;
    case Fault::Echo:
        reply.prepend(request.toByteArray());
        break;
    case Fault::SplitReply: {
        // A reply of 7 bytes splits into 3 and 4.
        const qsizetype half = reply.size() / 2;
        return {{Duration{0}, reply.first(half)}, {splitGap, reply.sliced(half)}};
    }
    default:
        break;
    }
    return {{Duration{0}, reply}};
}

std::vector<TimedWrite> layOut(const std::vector<Piece> &pieces, bool paced)
{
    std::vector<TimedWrite> writes;
    Duration at{0};
    for (const auto &piece : pieces) {
        at += piece.gapBefore;
        if (!paced) {
            writes.push_back({at, piece.bytes});
            continue;
        }
        for (char byte : piece.bytes) {
            at += kByteTimeAt9600;
            writes.push_back({at, QByteArray(1, byte)});
        }
    }
    return writes;
}

Duration lineTime(const std::vector<TimedWrite> &writes)
{
    // Zero for a reply written whole with no gap, so the next may start at once.
    return writes.empty() ? Duration{0} : writes.back().at;
}

} // namespace veluna::hostsim
