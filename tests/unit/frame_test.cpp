// Frames and their checksum.
#include "line/frame.h"
#include "support/hexbytes.h"

#include <gtest/gtest.h>

namespace veluna {
namespace {

using test::hex;

TEST(Frame, BuildsTheKnownFrames)
{
    // The expected frames are written out in full, lead-in and checksum included, so a change to
    // either side of the format shows here.
    struct Case {
        QByteArray built;
        const char *expected;
    };
    const Case cases[] = {
        {frame::request(9), "5555AA010900F5"},
        {frame::reply(9), "55AA020900F4"},
        {frame::request(13, hex("00")), "5555AA010D0100F0"},
        {frame::request(4, hex("05")), "5555AA01040105F4"},
        {frame::request(1, hex("00030004010102030405060701")), "5555AA01010D00030004010102030405060701CB"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.built.toHex(' ').toUpper(), hex(c.expected).toHex(' ').toUpper());
}

TEST(Frame, ChecksumIsTheComplementOfTheByteSum)
{
    // 01 + 09 + 00 = 0A, whose complement is F5.
    EXPECT_EQ(frame::checksum(hex("010900")), 0xF5);
    EXPECT_EQ(frame::checksum(QByteArray()), 0xFF);
    // The sum wraps modulo 256.
    EXPECT_EQ(frame::checksum(hex("FFFF02")), 0xFF);
}

} // namespace
} // namespace veluna
