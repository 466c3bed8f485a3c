// The host unit behind its knobs: waits, faults that change what the host
// does, images and the erased state.
#include "hostsim/hostunit.h"

#include "common/memorymap.h"
#include "line/frame.h"

#include <gtest/gtest.h>

#include <functional>

namespace veluna::hostsim {
namespace {

using namespace memmap;
using std::chrono::milliseconds;

// Drives a HostUnit the way a request passes through it: hear() settles how long the host waits
// and whether a key press is needed, and carryOut() then does the work and gives the answer with
// its timed writes. Memory, repeater, fault plan and caller codes live in the unit between
// requests, so the order of requests within a test matters. The expectations compare both the
// reply and the memory left behind. This helper pairs a command and payload with the framed bytes
// of the same request.
ParsedRequest requestOf(std::uint8_t command, const QByteArray &payload = {})
{
    return {{command, payload}, frame::request(command, payload)};
}

// Pager 3 in the first two bytes, then type 4 as two decimal digits, polarity 1, the address
// digits 1234567 and tone 1.
const ParsedRequest kWritePager3 = requestOf(1, QByteArray::fromHex("00 03 00 04 01 01 02 03 04 05 06 07 01"));
// A leading 0, table 5 as high and low byte, then three pagers: pager 1 and twice FF for none.
const ParsedRequest kBindTable5 = requestOf(3, QByteArray::fromHex("00 00 05 01 FF FF"));

class HostUnitTest : public ::testing::Test {
protected:
    // The two delays differ so that a sum shows which of them went into a wait: 20 ms for a plain
    // request, 20 + 300 = 320 ms for one that needs a key.
    HostUnitTest()
    {
        unit.setReplyDelay(milliseconds(20));
        unit.setKeyDelay(milliseconds(300));
    }

    // Nobody sleeps here: the wait is only a figure in the Job, so both halves run back to back.
    // Tests that look at the Job or change the unit in between call the halves themselves.
    Answer handle(const ParsedRequest &request) { return unit.carryOut(unit.hear(request)); }

