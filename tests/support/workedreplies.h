#pragma once
// Replies as the commands take them: empty, a refusal byte, a caller code,
// a handheld's two bytes and a memory block.
#include "line/frame.h"

#include <QByteArray>
#include <cstdint>
#include <vector>

namespace veluna::test {

struct WorkedReply {
    const char *name;
    QByteArray frame; // lead-in included

    std::uint8_t command() const { return std::uint8_t(frame[3]); }
    QByteArray body() const { return frame.mid(2); }
};

inline const std::vector<WorkedReply> &workedReplies()
{
    static const std::vector<WorkedReply> replies{
        {"InitialiseHost", QByteArray::fromHex("55AA020900F4")},
        {"PagerWritten", frame::reply(1)},
        {"PagerNotHeld", frame::reply(4, QByteArray::fromHex("01"))},
        {"CallerBound", frame::reply(3, QByteArray::fromHex("0A0B0C"))},
        {"HandheldRegistered", frame::reply(17, QByteArray::fromHex("1234"))},
        {"MemoryBlock", frame::reply(13, QByteArray(128, '\x55'))},
    };
    return replies;
}

} // namespace veluna::test
