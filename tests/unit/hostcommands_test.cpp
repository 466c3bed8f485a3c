// Each command of the index against the host model: the reply payload it
// earns and the whole state afterwards (anything not listed as changed
// must be as before).
#include "hostsim/commands.h"
#include "support/hexbytes.h"

#include "common/memorymap.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace veluna::hostsim {
namespace {

using namespace memmap;
using Change = std::function<void(HostState &)>;

using test::hex;

// Replaces as many bytes as it writes, so the image keeps its size as long as the patch ends
// inside it. The bytes are hex text, and one call may run over several neighbouring records, as
// the 16-byte patches of DeleteTableClosesTheGap do.
void patchHost(HostState &state, int position, const char *bytes)
{
    const QByteArray data = hex(bytes);
    state.host.replace(position, data.size(), data);
}

// The position counts from the start of the receiver's whole memory, not from a block. The value
// comes in as an int and is cut to one byte, so constants such as kErased can be passed as they
// are.
void patchReceiver(HostState &state, Receiver which, int position, int value)
{
    state.receiver(which)[position] = char(value);
}

// Table-caller records {caller code, table, pagers}, and the count.
void tableRecords(HostState &state, std::initializer_list<const char *> records)
{
    // Records fill the slots from 0 upwards in list order. Slots past the end of the list are left
    // as they were, so a shorter list does not erase older records.
    int index = 0;
    for (const char *record : records)
        patchHost(state, host::tableRecord(index++), record);
    // After the loop the index equals the number of records written: two records use slots 0 and 1
    // and leave a count of 2. The count must match the records, because the final comparison
    // covers both.
    state.put(host::kTableCount, std::uint8_t(index));
}

// Serves as a setup for the prompt and handheld commands, which are refused on a fresh state, and
// also as the expected change of VoiceUnitType.
void voiceUnit(HostState &state)
{
    state.put(host::kMessageUnitType, 0);
}

// As a setup it leaves the state fresh; as a change it demands that the command alters nothing,
// which is how the refused cases use it.
const Change kNothing = [](HostState &) {};
// No reply at all is not the same as a reply without bytes. Block numbers out of range earn
// kNoReply, while a command that is done, or a bind that finds no room, earns kEmpty.
const std::optional<QByteArray> kNoReply = std::nullopt;
const QByteArray kEmpty;
// The bytes 12 34 56 come back as the reply when this caller is registered, and open its table
// record. An urge dish keeps only the last two, 34 56.
constexpr CallerCode kCaller = 0x123456;

// One row of the table below. The expected state is not written out in full: the change is applied
// to a copy of the prepared state, so a row names just the bytes its command should touch.
struct Case {
    const char *name;
    Change setup;
    std::uint8_t command;
    QByteArray payload;
    std::optional<QByteArray> reply;
    Change change;          // applied to the state before, gives the state after
    // What waitsForKey() must say before the command runs. It is true where a caller has to press
    // a key, even if the answer is then negative as in RepeaterDoesNotHoldCaller, and false when
    // the request is refused or the memory is full.
    bool waitsForKey = false;
    // Makes the host report full memory although the table and the repeater still have room. The
    // outcome must equal that of a really full memory: an empty reply, no wait and no change.
    bool memoryFull = false;
};

// GoogleTest finds this function by its argument type and prints the case name; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const Case &c, std::ostream *out)
{
    *out << c.name;
}

// The pattern repeats every 251 bytes rather than every 256, so a read that is off by 256 shows:
// position 0 holds 0, position 256 holds 5. Erased memory would look alike in every block and hide
// a wrong offset.
HostState hostFilledWithPattern()
{
    HostState state;
    for (int i = 0; i < kHostSize; ++i)
        state.host[i] = char(i % 251);
    return state;
}

// The payload length is part of the choice of command: 3 with six bytes binds a table caller, 3
// with none registers at the repeater, and 7 likewise deletes a table with two bytes or a repeater
// entry with none. A name becomes part of the test's name, so it must be unique and made of
// letters, digits and underscores.
const Case kCases[] = {
    // --- pagers
    {"WritePagerOfTheWorkedExample", kNothing, 1, hex("00 03 00 04 01 01 02 03 04 05 06 07 01"), kEmpty,
     [](HostState &s) { patchHost(s, host::pagerRecord(3), "62 12 34 56 71"); }},
    {"WritePager40ReversePolarity", kNothing, 1, hex("00 28 00 06 00 00 00 00 00 00 04 02 03"), kEmpty,
     [](HostState &s) { patchHost(s, host::pagerRecord(40), "45 00 00 04 23"); }},
    {"WritePagerOverwritesItsRecord", [](HostState &s) { patchHost(s, host::pagerRecord(1), "4D 99 99 99 90"); }, 1,
     hex("00 01 01 00 01 09 09 09 09 09 09 09 00"), kEmpty,
     [](HostState &s) { patchHost(s, host::pagerRecord(1), "69 99 99 99 90"); }},
    {"WritePager0Refused", kNothing, 1, hex("00 00 00 04 01 01 02 03 04 05 06 07 01"), kRefused, kNothing},
    {"WritePager41Refused", kNothing, 1, hex("00 29 00 04 01 01 02 03 04 05 06 07 01"), kRefused, kNothing},
    {"WritePagerHundredsFlagRefused", kNothing, 1, hex("01 03 00 04 01 01 02 03 04 05 06 07 01"), kRefused, kNothing},
    {"WritePagerType12Refused", kNothing, 1, hex("00 03 01 02 01 01 02 03 04 05 06 07 01"), kRefused, kNothing},
    {"WritePagerWithoutPolarityRefused", kNothing, 1, hex("00 03 00 04 FF 01 02 03 04 05 06 07 01"), kRefused, kNothing},
    {"WritePagerWithoutToneRefused", kNothing, 1, hex("00 03 00 04 01 01 02 03 04 05 06 07 FF"), kRefused, kNothing},
    {"WritePagerDigit10Refused", kNothing, 1, hex("00 03 00 04 01 01 02 03 0A 05 06 07 01"), kRefused, kNothing},
    {"DeletePager", [](HostState &s) { patchHost(s, host::pagerRecord(5), "62 12 34 56 71"); }, 4, hex("05"), kEmpty,
     [](HostState &s) { patchHost(s, host::pagerRecord(5), "FF FF FF FF FF"); }},
    {"DeletePagerNotHeld", kNothing, 4, hex("05"), hex("01"), kNothing},
    {"DeletePagerWithKindZeroNotHeld", [](HostState &s) { patchHost(s, host::pagerRecord(5), "00 12 34 56 71"); }, 4,
     hex("05"), hex("01"), kNothing},
    {"DeletePager41Refused", kNothing, 4, hex("29"), hex("01"), kNothing},

    // --- table callers
    {"BindTableCaller", kNothing, 3, hex("00 01 00 07 FF C7"), hex("12 34 56"),
     [](HostState &s) { tableRecords(s, {"12 34 56 01 00 07 FF C7"}); }, true},
    {"BindTableCallerAppends", [](HostState &s) { tableRecords(s, {"AA BB CC 00 05 01 02 03"}); }, 3,
     hex("00 FF FF FF FF FF"), hex("12 34 56"),
     [](HostState &s) { tableRecords(s, {"AA BB CC 00 05 01 02 03", "12 34 56 FF FF FF FF FF"}); }, true},
    {"BindTableCallerWhenFull", [](HostState &s) { s.put(host::kTableCount, host::kTableCapacity); }, 3,
     hex("00 00 05 01 FF FF"), kEmpty, kNothing},
    {"BindTableCallerMemoryFullFault", kNothing, 3, hex("00 00 05 01 FF FF"), kEmpty, kNothing, false, true},
    {"BindTable0Refused", kNothing, 3, hex("00 00 00 01 FF FF"), kRefused, kNothing},
    {"BindPager0Refused", kNothing, 3, hex("00 00 05 00 FF FF"), kRefused, kNothing},
    {"BindPager200Refused", kNothing, 3, hex("00 00 05 FF FF C8"), kRefused, kNothing},
    {"BindFirstByteNotZeroRefused", kNothing, 3, hex("01 00 05 01 FF FF"), kRefused, kNothing},
    {"DeleteTableClosesTheGap",
     [](HostState &s) {
         // Table 5 stands in the first and third records, so one delete has to take out two
         // records that are not neighbours. The table number is the fourth and fifth byte, after
         // the three of the caller code.
         tableRecords(s, {"01 01 01 00 05 01 FF FF", "02 02 02 00 07 02 FF FF", "03 03 03 00 05 03 FF FF",
                          "04 04 04 00 09 04 FF FF"});
     },
     7, hex("00 05"), kEmpty,
     [](HostState &s) {
         tableRecords(s, {"01 01 01 00 05 01 FF FF", "02 02 02 00 07 02 FF FF", "03 03 03 00 05 03 FF FF",
                          "04 04 04 00 09 04 FF FF"});
         // The survivors move up in their old order: the record of table 7 goes from slot 1 to
         // slot 0, that of table 9 from slot 3 to slot 1.
         patchHost(s, host::tableRecord(0), "02 02 02 00 07 02 FF FF 04 04 04 00 09 04 FF FF");
         // The two slots freed at the end must be erased as well. Lowering the count alone would
         // leave old copies behind, and the comparison of the whole memory would fail.
         patchHost(s, host::tableRecord(2), "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF");
         s.put(host::kTableCount, 2);
     }},
    {"DeleteLastTable",
     [](HostState &s) { tableRecords(s, {"01 01 01 01 00 01 FF FF"}); }, 7, hex("01 00"), kEmpty,
     [](HostState &s) {
         // With no survivor to move up, the only slot is erased and the count is written as 0.
         patchHost(s, host::tableRecord(0), "FF FF FF FF FF FF FF FF");
         s.put(host::kTableCount, 0);
     }},
    {"DeleteUnknownTable", [](HostState &s) { tableRecords(s, {"01 01 01 00 05 01 FF FF"}); }, 7, hex("00 06"),
     hex("02"), kNothing},
    {"DeleteTableOfErasedMemory", kNothing, 7, hex("FF FF"), hex("02"), kNothing},

    // --- repeater
    {"RepeaterRegisters", kNothing, 3, kEmpty, hex("12 34 56"), [](HostState &s) { s.repeater = {kCaller}; }, true},
    {"RepeaterKeepsOneEntryPerCaller", [](HostState &s) { s.repeater = {kCaller}; }, 3, kEmpty, hex("12 34 56"),
     kNothing, true},
    {"RepeaterFull", [](HostState &s) { for (int i = 0; i < kRepeaterCapacity; ++i) s.repeater.append(CallerCode(i)); },
     3, kEmpty, kEmpty, kNothing},
    {"RepeaterMemoryFullFault", kNothing, 3, kEmpty, kEmpty, kNothing, false, true},
    {"RepeaterRemoves", [](HostState &s) { s.repeater = {1, kCaller, 2}; }, 7, kEmpty, kEmpty,
     [](HostState &s) { s.repeater = {1, 2}; }, true},
    {"RepeaterDoesNotHoldCaller", [](HostState &s) { s.repeater = {1}; }, 7, kEmpty, hex("01"), kNothing, true},
    {"RepeaterEmpty", kNothing, 7, kEmpty, hex("00"), kNothing},

    // --- receivers and initialisation
    {"InitialiseReceiverErasesTheInternalOne",
     [](HostState &s) {
         // Both receivers get a byte that is not erased, so the case can tell an erased internal
         // receiver from a command that erases both. The external 0x34 is absent from the change
         // and must survive.
         patchReceiver(s, Receiver::Internal, 0, 0x12);
         patchReceiver(s, Receiver::Internal, receiver::kNumber, 7);
         patchReceiver(s, Receiver::External, 0, 0x34);
     },
     8, kEmpty, kEmpty,
     [](HostState &s) {
         patchReceiver(s, Receiver::Internal, 0, kErased);
         // The number byte has an erased value of its own, the one a fresh receiver holds too, so
         // filling the whole receiver with kErased would not be enough.
         patchReceiver(s, Receiver::Internal, receiver::kNumber, kReceiverNumberErased);
     }},
    {"InitialiseHostErasesMemoryRepeaterAndUrgeDishes",
     [](HostState &s) {
         patchHost(s, 0, "62 12 34 56 71");
         s.put(host::kMessageUnitType, 0);
         s.repeater = {kCaller};
         s.urgeDishes[1] = hex("34 56");
         // This byte is not undone in the change below: initialising the host must leave the
         // receivers alone.
         patchReceiver(s, Receiver::Internal, 0, 0x12);
     },
     9, kEmpty, kEmpty,
     [](HostState &s) {
         // Replaces the whole image, which also takes back the pager record and the message unit
         // type set above. Repeater and urge dishes are held outside the image and need clearing
         // separately.
         s.host = erasedHostMemory();
         s.repeater.clear();
         s.urgeDishes.clear();
     }},
    {"ReceiverFrequency", kNothing, 10, hex("04"), kEmpty,
     [](HostState &s) { patchReceiver(s, Receiver::Internal, receiver::kFrequencyCode, 4); }},
    {"ReceiverFrequencyOfNumberedReceiver", kNothing, 10, hex("00 05"), kEmpty,
     [](HostState &s) { patchReceiver(s, Receiver::Internal, receiver::kFrequencyCode, 0); }},
    {"ReceiverFrequencyCode8Refused", kNothing, 10, hex("08"), kRefused, kNothing},
    {"ReceiverFrequencyOfReceiver0Refused", kNothing, 10, hex("03 00"), kRefused, kNothing},
    {"ReceiverFrequencyOfReceiver81Refused", kNothing, 10, hex("03 51"), kRefused, kNothing},
    {"ReceiverNumber1", kNothing, 2, hex("01"), kEmpty,
     [](HostState &s) { patchReceiver(s, Receiver::Internal, receiver::kNumber, 3); }},
    {"ReceiverNumber80", kNothing, 2, hex("50"), kEmpty,
     [](HostState &s) { patchReceiver(s, Receiver::Internal, receiver::kNumber, 82); }},
    {"ReceiverNumber0Refused", kNothing, 2, hex("00"), kRefused, kNothing},
    {"ReceiverNumber81Refused", kNothing, 2, hex("51"), kRefused, kNothing},

    // --- transmitter, message unit, display
    {"TransmitterFrequency", kNothing, 11, hex("41 A5 AA"), kEmpty,
     [](HostState &s) { patchHost(s, host::kTxFrequency, "41 A5 AA 01"); }},
    {"Transmitter100MHz", kNothing, 11, hex("0F 42 40"), kEmpty,
     [](HostState &s) { patchHost(s, host::kTxFrequency, "0F 42 40 01"); }},
    {"Transmitter500MHz", kNothing, 11, hex("4C 4B 40"), kEmpty,
     [](HostState &s) { patchHost(s, host::kTxFrequency, "4C 4B 40 01"); }},
    {"TransmitterBelow100MHzRefused", kNothing, 11, hex("0F 41 C3"), kRefused, kNothing},
    {"TransmitterAbove500MHzRefused", kNothing, 11, hex("4C 4B BD"), kRefused, kNothing},
    {"TransmitterOffTheRasterRefused", kNothing, 11, hex("41 A5 AB"), kRefused, kNothing},
    {"TransmitterCleared", [](HostState &s) { patchHost(s, host::kTxFrequency, "41 A5 AA 01"); }, 11, kEmpty, kEmpty,
     [](HostState &s) { s.put(host::kTxFrequencySet, kErased); }},
    {"DisplayFlashing", kNothing, 12, hex("00 0A"), kEmpty,
     [](HostState &s) { patchHost(s, host::kDisplayMode, "00 0A"); }},
    {"DisplayScrolling30s", kNothing, 12, hex("01 1E"), kEmpty,
     [](HostState &s) { patchHost(s, host::kDisplayMode, "01 1E"); }},
    {"DisplayMode2Refused", kNothing, 12, hex("02 05"), kRefused, kNothing},
    {"DisplayInterval1Refused", kNothing, 12, hex("00 01"), kRefused, kNothing},
    {"DisplayInterval31Refused", kNothing, 12, hex("00 1F"), kRefused, kNothing},
    {"VoiceUnitType", kNothing, 19, hex("00"), kEmpty, voiceUnit},
    {"DigitalUnitType", voiceUnit, 19, hex("FF"), kEmpty, [](HostState &s) { s.put(host::kMessageUnitType, 0xFF); }},
    {"UnitType1Refused", kNothing, 19, hex("01"), kRefused, kNothing},

    // --- voice prompts
    {"VoicePrompts", voiceUnit, 20, hex("00 01 03 04 07"), kEmpty,
     [](HostState &s) { patchHost(s, host::kPromptLanguage, "00 01 03 04 07"); }},
    {"VoicePromptsNotSet", voiceUnit, 20, hex("01 FF FF FF FF"), kEmpty,
     [](HostState &s) { patchHost(s, host::kPromptLanguage, "01 FF FF FF FF"); }},
    {"VoicePromptsOnDigitalUnitRefused", kNothing, 20, hex("00 01 03 04 07"), kRefused, kNothing},
    {"VoicePromptKeyPhrase16Refused", voiceUnit, 20, hex("00 01 03 10 07"), kRefused, kNothing},
    {"VoicePromptLanguage2Refused", voiceUnit, 20, hex("02 01 03 04 07"), kRefused, kNothing},
    {"HandheldByTable", voiceUnit, 21, hex("02"), kEmpty,
     [](HostState &s) { s.put(host::kHandheldByTable, 2); }},
    {"HandheldByPager", voiceUnit, 22, hex("01"), kEmpty,
     [](HostState &s) { s.put(host::kHandheldByPager, 1); }},
    {"HandheldOnDigitalUnitRefused", kNothing, 21, hex("00"), kRefused, kNothing},
    {"HandheldPlace4Refused", voiceUnit, 22, hex("04"), kRefused, kNothing},

    // --- urge-dish devices
    {"UrgeDishRegisters", kNothing, 17, hex("03"), hex("34 56"),
     [](HostState &s) { s.urgeDishes[3] = hex("34 56"); }, true},
    {"UrgeDish0Refused", kNothing, 17, hex("00"), kRefused, kNothing},
    {"UrgeDish10Refused", kNothing, 17, hex("0A"), kRefused, kNothing},
    {"UrgeDishDeleted", [](HostState &s) { s.urgeDishes[3] = hex("34 56"); }, 18, hex("03"), kEmpty,
     [](HostState &s) { s.urgeDishes.remove(3); }},
    {"UrgeDishDelete10Refused", kNothing, 18, hex("0A"), kRefused, kNothing},

    // --- memory reads
    {"ReadHostBlock0", [](HostState &s) { s = hostFilledWithPattern(); }, 13, hex("00"),
     hostFilledWithPattern().host.first(kBlockSize), kNothing},
    {"ReadHostBlock15", [](HostState &s) { s = hostFilledWithPattern(); }, 13, hex("0F"),
     hostFilledWithPattern().host.sliced(15 * kBlockSize), kNothing},
    {"ReadHostBlock16Ignored", kNothing, 13, hex("10"), kNoReply, kNothing},
    {"ReadInternalReceiverBlock1",
     [](HostState &s) { patchReceiver(s, Receiver::Internal, receiver::kFrequencyCode, 4); }, 14, hex("01"),
     [] {
         // Builds the expected block by hand instead of slicing it from a state. The receiver
         // constants count from the start of the receiver and block 1 begins at kBlockSize, hence
         // the subtraction.
         QByteArray block(kBlockSize, char(kErased));
         block[receiver::kFrequencyCode - kBlockSize] = 4;
         block[receiver::kNumber - kBlockSize] = char(kReceiverNumberErased);
         return block;
     }(),
     kNothing},
    {"ReadExternalReceiverBlock0", [](HostState &s) { patchReceiver(s, Receiver::External, 0, 0x77); }, 14,
     hex("00 01"), QByteArray(1, 0x77) + QByteArray(kBlockSize - 1, char(kErased)), kNothing},
    {"ReadReceiverBlock2Ignored", kNothing, 14, hex("02"), kNoReply, kNothing},
    {"ReadReceiverUnknownSelectorIgnored", kNothing, 14, hex("00 02"), kNoReply, kNothing},
};

class HostCommand : public ::testing::TestWithParam<Case> {};

// Runs one row: prepare the state, copy it, apply the expected change to the copy, let the host
// respond, then compare every part of the two states.
TEST_P(HostCommand, RepliesAndChangesOnlyWhatItShould)
{
    const Case &c = GetParam();
    HostState state;
    c.setup(state);
    // Must be copied after the setup and before respond(). Copied earlier it would lack the
    // prepared records; copied later it would already contain the command's own effect.
    HostState expected = state;
    c.change(expected);
    const frame::Request request{c.command, c.payload};
    Surroundings around;
    // The key is set for every row, also for those that should not wait, so a command that wrongly
    // registers a caller has a code to store and is caught.
    around.keys.setNext(kCaller);
    around.memoryFull = c.memoryFull;

    // Stops a row whose payload has a mistyped length. Otherwise it would get no reply for its
    // length, and a row expecting kNoReply would pass for the wrong reason.
    ASSERT_TRUE(isKnownRequest(c.command, int(c.payload.size())));
    // Asked before respond(), since the answer depends on the state that respond() changes: a bind
    // waits for a key while there is room in the table, but not when the table is full.
    EXPECT_EQ(waitsForKey(state, request, around), c.waitsForKey);
    const HostAnswer outcome = respond(state, request, around);

    // Turns the reply into text so that a mismatch prints readable hex. A missing reply becomes
    // words, which keeps it apart from an empty payload, shown as an empty string.
    const auto shown = [](const std::optional<QByteArray> &reply) {
        return reply ? reply->toHex(' ').toStdString() : std::string("no reply");
    };
    EXPECT_EQ(shown(outcome.payload), shown(c.reply)) << outcome.action.toStdString();
    // The parts are compared one by one and without stopping, so a failure says which memory
    // differs, and several can be reported in one run.
    EXPECT_EQ(state.host.toHex(' '), expected.host.toHex(' '));
    EXPECT_EQ(state.receivers[0].toHex(' '), expected.receivers[0].toHex(' '));
    EXPECT_EQ(state.receivers[1].toHex(' '), expected.receivers[1].toHex(' '));
    EXPECT_EQ(state.repeater, expected.repeater);
    EXPECT_EQ(state.urgeDishes, expected.urgeDishes);
}

INSTANTIATE_TEST_SUITE_P(Index, HostCommand, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Each pager type number stores the letter of its model and rate, as the
// host's letter list has them (B 数字新型 512 ... U 数字标准 1200).
TEST(HostPagerTypes, EachTypeStoresTheLetterOfItsModelAndRate)
{
    // Type numbers 0..11: 中文字符 1200, 数字新型 1200, 数字标准 1200, 中文字符 512,
    // 数字新型 512, 数字标准 512, 英文 1200, 英文 512, 中文字符 2400, 数字新型 2400,
    // 数字标准 2400, 英文 2400.
    const char letters[] = "KQUHBMEFCDIJ";
    for (int type = 0; type < 12; ++type) {
        for (int polarity = 0; polarity < 2; ++polarity) {
            // A fresh state for each of the 24 combinations, so a record left by the previous type
            // cannot make a write that did nothing look right.
            HostState state;
            Surroundings around;
            // Pager 1, the type as tens and units, the polarity, seven digits and the tone make 13
            // bytes, the one length command 1 accepts. Type 10 is sent as 01 00, not as 0A.
            const QByteArray payload = QByteArray::fromHex("00 01") + char(type / 10) + char(type % 10) +
                                       char(polarity) + QByteArray(7, 0) + char(0);
            ASSERT_EQ(respond(state, {1, payload}, around).payload, QByteArray()) << type;
            // Polarity 1 adds 32 to the letter, which makes it lower case. Type 4 stores B, 0x42,
            // with polarity 0 and 0x62 with polarity 1.
            EXPECT_EQ(state.at(host::pagerRecord(1)), letters[type] + 32 * polarity) << "type " << type;
        }
    }
}

// A pager write dropped is answered as done and keeps nothing; a write
// refused at once is not counted.
TEST(HostPagerWrites, TheWriteDroppedIsAnsweredButNotKept)
{
    HostState state;
    Surroundings around;
    // The 2 is a place in the order of counted writes, starting at 1, not a pager number. The
    // refused write below does not count, so the valid write to pager 2 is the second and is lost.
    // Were the refusal counted, pager 2 would be kept.
    around.droppedPagerWrites = {2};
    // The state and the surroundings are captured by reference and shared by all four calls, so
    // the count of writes goes on from one to the next.
    const auto write = [&](int pager, int polarity) {
        const QByteArray payload = QByteArray::fromHex("00") + char(pager) + QByteArray::fromHex("0000") + char(polarity)
                                   + QByteArray(7, 1) + char(0);
        return respond(state, {1, payload}, around).payload;
    };
    EXPECT_EQ(write(1, 0), QByteArray());
    EXPECT_EQ(write(2, 5), kRefused) << "polarity 5: refused, not counted";
    EXPECT_EQ(write(2, 0), QByteArray()) << "answered as done";
    EXPECT_EQ(write(3, 0), QByteArray());
    // The first byte of a record, where the type letter is stored, is enough to tell whether the
    // slot is in use.
    EXPECT_FALSE(memmap::pagerrec::isEmpty(state.at(host::pagerRecord(1))));
    EXPECT_TRUE(memmap::pagerrec::isEmpty(state.at(host::pagerRecord(2)))) << "the second write counted is lost";
    EXPECT_FALSE(memmap::pagerrec::isEmpty(state.at(host::pagerRecord(3))));
}

TEST(HostCommandIndex, KnowsExactlyTheLengthsOfEachCommand)
{
    struct Length {
        int command, length;
        bool known;
    };
    // Commands 3, 7, 10, 11 and 14 have two valid lengths each; the neighbouring lengths are
    // listed as false to pin the edges. Numbers such as 5, 16 and 255 belong to no command.
    const Length lengths[] = {
        {1, 13, true},  {1, 12, false}, {1, 14, false}, {2, 1, true},   {2, 0, false},  {3, 6, true},
        {3, 0, true},   {3, 1, false},  {4, 1, true},   {4, 2, false},  {5, 0, false},  {6, 1, false},
        {7, 2, true},   {7, 0, true},   {7, 1, false},  {8, 0, true},   {8, 1, false},  {9, 0, true},
        {9, 1, false},  {10, 1, true},  {10, 2, true},  {10, 3, false}, {11, 3, true},  {11, 0, true},
        {11, 1, false}, {12, 2, true},  {13, 1, true},  {13, 0, false}, {13, 2, false}, {14, 1, true},
        {14, 2, true},  {14, 0, false}, {15, 1, false}, {16, 1, false}, {17, 1, true},  {18, 1, true},
        {19, 1, true},  {20, 5, true},  {20, 4, false}, {21, 1, true},  {22, 1, true},  {23, 1, false},
        {0, 0, false},  {255, 0, false},
    };
    for (const auto &l : lengths)
        EXPECT_EQ(isKnownRequest(std::uint8_t(l.command), l.length), l.known)
            << "command " << l.command << " with " << l.length << " bytes";
}

TEST(HostCommandIndex, UnknownRequestGetsNoReplyAndChangesNothing)
{
    HostState state;
    Surroundings around;
    // Command 9 takes no payload. One extra byte makes the request unknown, and it must then be
    // passed over in silence rather than carried out or refused with a reply.
    const HostAnswer outcome = respond(state, {9, hex("00")}, around);
    EXPECT_FALSE(outcome.payload);
    EXPECT_EQ(state.host, erasedHostMemory());
}

} // namespace
} // namespace veluna::hostsim
