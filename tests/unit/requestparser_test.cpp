// Taking request frames out of the line's byte stream, noise and all.
#include "hostsim/requestparser.h"
#include "support/hexbytes.h"

#include "hostsim/commands.h"
#include "line/frame.h"

#include <gtest/gtest.h>

#include <random>

namespace veluna::hostsim {
namespace {

using test::hex;

QList<QByteArray> framesOf(const ParseResult &result)
{
    QList<QByteArray> frames;
    for (const auto &parsed : result.requests)
        frames.append(parsed.frame.toHex(' '));
    return frames;
}

const QByteArray kInitHost = hex("55 55 AA 01 09 00 F5");
const QByteArray kReadBlock0 = hex("55 55 AA 01 0D 01 00 F0");

struct Stream {
    const char *name;
    QByteArray bytes;
    QList<QByteArray> frames; // taken, in order
    int rejected;
};

void PrintTo(const Stream &s, std::ostream *out)
{
    *out << s.name;
}

const Stream kStreams[] = {
    {"OneRequest", kInitHost, {kInitHost}, 0},
    {"TwoRequestsBackToBack", kInitHost + kReadBlock0, {kInitHost, kReadBlock0}, 0},
    {"NoiseBefore", hex("00 55 13 55 AA 55 55 02") + kReadBlock0, {kReadBlock0}, 0},
    {"DoubledLeadIn", hex("55") + kInitHost, {kInitHost}, 0},
    {"BadChecksum", hex("55 55 AA 01 09 00 F4"), {}, 1},
    {"BadChecksumThenGood", hex("55 55 AA 01 09 00 F4") + kInitHost, {kInitHost}, 1},
    {"UnknownCommand", hex("55 55 AA 01 05 00 F9") + kInitHost, {kInitHost}, 1},
    {"WrongLengthForCommand", hex("55 55 AA 01 09 01 00 F4") + kInitHost, {kInitHost}, 1},
    {"ReplyDirectionIsNotARequest", hex("55 55 AA 02 09 00 F4") + kInitHost, {kInitHost}, 1},
    // A header that claims 13 payload bytes swallows the real request; the
    // frame fails its checksum and the hunt finds the request inside it.
    {"RequestInsideARejectedFrame", hex("55 55 AA 01 01 0D") + kInitHost + hex("00 00 00 00 00 00 00"), {kInitHost}, 1},
    {"PagerWorkedExample", hex("55 55 AA 01 01 0D 00 03 00 04 01 01 02 03 04 05 06 07 01 CB"),
     {hex("55 55 AA 01 01 0D 00 03 00 04 01 01 02 03 04 05 06 07 01 CB")}, 0},
};

class RequestStream : public ::testing::TestWithParam<Stream> {};

TEST_P(RequestStream, TakesTheRequestsAndRejectsTheRest)
{
    const Stream &s = GetParam();
    QList<QByteArray> expected;
    for (const auto &frame : s.frames)
        expected.append(frame.toHex(' '));

    RequestParser whole(isKnownRequest);
    const ParseResult result = whole.feed(s.bytes);
    EXPECT_EQ(framesOf(result), expected);
    EXPECT_EQ(int(result.rejected.size()), s.rejected);

    // Byte by byte gives the same frames.
    RequestParser bytewise(isKnownRequest);
    QList<QByteArray> taken;
    for (char byte : s.bytes)
        taken += framesOf(bytewise.feed(QByteArrayView(&byte, 1)));
    EXPECT_EQ(taken, expected);
}

INSTANTIATE_TEST_SUITE_P(Line, RequestStream, ::testing::ValuesIn(kStreams),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(RequestParser, TakesPayloadAndCommand)
{
    RequestParser parser(isKnownRequest);
    const ParseResult result = parser.feed(kReadBlock0);
    ASSERT_EQ(result.requests.size(), 1u);
    EXPECT_EQ(result.requests[0].request.command, 13);
    EXPECT_EQ(result.requests[0].request.payload, hex("00"));
}

TEST(RequestParser, HoldsAnUnfinishedFrameUntilTheLineGoesQuiet)
{
    RequestParser parser(isKnownRequest);
    // A header for 13 payload bytes, then a whole request that cannot complete it.
    EXPECT_TRUE(parser.feed(hex("55 55 AA 01 01 0D 07") + kInitHost).requests.empty());
    EXPECT_GT(parser.held(), 0);
    const ParseResult quiet = parser.expire();
    EXPECT_EQ(framesOf(quiet), QList<QByteArray>{kInitHost.toHex(' ')});
    EXPECT_EQ(parser.held(), 0);
}

TEST(RequestParser, KeepsNoMoreThanAFrameOfNoise)
{
    RequestParser parser(isKnownRequest);
    const ParseResult result = parser.feed(QByteArray(100000, '\x55'));
    EXPECT_TRUE(result.requests.empty());
    EXPECT_LE(parser.held(), 2);
    EXPECT_EQ(framesOf(parser.feed(hex("AA 01 09 00 F5"))), QList<QByteArray>{kInitHost.toHex(' ')});
}

// 10 MB of random bytes, then a request: it is taken (at the latest once
// the line goes quiet) and nothing in the noise passes for a request.
TEST(RequestParser, ServesAfterTenMegabytesOfNoise)
{
    RequestParser parser(isKnownRequest);
    std::mt19937 random(20240501);
    QByteArray chunk(4096, Qt::Uninitialized);
    int taken = 0;
    qsizetype mostHeld = 0;
    for (int sent = 0; sent < 10 * 1024 * 1024; sent += int(chunk.size())) {
        for (auto &byte : chunk)
            byte = char(random());
        taken += int(parser.feed(chunk).requests.size());
        mostHeld = std::max(mostHeld, parser.held());
    }
    EXPECT_EQ(taken, 0);
    EXPECT_LE(mostHeld, 3 + frame::kBodyOverhead + 13);

    QList<QByteArray> frames = framesOf(parser.feed(kInitHost));
    if (frames.isEmpty())
        frames = framesOf(parser.expire());
    EXPECT_EQ(frames, QList<QByteArray>{kInitHost.toHex(' ')});
}

} // namespace
} // namespace veluna::hostsim
