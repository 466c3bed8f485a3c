// The exchange: one request, whole waiting periods, the reply found in
// whatever the line delivered by the end of each period, and what happened
// handed back.
#include "support/recordingboxes.h"
#include "support/hexbytes.h"
#include "support/scriptedport.h"
#include "support/virtualclock.h"
#include "support/workedreplies.h"

#include "core/commands/commandrules.h"
#include "line/frame.h"
#include "line/seriallink.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace veluna::test {
namespace {

using namespace std::chrono_literals;

// The checksum is the complement of the byte sum after the lead-in: 02 + 09 + 00 = 0B, so F4.
const QByteArray kReply = frame::reply(9);                      // 55 AA 02 09 00 F4
const QByteArray kReplyWithPayload = frame::reply(9, hex("0102"));
// The empty reply to command 9 with 00 where F4 is due. Everything before the checksum is in
// order, so only the checksum can turn it down.
const QByteArray kBadChecksum = hex("55AA02090000");
// A request differs from a reply in its direction byte, 01 instead of 02, and its own checksum is
// right. The echo cases therefore test that the direction is looked at.
const QByteArray kEcho = frame::request(9);

struct Arrival {
    std::chrono::milliseconds at; // after the request
    QByteArray bytes;
};

struct Script {
    const char *name;
    std::uint8_t tries;
    std::vector<Arrival> arrivals;
    // Counted from 1. The expected number of periods and the expected time are both worked out
    // from it.
    int acceptedInPeriod; // 0: no reply accepted
    int crcBoxes;
    QByteArray body;      // the accepted reply's expected body
    // One entry for each period waited, holding how many bad frames that period counted. Left
    // empty, the comparison is skipped and only the periods with a bad frame are counted.
    std::vector<int> badChecksums = {}; // per period, where the case counts them
};

// The accepted reply's body as it stood on the line: direction, command,
// length, payload, checksum.
QByteArray bodyOf(const frame::Reply &reply)
{
    // The checksum is worked out anew from the command and payload, so a comparison with the bytes
    // sent also covers the checksum that came with them.
    return frame::body(frame::kReply, reply.command, reply.payload);
}

// The caller shows the bad-checksum box, as a window does.
ExchangeHooks boxOnBadChecksum(RecordingBoxes &boxes)
{
    // The hook keeps a reference, so the boxes must outlive every exchange that uses it.
    return {.badChecksum = [&boxes] { boxes.error(QString::fromUtf8(kBadChecksumText), QStringLiteral("错误")); }};
}

// One exchange of `command` on a scripted line: `arrive` schedules what the
// line carries once the request is out; bad checksums get their box as a
// window shows it.
struct ScriptedExchange {
    // The clock stands before the port and the link because both are built from it, and members
    // are built in the order they are declared.
    VirtualClock clock;
    ScriptedPort port{clock};
    RecordingBoxes boxes;
    SerialLink link{port, clock};
    Clock::Duration start{};

