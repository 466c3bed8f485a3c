// The exchange: one request, whole waiting periods, the reply found in
// whatever the line delivered by the end of each period.
#include "support/recordingboxes.h"
#include "support/scriptedport.h"
#include "support/virtualclock.h"

#include "serial/frame.h"
#include "serial/seriallink.h"

#include <gtest/gtest.h>

namespace veluna::test {
namespace {

using namespace std::chrono_literals;

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

const QByteArray kReply = frame::reply(9);                      // 55 AA 02 09 00 F4
const QByteArray kReplyWithPayload = frame::reply(9, hex("0102"));
const QByteArray kBadChecksum = hex("55AA02090000");
const QByteArray kEcho = frame::request(9);

struct Arrival {
    std::chrono::milliseconds at; // after the request
    QByteArray bytes;
};

struct Script {
    const char *name;
    std::uint8_t tries;
    std::vector<Arrival> arrivals;
    int acceptedInPeriod; // 0: no reply accepted
    int crcBoxes;
    QByteArray body;      // expected recvbuf[0..] when accepted
};

class ExchangeScripts : public ::testing::TestWithParam<Script> {};

TEST_P(ExchangeScripts, AcceptsOnlyAWholeValidReplyAtAPeriodEnd)
{
    const Script &script = GetParam();
    VirtualClock clock;
    ScriptedPort port(clock);
    RecordingBoxes boxes;
    SerialLink link(port, clock, boxes);
    ASSERT_TRUE(link.openPort(PortName::com(1)));
    link.setRequest(9);
    link.sendframe();
    for (const auto &arrival : script.arrivals)
        port.arriveAfter(arrival.at, arrival.bytes);
    link.tries = script.tries;
    link.waitsecs = 1;
    const auto start = clock.now();
    link.waitreply();
    const auto elapsed = clock.now() - start;

    EXPECT_EQ(link.replyok, script.acceptedInPeriod > 0);
    const int periods = script.acceptedInPeriod > 0 ? script.acceptedInPeriod : std::max<int>(1, script.tries);
    EXPECT_GT(elapsed, periods * 1s) << "a period is never shortened";
    EXPECT_LE(elapsed, periods * 1s + 60ms) << "the port is read when the period ends";
    EXPECT_EQ(boxes.shown.size(), script.crcBoxes);
    for (const auto &box : boxes.shown)
        EXPECT_EQ(box, (ShownBox{BoxKind::Error, "错误", "CRC校验错误"}));
    if (script.acceptedInPeriod > 0) {
        const QByteArray body(reinterpret_cast<const char *>(link.recvbuf.data()), script.body.size());
        EXPECT_EQ(body.toHex(' '), script.body.toHex(' '));
    }
}

const QByteArray kEmptyBody = hex("020900F4");
const QByteArray kPayloadBody = frame::body(frame::kReply, 9, hex("0102"));

void PrintTo(const Script &script, std::ostream *out)
{
    *out << script.name;
}

INSTANTIATE_TEST_SUITE_P(
    Replies, ExchangeScripts,
    ::testing::Values(
        Script{"AtOnce", 3, {{5ms, kReply}}, 1, 0, kEmptyBody},
        Script{"Silent", 3, {}, 0, 0, {}},
        Script{"TriesZeroIsOnePeriod", 0, {}, 0, 0, {}},
        Script{"InTheSecondPeriod", 3, {{1500ms, kReplyWithPayload}}, 2, 0, kPayloadBody},
        Script{"AfterTheLastPeriod", 2, {{2100ms, kReply}}, 0, 0, {}},
        Script{"AnotherCommand", 3, {{5ms, frame::reply(4)}}, 0, 0, {}},
        Script{"EchoIgnored", 3, {{0ms, kEcho}}, 0, 0, {}},
        Script{"EchoThenReply", 3, {{0ms, kEcho}, {10ms, kReplyWithPayload}}, 1, 0, kPayloadBody},
        Script{"GarbageWithLeadBytes", 3, {{5ms, hex("5555AA55AA0255") + kReplyWithPayload}}, 1, 0, kPayloadBody},
        Script{"DoubledLeadIn", 3, {{5ms, hex("55") + kReply}}, 1, 0, kEmptyBody},
        Script{"OneByteThenTheRest", 3, {{5ms, kReply.left(1)}, {1500ms, kReply.mid(1)}}, 2, 0, kEmptyBody},
        Script{"StraddlesThreeReads", 3,
               {{5ms, kReply.left(3)}, {1500ms, kReply.mid(3, 1)}, {2500ms, kReply.mid(4)}}, 3, 0, kEmptyBody},
        Script{"BadChecksumThenGood", 3, {{5ms, kBadChecksum + kReplyWithPayload}}, 1, 1, kPayloadBody},
        Script{"BadChecksumReportedOnce", 3, {{5ms, kBadChecksum}, {1500ms, hex("00")}}, 0, 1, {}},
        Script{"AFloodOfBadFramesIsOneBoxAPeriod", 3,
               {{5ms, kBadChecksum.repeated(150)}, {1200ms, kBadChecksum.repeated(150) + kReply}}, 2, 2,
               kEmptyBody},
        Script{"LengthPromisesMoreThanArrives", 3, {{5ms, hex("55AA0209FF0102")}}, 0, 0, {}},
        Script{"FalseStartHidesNoLaterReply", 3, {{5ms, hex("55AA0209FF") + kReplyWithPayload}}, 1, 0,
               kPayloadBody},
        Script{"FirstOfTwoReplies", 3, {{5ms, kReplyWithPayload + kReply}}, 1, 0, kPayloadBody}),
    [](const auto &info) { return std::string(info.param.name); });

class Exchange : public ::testing::Test {
protected:
    VirtualClock clock;
    ScriptedPort port{clock};
    RecordingBoxes boxes;
    SerialLink link{port, clock, boxes};
};

TEST_F(Exchange, SendsTheBodyWithItsChecksumOneByteAPerWrite)
{
    ASSERT_TRUE(link.openPort(PortName::com(1)));
    int repaints = 0;
    link.setAfterSend([&repaints] { ++repaints; });
    link.setRequest(13, hex("00"));
    link.sendframe();
    EXPECT_EQ(port.written, hex("5555AA010D0100F0"));
    EXPECT_EQ(port.writeCalls, 8);
    EXPECT_EQ(link.sendbuf[4], 0xF0);
    EXPECT_EQ(repaints, 1);
}

TEST_F(Exchange, AFailingLineEndsTheWaitQuietly)
{
    ASSERT_TRUE(link.openPort(PortName::com(1)));
    link.setRequest(9);
    link.sendframe();
    port.arriveAfter(5ms, kReply);
    port.failReads = true;
    link.tries = 3;
    EXPECT_NO_THROW(link.waitreply());
    EXPECT_FALSE(link.replyok);
    EXPECT_LE(clock.slept(), 1s + 60ms) << "no further periods";
}

TEST_F(Exchange, SendingOnAClosedOrFailedPortThrows)
{
    link.setRequest(9);
    EXPECT_THROW(link.sendframe(), PortError);
    ASSERT_TRUE(link.openPort(PortName::com(1)));
    port.failWrites = true;
    EXPECT_THROW(link.sendframe(), PortError);
}

TEST_F(Exchange, KeepsTheLastReadAndAStaleReplyOk)
{
    ASSERT_TRUE(link.openPort(PortName::com(1)));
    link.replyok = true; // left by a careless caller
    link.setRequest(9);
    link.sendframe();
    port.arriveAfter(5ms, hex("0102"));
    link.tries = 1;
    link.waitreply();
    EXPECT_TRUE(link.replyok) << "never cleared by the wait";
    EXPECT_EQ(link.rawbuf, hex("0102"));
}

TEST_F(Exchange, AReplyTooLateForThePreviousRequestIsNotThisOnes)
{
    ASSERT_TRUE(link.openPort(PortName::com(1)));
    link.setRequest(4, hex("05"));
    link.sendframe();
    link.tries = 2;
    link.waitreply();
    ASSERT_FALSE(link.replyok);
    port.arriveNow(frame::reply(4)); // the host answers the first delete late

    link.setRequest(4, hex("06"));
    link.sendframe();
    port.arriveAfter(100ms, frame::reply(4, hex("01")));
    link.tries = 2;
    link.waitreply();
    ASSERT_TRUE(link.replyok);
    EXPECT_EQ(link.replyLength(), 1) << "the late empty reply was taken for this one";
}

TEST_F(Exchange, SurvivesRandomBytesOfAnyLength)
{
    ASSERT_TRUE(link.openPort(PortName::com(1)));
    std::srand(7);
    for (int round = 0; round < 200; ++round) {
        QByteArray noise(std::rand() % 600, Qt::Uninitialized);
        for (auto &byte : noise)
            byte = char(std::rand() % 4 == 0 ? 0x55 : std::rand());
        link.replyok = false;
        link.setRequest(std::uint8_t(std::rand() % 3));
        link.sendframe();
        port.arriveAfter(5ms, noise);
        link.tries = 2;
        link.waitreply();
        if (link.replyok) {
            EXPECT_EQ(link.recvbuf[1], link.sendbuf[1]);
            EXPECT_EQ(link.replysum(), link.recvbuf[link.replyLength() + 3]);
        }
    }
}

} // namespace
} // namespace veluna::test