    HostUnit unit;
};

TEST_F(HostUnitTest, OnlyRequestsThatWaitForAKeyWaitForTheKeyPress)
{
    EXPECT_EQ(unit.hear(kWritePager3).wait, milliseconds(20));
    const Job bind = unit.hear(kBindTable5);
    EXPECT_TRUE(bind.waitsForKey);
    EXPECT_EQ(bind.wait, milliseconds(320));
}

TEST_F(HostUnitTest, KeyPressBringsTheCallerCodeSetBeforeIt)
{
    const Job bind = unit.hear(kBindTable5);
    // Set after the request was heard and still used, so the caller code is picked in carryOut(),
    // when the key is pressed, and not in hear().
    unit.setNextCaller(0x0A0B0C);
    const Answer answer = unit.carryOut(bind);
    EXPECT_EQ(answer.bytes, frame::reply(3, QByteArray::fromHex("0A 0B 0C")));
    EXPECT_EQ(unit.hostMemory().mid(host::tableRecord(0), 3), QByteArray::fromHex("0A 0B 0C"));
}

TEST_F(HostUnitTest, BindingOneTableFiveTimesBindsFiveCallers)
{
    for (int i = 0; i < 5; ++i)
        handle(kBindTable5);
    // Each press brings the next code, A1 B2 C3 up to A1 B2 C7. A record is the caller code in
    // three bytes, the table in two and the three pagers, and a table bound before gets another
    // record instead of replacing its old one.
    for (int record = 0; record < 5; ++record)
        EXPECT_EQ(unit.hostMemory().mid(host::tableRecord(record), host::kTableRecordSize).toHex(' '),
                  (QByteArray::fromHex("A1 B2") + char(0xC3 + record) + QByteArray::fromHex("00 05 01 FF FF")).toHex(' '))
            << "record " << record;
}

TEST_F(HostUnitTest, AFixedCallerCodeServesEveryBinding)
{
    unit.fixCaller(0x0A0B0C);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(handle(kBindTable5).bytes, frame::reply(3, QByteArray::fromHex("0A 0B 0C")));
}

// The repeater through a session of requests: each step's reply payload and
// the callers held afterwards.
TEST_F(HostUnitTest, RepeaterRegistersAndRemovesTheCallersPressed)
{
    // Without a payload, commands 3 and 7 address the repeater; with one they bind and delete
    // tables.
    const ParsedRequest registerCaller = requestOf(3), removeCaller = requestOf(7);
    QList<CallerCode> full;
    for (int i = 0; i < kRepeaterCapacity; ++i)
        full.append(CallerCode(0x100000 + i));
    // The request is held by reference, so the two requests above must outlive the steps.
    struct Step {
        const char *what;
        std::function<void()> before;
        const ParsedRequest &request;
        QByteArray reply;
        QList<CallerCode> held;
    };
    const auto nothing = [] {};
    // The steps share one unit, so each list of held callers builds on the step before. A removal
    // answers with 0 when the repeater is empty, with 1 when the caller is not held, and with no
    // payload when it worked. A registration answers with the caller code, or with no payload when
    // the repeater is full, and then leaves the list alone.
    const Step steps[] = {
        {"remove from an empty repeater", nothing, removeCaller, QByteArray(1, 0), {}},
        {"register one", nothing, registerCaller, QByteArray::fromHex("A1 B2 C3"), {0xA1B2C3}},
        {"register another", nothing, registerCaller, QByteArray::fromHex("A1 B2 C4"), {0xA1B2C3, 0xA1B2C4}},
        {"remove a caller not held", [&] { unit.setNextCaller(0x777777); }, removeCaller, QByteArray(1, 1),
         {0xA1B2C3, 0xA1B2C4}},
        {"remove the first by its code", [&] { unit.setNextCaller(0xA1B2C3); }, removeCaller, {}, {0xA1B2C4}},
        {"remove the one taken last", nothing, removeCaller, {}, {}},
        {"register into a full repeater", [&] { unit.loadRepeater(full); }, registerCaller, {}, full},
    };
    for (const auto &step : steps) {
        step.before();
        EXPECT_EQ(handle(step.request).bytes.toHex(' '), frame::reply(step.request.request.command, step.reply).toHex(' '))
            << step.what;
        EXPECT_EQ(unit.state().repeater, step.held) << step.what;
    }
    // One caller above the capacity is refused as a whole.
    EXPECT_THROW(unit.loadRepeater(full + QList<CallerCode>{1}), std::invalid_argument);
}

TEST_F(HostUnitTest, SilentHostNeitherAnswersNorActs)
{
    // The 1 limits the fault to a single request, which is why the same write succeeds further
    // down.
    unit.setFault(Fault::Silent, 1);
    const Answer answer = handle(kWritePager3);
    EXPECT_TRUE(answer.writes.empty());
    EXPECT_EQ(unit.hostMemory(), erasedHostMemory());
    // The next request is heard again.
    EXPECT_FALSE(handle(kWritePager3).writes.empty());
    EXPECT_NE(unit.hostMemory(), erasedHostMemory());
}

TEST_F(HostUnitTest, MemoryFullRefusesBindingsAtOnce)
{
    unit.setFault(Fault::MemoryFull);
    const Job bind = unit.hear(kBindTable5);
    // There is nothing to bind, so no key is awaited, and the reply lacks the three bytes of
    // caller code that a successful binding carries.
    EXPECT_FALSE(bind.waitsForKey);
    EXPECT_EQ(unit.carryOut(bind).bytes, frame::reply(3));
    EXPECT_EQ(unit.hostMemory(), erasedHostMemory());
}

ParsedRequest bindTable(int table)
{
    // Same layout as kBindTable5 for a table of choice: table 300 goes out as 01 2C. Each binding
    // names pager 1 only.
    return requestOf(3, QByteArray::fromHex("00") + char(table >> 8) + char(table & 0xFF) + QByteArray::fromHex("01 FF FF"));
}

// The tables of the records in use, in memory order.
QList<int> boundTables(const QByteArray &memory)
{
    QList<int> tables;
    // The count cell is read as unsigned, since a plain char may turn counts above 127 negative.
    // The capacity bounds the loop as well, because the cell can hold a larger number than there
    // are records.
    for (int record = 0; record < std::uint8_t(memory.at(host::kTableCount)) && record < host::kTableCapacity; ++record)
        tables.append(tablerec::tableNumber(std::uint8_t(memory.at(host::tableRecord(record) + tablerec::kTableHigh)),
                                            std::uint8_t(memory.at(host::tableRecord(record) + tablerec::kTableLow))));
    return tables;
}

// A walk of bindings through a host told which callers nobody presses:
// the binding's order among those that wait for a press, or a table's
// next bindings.
TEST_F(HostUnitTest, BindingsLeftUnpressedWaitInVainAndBindNothing)
{
    // Binding 2 goes by order, while table 7 is listed twice and so costs its next two bindings.
    // Only bindings that wait for a key are counted: the refused table 0 and the repeater
    // registration leave the next binding of table 5 as number 2.
    unit.leaveUnpressed({.bindings = {2}, .tables = {7, 7}});
    const struct {
        const char *what;
        ParsedRequest request;
        bool replies;
    } steps[] = {
        {"binding 1, table 5: pressed", bindTable(5), true},
        {"table 0 is refused at once and not counted", bindTable(0), true},
        {"a repeater registration is no binding", requestOf(3), true},
        {"binding 2, table 5: unpressed by its order", bindTable(5), false},
        {"binding 3, table 7: unpressed by its table", bindTable(7), false},
        {"binding 4, table 7: listed twice", bindTable(7), false},
        {"binding 5, table 7: pressed at last", bindTable(7), true},
        {"binding 6, table 6", bindTable(6), true},
    };
    for (const auto &step : steps) {
        const Job job = unit.hear(step.request);
        if (!step.replies) {
            EXPECT_TRUE(job.waitsForKey) << step.what;
            EXPECT_EQ(job.wait, milliseconds(320)) << step.what << ": the host waits as for a press";
        }
        const Answer answer = unit.carryOut(job);
        EXPECT_EQ(!answer.writes.empty(), step.replies) << step.what;
    }
    // Of table 5's two bindings only the pressed one left a record, and of table 7's three only
    // the last.
    EXPECT_EQ(boundTables(unit.hostMemory()), QList<int>({5, 7, 6}));

    // A new plan replaces the old one and restarts the count, so the first binding from here is
    // number 1 although others came before.
    unit.leaveUnpressed({.bindings = {1}});
    EXPECT_TRUE(handle(bindTable(8)).writes.empty()) << "the count starts again";
    EXPECT_FALSE(handle(bindTable(8)).writes.empty());
}

TEST_F(HostUnitTest, ATableCapacityFillsTheMemoryEarly)
{
    unit.setTableCapacity(2);
    EXPECT_EQ(handle(bindTable(5)).bytes, frame::reply(3, QByteArray::fromHex("A1 B2 C3")));
    EXPECT_EQ(handle(bindTable(6)).bytes, frame::reply(3, QByteArray::fromHex("A1 B2 C4")));
    // Two records are in use and the capacity is 2, so this is refused in hear() already, without
    // waiting for a key.
    const Job third = unit.hear(bindTable(7));
    EXPECT_FALSE(third.waitsForKey) << "full is answered at once";
    EXPECT_EQ(unit.carryOut(third).bytes, frame::reply(3));
    // Deleting a table makes room again.
    EXPECT_EQ(handle(requestOf(7, QByteArray::fromHex("00 05"))).bytes, frame::reply(7));
    // The code is C5, right after C4: the refused binding used up no caller code.
    EXPECT_EQ(handle(bindTable(7)).bytes, frame::reply(3, QByteArray::fromHex("A1 B2 C5")));
    // The freed place is closed up, and the new record goes to the end.
    EXPECT_EQ(boundTables(unit.hostMemory()), QList<int>({6, 7}));
    // A capacity below the records in use is full at once.
    unit.setTableCapacity(1);
    EXPECT_EQ(handle(bindTable(8)).bytes, frame::reply(3));
    unit.setTableCapacity(0);
    EXPECT_EQ(handle(bindTable(8)).bytes, frame::reply(3));
    // The limit can only be set between 0 and the real capacity; it does not make the memory
    // larger.
    EXPECT_THROW(unit.setTableCapacity(host::kTableCapacity + 1), std::invalid_argument);
    EXPECT_THROW(unit.setTableCapacity(-1), std::invalid_argument);
}

TEST_F(HostUnitTest, ReplyFaultsStillCarryTheRequestOut)
{
    unit.setFault(Fault::BadChecksum);
    const Answer answer = handle(kWritePager3);
    // The size is that of a normal reply without payload, and only the content differs. The pager
    // record below shows that the fault touches the reply, not the work.
    EXPECT_EQ(answer.bytes.size(), 6);
    EXPECT_NE(answer.bytes, frame::reply(1));
    EXPECT_EQ(std::uint8_t(unit.hostMemory().at(host::pagerRecord(3))), 0x62);
}

TEST_F(HostUnitTest, IgnoredRequestPutsNothingOnTheLine)
{
    // Command 13 asks for a memory block by number. The host's 2048 bytes make sixteen blocks of
    // 128, numbered 0 to 15, so block 16 does not exist and gets no reply at all.
    EXPECT_TRUE(handle(requestOf(13, QByteArray(1, 16))).writes.empty());
}

TEST_F(HostUnitTest, PacingSpreadsTheReplyOverTheLine)
{
    unit.setPaced(true);
    const Answer answer = handle(requestOf(13, QByteArray(1, 0)));
    // One write for each byte: 128 of the block and 6 of the frame around it.
    EXPECT_EQ(answer.writes.size(), 134u);
    EXPECT_EQ(lineTime(answer.writes), kByteTimeAt9600 * 134);
}

TEST_F(HostUnitTest, VoiceUnitIsTheMessageUnitCell)
{
    unit.setVoiceUnit(true);
    // The setting has no store of its own but is a cell of host memory, 0 for voice and erased for
    // digital. Command 21 goes by that cell: it answers without payload for a voice unit and with
    // a 1 otherwise.
    EXPECT_EQ(unit.hostMemory().at(host::kMessageUnitType), 0);
    EXPECT_EQ(handle(requestOf(21, QByteArray(1, 1))).bytes, frame::reply(21));
    unit.setVoiceUnit(false);
    EXPECT_EQ(std::uint8_t(unit.hostMemory().at(host::kMessageUnitType)), kErased);
    EXPECT_EQ(handle(requestOf(21, QByteArray(1, 1))).bytes, frame::reply(21, QByteArray(1, 1)));
}

TEST_F(HostUnitTest, LoadsOnlyWholeImages)
{
    // One byte too few or too many is refused, and the memory keeps what it held before.
    EXPECT_THROW(unit.loadHostMemory(QByteArray(kHostSize - 1, 0)), std::invalid_argument);
    EXPECT_THROW(unit.loadReceiverMemory(Receiver::External, QByteArray(kReceiverSize + 1, 0)), std::invalid_argument);
    EXPECT_EQ(unit.hostMemory(), erasedHostMemory());
    const QByteArray image(kHostSize, '\x42');
    unit.loadHostMemory(image);
    EXPECT_EQ(handle(requestOf(13, QByteArray(1, 15))).bytes, frame::reply(13, image.sliced(15 * kBlockSize)));
}

// Erased memory reads as nothing set, by the rules of the memory map.
TEST(ErasedHost, ReadsAsNothingSet)
{
    const HostState state;
    EXPECT_EQ(state.host, QByteArray(kHostSize, char(kErased)));
    for (int pager = 1; pager <= host::kPagerCount; ++pager) {
        // A first byte of 0 or FF marks a pager record as unused.
        const auto kind = state.at(host::pagerRecord(pager));
        EXPECT_TRUE(kind == 0 || kind == 0xFF) << "pager " << pager;
    }
    // The count cell itself reads FF here; a count that cannot be true is taken as no tables.
    EXPECT_EQ(state.tableCount(), 0);
    EXPECT_NE(state.at(host::kTxFrequencySet), 1) << "transmitter at factory frequency";
    EXPECT_NE(state.at(host::kMessageUnitType), 0) << "digital message unit";
    EXPECT_GT(state.at(host::kPromptLanguage), 1);
    EXPECT_GT(state.at(host::kCallInitiator), 9);
    // Phrase numbers end at 15, so an erased cell falls outside them; the checks around this one
    // work the same way with their own limits.
    for (int key = 0; key < host::kKeyCount; ++key)
        EXPECT_GE(state.at(host::kKeyPhrases + key), 16);
    EXPECT_GE(state.at(host::kHandheldByTable), 4);
    EXPECT_GE(state.at(host::kHandheldByPager), 4);
    EXPECT_TRUE(state.repeater.isEmpty());
    EXPECT_TRUE(state.urgeDishes.isEmpty());
}

TEST(ErasedReceiver, ReadsAsNothingSet)
{
    const HostState state;
    for (const QByteArray &memory : state.receivers) {
        ASSERT_EQ(memory.size(), kReceiverSize);
        EXPECT_GE(std::uint8_t(memory.at(receiver::kFrequencyCode)), 8) << "factory frequency";
        // An erased cell could not be below 3, so the number cell is the single byte that the
        // count below finds not erased.
        EXPECT_LT(std::uint8_t(memory.at(receiver::kNumber)), 3) << "no receiver number";
        EXPECT_EQ(memory.count(char(kErased)), kReceiverSize - 1);
    }
}

} // namespace
} // namespace veluna::hostsim