    ExchangeResult run(std::uint8_t command, std::uint8_t tries, const std::function<void(ScriptedPort &)> &arrive)
    {
        // An ASSERT cannot be used here: it returns without a value, and this method returns a
        // result.
        EXPECT_TRUE(link.openPort(PortName::com(1)));
        ExchangeHooks hooks = boxOnBadChecksum(boxes);
        // The script is started from this hook, so arrival times count from the moment the request
        // is out and anything emptied before the send cannot touch them.
        hooks.afterSend = [&] {
            start = clock.now();
            arrive(port);
        };
        return link.exchange(command, {}, {.tries = tries, .waitsecs = 1}, hooks);
    }
    // Reads the clock at the time of the call, so it has to be called after run() and before
    // anything else moves the clock.
    Clock::Duration elapsed() { return clock.now() - start; }
};

class ExchangeScripts : public ::testing::TestWithParam<Script> {};

TEST_P(ExchangeScripts, AcceptsOnlyAWholeValidReplyAtAPeriodEnd)
{
    const Script &script = GetParam();
    ScriptedExchange exchange;
    const ExchangeResult result = exchange.run(9, script.tries, [&](ScriptedPort &port) {
        for (const auto &arrival : script.arrivals)
            port.arriveAfter(arrival.at, arrival.bytes);
    });
    const auto elapsed = exchange.elapsed();
    const RecordingBoxes &boxes = exchange.boxes;

    EXPECT_TRUE(result.sent);
    EXPECT_EQ(result.replyok(), script.acceptedInPeriod > 0);
    EXPECT_EQ(result.ending, script.acceptedInPeriod > 0 ? ExchangeResult::Ending::Replied
                                                         : ExchangeResult::Ending::NoReply);
    // Zero tries still wait one period, hence the lower bound of 1. The type is spelled out
    // because tries is a byte and std::max takes two values of one type.
    const int periods = script.acceptedInPeriod > 0 ? script.acceptedInPeriod : std::max<int>(1, script.tries);
    EXPECT_EQ(int(result.badChecksums.size()), periods);
    // Counts periods, not frames: {150, 150} gives two boxes, not 300.
    EXPECT_EQ(std::ranges::count_if(result.badChecksums, [](int bad) { return bad > 0; }), script.crcBoxes)
        << "one box for each period that saw a bad frame";
    if (!script.badChecksums.empty())
        EXPECT_EQ(result.badChecksums, script.badChecksums);
    // Strictly more than the whole periods. With the upper bound below, a reply accepted in period
    // 2 must end the exchange after 2000 ms and by 2060 ms, even if it came at 1500 ms.
    EXPECT_GT(elapsed, periods * 1s) << "a period is never shortened";
    EXPECT_LE(elapsed, periods * 1s + 60ms) << "the port is read when the period ends";
    EXPECT_EQ(boxes.shown.size(), script.crcBoxes);
    for (const auto &box : boxes.shown)
        EXPECT_EQ(box, (ShownBox{BoxKind::Error, "错误", "CRC校验错误"}));
    if (script.acceptedInPeriod > 0) {
        EXPECT_EQ(bodyOf(result.reply).toHex(' '), script.body.toHex(' '));
    }
}

// Bodies begin at the direction byte; the lead-in 55 AA is left out.
const QByteArray kEmptyBody = hex("020900F4");
const QByteArray kPayloadBody = frame::body(frame::kReply, 9, hex("0102"));

// GoogleTest finds this by the argument's namespace and prints the case's name in a failure.
void PrintTo(const Script &script, std::ostream *out)
{
    *out << script.name;
}

// Periods end about 1, 2 and 3 s after the request, so bytes at 1500 ms belong to the second. In
// BadChecksumReportedOnce the bad frame counts in period 1 and must not count again when a further
// byte comes, hence {1, 0, 0}. In FalseStartHidesNoLaterReply the length FF promises 255 bytes
// that never come, yet the whole reply behind it must still be found. The case names become test
// names, so they must be unique and hold no blanks.
INSTANTIATE_TEST_SUITE_P(
    Replies, ExchangeScripts,
    ::testing::Values(
        Script{"AtOnce", 3, {{5ms, kReply}}, 1, 0, kEmptyBody, {0}},
        Script{"Silent", 3, {}, 0, 0, {}},
        Script{"TriesZeroIsOnePeriod", 0, {}, 0, 0, {}},
        Script{"InTheSecondPeriod", 3, {{1500ms, kReplyWithPayload}}, 2, 0, kPayloadBody, {0, 0}},
        Script{"InTheLastPeriod", 3, {{2500ms, kReplyWithPayload}}, 3, 0, kPayloadBody, {0, 0, 0}},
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
        Script{"BadChecksumReportedOnce", 3, {{5ms, kBadChecksum}, {1500ms, hex("00")}}, 0, 1, {}, {1, 0, 0}},
        Script{"BadChecksumsInEveryPeriod", 3,
               {{5ms, kBadChecksum}, {1500ms, kBadChecksum.repeated(2)}, {2500ms, kBadChecksum}}, 0, 3, {},
               {1, 2, 1}},
        Script{"AFloodOfBadFramesIsOneBoxAPeriod", 3,
               {{5ms, kBadChecksum.repeated(150)}, {1200ms, kBadChecksum.repeated(150) + kReply}}, 2, 2,
               kEmptyBody, {150, 150}},
        Script{"LengthPromisesMoreThanArrives", 3, {{5ms, hex("55AA0209FF0102")}}, 0, 0, {}},
        Script{"FalseStartHidesNoLaterReply", 3, {{5ms, hex("55AA0209FF") + kReplyWithPayload}}, 1, 0,
               kPayloadBody},
        Script{"FirstOfTwoReplies", 3, {{5ms, kReplyWithPayload + kReply}}, 1, 0, kPayloadBody}),
    [](const auto &info) { return std::string(info.param.name); });

// Every worked reply split at every position, into two reads of one period
// and across a period's end: accepted whole, in the period its last byte
// came, never earlier.
struct SplitCase {
    const char *name;
    // The first part always comes at 5 ms. At 500 ms the rest falls into the same period, at 1500
    // ms into the next.
    std::chrono::milliseconds secondPartAt;
    int acceptedInPeriod;
};

void PrintTo(const SplitCase &split, std::ostream *out)
{
    *out << split.name;
}

class SplitReplies : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitReplies, AreAcceptedWholeInThePeriodOfTheirLastByte)
{
    const SplitCase &split = GetParam();
    for (const WorkedReply &reply : workedReplies()) {
        // Runs from 1 to the size less one, so neither part is empty: a six-byte frame gives five
        // splits, the 128-byte memory block 133.
        for (qsizetype at = 1; at < reply.frame.size(); ++at) {
            SCOPED_TRACE(testing::Message() << reply.name << " split after byte " << at);
            // A new line and clock for each split, so no bytes or elapsed time carry over from the
            // one before.
            ScriptedExchange exchange;
            const ExchangeResult result = exchange.run(reply.command(), 3, [&](ScriptedPort &port) {
                port.arriveAfter(5ms, reply.frame.first(at));
                port.arriveAfter(split.secondPartAt, reply.frame.sliced(at));
            });
            ASSERT_TRUE(result.replyok());
            EXPECT_EQ(int(result.badChecksums.size()), split.acceptedInPeriod);
            EXPECT_GT(exchange.elapsed(), split.acceptedInPeriod * 1s);
            EXPECT_TRUE(exchange.boxes.shown.empty());
            // The worked body is cut from the frame as sent, while bodyOf rebuilds its own from
            // the parsed reply, so the two agree only if command, payload and checksum all do.
            EXPECT_EQ(bodyOf(result.reply).toHex(' '), reply.body().toHex(' '));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Everywhere, SplitReplies,
                         ::testing::Values(SplitCase{"TwoReadsOfOnePeriod", 500ms, 1},
                                           SplitCase{"AcrossAPeriodsEnd", 1500ms, 2}),
                         [](const auto &info) { return std::string(info.param.name); });

// A line that floods: the flood is not kept between commands, a period
// reads a bounded amount of it, and the command ends when its periods do.
struct FloodCase {
    const char *name;
    QByteArray unit;     // repeated 3 MB worth
    bool beforeTheSend;  // idle flood; else it arrives during the wait
    bool replyFollows;   // the reply comes 5 ms into the first period
    bool accepted;
    int crcBoxes;
};

void PrintTo(const FloodCase &flood, std::ostream *out)
{
    *out << flood.name;
}

class Floods : public ::testing::TestWithParam<FloodCase> {};

TEST_P(Floods, AreBoundedAndEndInTheCommandsOwnOutcomeWithinItsPeriods)
{
    const FloodCase &flood = GetParam();
    // The division makes each flood about the same size whatever its unit: six-byte frames are
    // repeated 524288 times, single bytes 3145728 times.
    const QByteArray bytes = flood.unit.repeated(3 * 1024 * 1024 / flood.unit.size());
    ScriptedExchange exchange;
    ScriptedPort &port = exchange.port;
    // Put on the line before the exchange starts, so the flood must be gone by the time the reply
    // is looked for.
    if (flood.beforeTheSend)
        port.arriveNow(bytes);
    const ExchangeResult result = exchange.run(9, 3, [&](ScriptedPort &line) {
        // Scheduled before the reply, which has the same arrival time, so that the reply stands
        // behind the whole flood.
        if (!flood.beforeTheSend)
            line.arriveAfter(5ms, bytes);
        if (flood.replyFollows)
            line.arriveAfter(5ms, kReply);
    });

    EXPECT_EQ(result.replyok(), flood.accepted);
    // An accepted reply ends the exchange after its first period; otherwise all three run. The
    // size of the flood must not add to either.
    EXPECT_LE(exchange.elapsed(), (flood.accepted ? 1s : 3s) + 60ms);
    EXPECT_EQ(exchange.boxes.shown.size(), flood.crcBoxes);
    // At 64 KiB a period, three periods take at most 192 KiB of the 3 MiB, which is why a reply
    // behind the flood stays out of reach.
    EXPECT_LE(port.largestTake, 64 * 1024) << "a period reads a bounded amount";
    EXPECT_LE(port.lastTake.size(), 64 * 1024);
    EXPECT_EQ(port.pendingBytes(), 0) << "what is left is dropped once the exchange ends";
}

// Repeated headers also make bad frames: the 55 after 09 is read as a length of 85, and the byte
// in the checksum's place is 02 where 23 hex would be right. Lead bytes alone never complete a
// header, so they bring no box.
INSTANTIATE_TEST_SUITE_P(
    OnTheLine, Floods,
    ::testing::Values(FloodCase{"BadFramesWhileIdle", kBadChecksum, true, true, true, 0},
                      FloodCase{"BadFramesDuringTheWait", kBadChecksum, false, false, false, 3},
                      FloodCase{"HeadersDuringTheWait", hex("55AA0209"), false, false, false, 3},
                      FloodCase{"LeadBytesDuringTheWait", hex("55"), false, false, false, 0},
                      FloodCase{"AReplyBehindMoreThanThePeriodsReadIsNotReached", kBadChecksum, false, true, false,
                                3}),
    [](const auto &info) { return std::string(info.param.name); });

// Each test gets its own clock, port and link. The port starts closed, so a test that means to
// send opens it first.
class Exchange : public ::testing::Test {
protected:
    VirtualClock clock;
    ScriptedPort port{clock};
    RecordingBoxes boxes;
    SerialLink link{port, clock};

    // Bytes that arrive `delay` after the request is out.
    ExchangeHooks arriving(Clock::Duration delay, const QByteArray &bytes)
    {
        // The bytes are captured by value, so a temporary may be passed. The fixture is captured
        // by pointer, which holds as long as the hooks stay within the test.
        return {.afterSend = [this, delay, bytes] { port.arriveAfter(delay, bytes); }};
    }
};

TEST_F(Exchange, SendsTheBodyWithItsChecksumOneByteAPerWrite)
{
    ASSERT_TRUE(link.openPort(PortName::com(1)));
    int repaints = 0;
    std::vector<std::string> steps;
    // This callback belongs to the link, while the hooks below belong to one exchange. The
    // recorded steps fix their order: the link's callback runs first, then the exchange's own
    // hook.
    link.setAfterSend([&] { ++repaints; steps.push_back("repaint"); });
    const ExchangeResult result =
        link.exchange(13, hex("00"), {.tries = 0},
                      {.beforeSend = [&] { steps.push_back("before " + std::to_string(port.writeCalls)); },
                       .afterSend = [&] { steps.push_back("after " + std::to_string(port.writeCalls)); }});
    EXPECT_EQ(port.written, hex("5555AA010D0100F0"));
    // Eight bytes, eight writes: 55 55 AA 01 0D 01 00 F0. The checksum covers 01 + 0D + 01 + 00 =
    // 0F, which gives F0.
    EXPECT_EQ(port.writeCalls, 8);
    ASSERT_EQ(port.requests.size(), 1);
    // Without the cast a signed char would hold -16 and never equal 0xF0.
    EXPECT_EQ(std::uint8_t(port.requests[0].back()), 0xF0) << "the checksum as sent";
    EXPECT_EQ(repaints, 1);
    EXPECT_EQ(steps, (std::vector<std::string>{"before 0", "repaint", "after 8"}));
}

TEST_F(Exchange, APortGoneMidWaitEndsTheWaitWithItsReason)
{
    ASSERT_TRUE(link.openPort(PortName::com(1)));
    ExchangeHooks hooks = arriving(5ms, kReply);
    // The capture copies the earlier hook before the assignment replaces it; calling
    // hooks.afterSend from inside would call this lambda again. The reads fail only once the
    // request is out, so the send itself succeeds.
    hooks.afterSend = [this, then = hooks.afterSend] {
        then();
        port.failReads = true;
    };
    // Declared outside the macro, whose statement has a scope of its own, so that the checks below
    // can use it.
    ExchangeResult result;
    EXPECT_NO_THROW(result = link.exchange(9, {}, {.tries = 3}, hooks));
    EXPECT_TRUE(result.sent);
    EXPECT_FALSE(result.replyok());
    EXPECT_EQ(result.ending, ExchangeResult::Ending::PortGone);
    EXPECT_FALSE(result.reason.isEmpty());
    EXPECT_LE(clock.slept(), 1s + 60ms) << "no further periods";
}

TEST_F(Exchange, SendingOnAClosedOrFailedPortIsAPortGoneBeforeSending)
{
    bool waited = false;
    const ExchangeHooks noticeAfterSend{.afterSend = [&waited] { waited = true; }};
    // The port has not been opened yet, so this covers the closed case; the failing write follows
    // on an open port.
    ExchangeResult closed = link.exchange(9, {}, {}, noticeAfterSend);
    EXPECT_EQ(closed.ending, ExchangeResult::Ending::PortGone);
    EXPECT_FALSE(closed.sent);
    ASSERT_TRUE(link.openPort(PortName::com(1)));
    port.failWrites = true;
    ExchangeResult failed = link.exchange(9, {}, {}, noticeAfterSend);
    EXPECT_EQ(failed.ending, ExchangeResult::Ending::PortGone);
    EXPECT_FALSE(failed.sent);
    EXPECT_FALSE(failed.reason.isEmpty());
    EXPECT_FALSE(waited) << "no wait after a failed send";
    // Covers both attempts, as the clock adds up all sleeping since the test began.
    EXPECT_EQ(clock.slept(), 0s);
}

TEST_F(Exchange, ReadsWhatArrivedByThePeriodsEnd)
{
    ASSERT_TRUE(link.openPort(PortName::com(1)));
    const ExchangeResult result = link.exchange(9, {}, {.tries = 1}, arriving(5ms, hex("0102")));
    EXPECT_FALSE(result.replyok());
    // Two bytes that form no frame are still taken from the port, which shows that the read
    // happens whatever came.
    EXPECT_EQ(port.lastTake, hex("0102"));
}

TEST_F(Exchange, AStaleReplyIsEmptiedBeforeTheSend)
{
    ASSERT_TRUE(link.openPort(PortName::com(1)));
    // Placed after the port is opened, so it is the exchange and not the opening that has to drop
    // it.
    port.arriveNow(frame::reply(9, hex("01")));
    const ExchangeResult result = link.exchange(9, {}, {.tries = 2});
    EXPECT_FALSE(result.replyok()) << "a reply waiting before the request is not its reply";
    // Both periods ran, so the stale reply did not cut the wait short either.
    EXPECT_EQ(result.badChecksums.size(), 2u);
}

TEST_F(Exchange, AReplyTooLateForThePreviousRequestIsNotThisOnes)
{
    ASSERT_TRUE(link.openPort(PortName::com(1)));
    // Both requests use command 4, so the command cannot tell their replies apart. Only the
    // payload can: the late reply has none, the right one has one byte.
    ASSERT_FALSE(link.exchange(4, hex("05"), {.tries = 2}).replyok());
    port.arriveNow(frame::reply(4)); // the host answers the first delete late

    const ExchangeResult second = link.exchange(4, hex("06"), {.tries = 2}, arriving(100ms, frame::reply(4, hex("01"))));
    ASSERT_TRUE(second.replyok());
    EXPECT_EQ(second.reply.length(), 1) << "the late empty reply was taken for this one";
}

TEST_F(Exchange, SurvivesRandomBytesOfAnyLength)
{
    ASSERT_TRUE(link.openPort(PortName::com(1)));
    // A fixed seed repeats the same noise on each run with the same C library, so a failing round
    // can be run again.
    std::srand(7);
    for (int round = 0; round < 200; ++round) {
        QByteArray noise(std::rand() % 600, Qt::Uninitialized);
        // About one byte in four is forced to 55, so lead-ins and false starts turn up far more
        // often than in even noise.
        for (auto &byte : noise)
            byte = char(std::rand() % 4 == 0 ? 0x55 : std::rand());
        const ExchangeResult result =
            link.exchange(std::uint8_t(std::rand() % 3), {}, {.tries = 2}, arriving(5ms, noise));
        // Noise may happen to hold a valid reply, so acceptance is no failure in itself; it only
        // has to be justified by the bytes.
        if (result.replyok()) {
            // Index 4 because a request opens with 55 55 AA and the direction; in a reply, with
            // one lead byte fewer, the command is at index 3.
            EXPECT_EQ(result.reply.command, std::uint8_t(port.requests.back()[4])) << "the command sent";
            EXPECT_TRUE(noise.contains(frame::reply(result.reply.command, result.reply.payload)))
                << "the reply stood whole on the line, its checksum right";
        }
    }
}

} // namespace
} // namespace veluna::test
