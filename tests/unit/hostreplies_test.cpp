// The bytes each fault puts on the line, how the tool's reply scanner takes
// them, and when they go out.
#include "hostsim/faults.h"
#include "hostsim/transmission.h"
#include "support/hexbytes.h"

#include "line/frame.h"
#include "line/replyscanner.h"

#include <gtest/gtest.h>

namespace veluna::hostsim {
namespace {

using test::hex;

// Follows a reply from shapeReply, which cuts it into pieces according to the fault, through
// layOut, which gives the pieces their times, and feeds the same bytes to ReplyScanner to see what
// the tool makes of them. FaultPlan is tested apart from that path: it decides which requests meet
// a fault. In these frames the bytes after 55 AA add up to FF with the checksum, as in 01 + 09 +
// 00 + F5.
const QByteArray kInitHostRequest = hex("55 55 AA 01 09 00 F5");

QByteArray joined(const std::vector<Piece> &pieces)
{
    QByteArray all;
    for (const auto &piece : pieces)
        all += piece.bytes;
    return all;
}

enum class ToolSees { Reply, BadChecksum, LongerReply };

struct Shaped {
    Fault fault;
    QByteArray line; // every byte, in order
    ToolSees tool;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Shaped; without it a failing case is printed as raw bytes.
void PrintTo(const Shaped &s, std::ostream *out)
{
    *out << nameOfFault(s.fault).toStdString();
}

// WrongLength announces one payload byte and sends it, and its checksum fits (02 + 09 + 01 + 00 +
// F3 = FF), so the scanner takes it as a sound, longer reply. The echo is a sound frame for
// command 9 too; after AA it has 01 where the reply has 02. SplitReply and MemoryFull leave the
// bytes as they are.
const Shaped kShapes[] = {
    {Fault::None, hex("55 AA 02 09 00 F4"), ToolSees::Reply},
    {Fault::BadChecksum, hex("55 AA 02 09 00 F5"), ToolSees::BadChecksum},
    {Fault::WrongLength, hex("55 AA 02 09 01 00 F3"), ToolSees::LongerReply},
    {Fault::DoubledLeadIn, hex("55 55 AA 02 09 00 F4"), ToolSees::Reply},
    {Fault::Garbage, hex("00 55 13 55 02 A5 FF 55 AA 02 09 00 F4"), ToolSees::Reply},
    {Fault::Echo, hex("55 55 AA 01 09 00 F5 55 AA 02 09 00 F4"), ToolSees::Reply},
    {Fault::SplitReply, hex("55 AA 02 09 00 F4"), ToolSees::Reply},
    {Fault::MemoryFull, hex("55 AA 02 09 00 F4"), ToolSees::Reply},
};

class FaultOnTheLine : public ::testing::TestWithParam<Shaped> {};

TEST_P(FaultOnTheLine, SendsTheBytesItPromises)
{
    const Shaped &s = GetParam();
    const auto pieces = shapeReply(9, {}, kInitHostRequest, s.fault, std::chrono::milliseconds(250));
    EXPECT_EQ(joined(pieces).toHex(' '), s.line.toHex(' '));

    ReplyScanner scanner(9);
    const auto result = scanner.feed(joined(pieces));
    switch (s.tool) {
    case ToolSees::Reply:
        ASSERT_TRUE(result.reply);
        // The scanner hands over the frame from 02 on, without the lead-in but with the checksum.
        EXPECT_EQ(result.reply->toHex(' '), hex("02 09 00 F4").toHex(' '));
        break;
    case ToolSees::BadChecksum:
        EXPECT_FALSE(result.reply);
        EXPECT_EQ(result.badChecksums, 1);
        break;
    case ToolSees::LongerReply:
        ASSERT_TRUE(result.reply);
        EXPECT_EQ(std::uint8_t(result.reply->at(frame::kLength)), 1);
        break;
    }
}

// Test names may hold only letters, digits and underscores, so the hyphens of names like
// doubled-lead-in are replaced.
INSTANTIATE_TEST_SUITE_P(Faults, FaultOnTheLine, ::testing::ValuesIn(kShapes),
                         [](const auto &info) { return nameOfFault(info.param.fault).replace('-', '_').toStdString(); });

TEST(FaultOnTheLine, SplitReplyLeavesTheGapBeforeItsSecondHalf)
{
    const auto gap = std::chrono::milliseconds(250);
    const auto writes = layOut(shapeReply(9, {}, kInitHostRequest, Fault::SplitReply, gap), false);
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[0].at, Duration{0});
    EXPECT_EQ(writes[0].bytes, hex("55 AA 02"));
    EXPECT_EQ(writes[1].at, gap);
    EXPECT_EQ(writes[1].bytes, hex("09 00 F4"));
}

TEST(LineTiming, UnpacedReplyGoesOutWholeAtOnce)
{
    const auto writes = layOut(shapeReply(13, QByteArray(128, '\x11'), {}, Fault::None, {}), false);
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].at, Duration{0});
    EXPECT_EQ(writes[0].bytes.size(), 134);
}

TEST(LineTiming, PacedBlockReplyTakesAbout140Milliseconds)
{
    const auto writes = layOut(shapeReply(13, QByteArray(128, '\x11'), {}, Fault::None, {}), true);
    ASSERT_EQ(writes.size(), 134u);
    // Byte k is due after k + 1 byte times, so even the first one waits. At ten bits a byte, 134
    // bytes take 134 x 10 / 9600 s, about 139.6 ms.
    for (std::size_t k = 0; k < writes.size(); ++k)
        ASSERT_EQ(writes[k].at, kByteTimeAt9600 * long(k + 1)) << "byte " << k;
    EXPECT_GE(lineTime(writes), std::chrono::milliseconds(135));
    EXPECT_LE(lineTime(writes), std::chrono::milliseconds(145));
}

TEST(LineTiming, PacedSplitReplyKeepsItsGap)
{
    const auto gap = std::chrono::milliseconds(100);
    const auto writes = layOut(shapeReply(9, {}, kInitHostRequest, Fault::SplitReply, gap), true);
    ASSERT_EQ(writes.size(), 6u);
    // The gap comes on top of the fourth byte's own time on the line.
    EXPECT_EQ(writes[3].at - writes[2].at, gap + kByteTimeAt9600);
}

TEST(FaultPlan, HitsTheChosenRequestsThenStops)
{
    FaultPlan plan;
    // Two hits after one request let through: the five takes give None, Silent, Silent, None,
    // None.
    plan.set(Fault::Silent, 2, 1);
    std::vector<Fault> hits;
    for (int i = 0; i < 5; ++i)
        hits.push_back(plan.take());
    // The parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ(hits, (std::vector<Fault>{Fault::None, Fault::Silent, Fault::Silent, Fault::None, Fault::None}));
}

TEST(FaultPlan, EveryRequestUntilCleared)
{
    FaultPlan plan;
    plan.set(Fault::Echo);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(plan.take(), Fault::Echo);
    plan.clear();
    EXPECT_EQ(plan.take(), Fault::None);
}

TEST(FaultNames, EachFaultHasOneNameThatReadsBack)
{
    for (const auto &entry : faultNames())
        EXPECT_EQ(faultFromName(QLatin1String(entry.name)), entry.fault) << entry.name;
    EXPECT_FALSE(faultFromName(QStringLiteral("loud")));
}

} // namespace
} // namespace veluna::hostsim
