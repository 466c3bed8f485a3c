// A host image as the main window's commands: each plan built with the
// window's own payload builders and carried out by the host model gives
// the image back, apart from what no window list can send and the table
// callers, which wait for a key press.
#include "support/hostmemory.h"
#include "fixtures/memoryfixtures.h"
#include "support/qtprinters.h"

#include "hostsim/commands.h"
#include "hostsim/hoststate.h"
#include "core/series/restorecommands.h"
#include "line/frame.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace veluna::test {
namespace {

using namespace memmap;

// Copies fixture bytes into the fixed-size image the planner takes. The memory must not be longer
// than the image, since the copy runs to the end of the source.
MemoryImages::Image imageOf(const QByteArray &memory)
{
    // The braces clear the image first, so a shorter memory would leave zeros behind its last byte
    // and not stray values.
    MemoryImages::Image image{};
    std::copy(memory.begin(), memory.end(), image.begin());
    return image;
}

struct Carried {
    QByteArray memory;            // the model's memory afterwards
    QStringList notWritten;       // "group item" of the steps the host did not take
};

// Builds each step and has the host model, erased at first, answer it.
Carried carryOut(const RestorePlan &plan)
{
    hostsim::HostState device;
    Carried carried;
    for (const RestoreStep &step : plan.steps) {
        const BuiltRequest request = step.build();
        // Rules named by the built request take precedence over those of the step, so both the
        // command number sent and the judging of its reply follow the request.
        const CommandRules &rules = request.rules ? *request.rules : *step.rules;
        // A step that is refused or fails keeps this stage and never reaches the model; it then
        // counts as not written below.
        CommandResult result{.stage = CommandResult::Stage::NotSent};
        if (!request.refusal && !request.failed) {
            hostsim::Surroundings around;
            const auto reply = hostsim::respond(device, {rules.command, request.payload}, around).payload;
            // An absent reply and an empty one both end up as an empty payload here, so the lines
            // below ask reply itself which of the two it was.
            const QByteArray payload = reply.value_or(QByteArray());
            result.stage = reply ? CommandResult::Stage::Replied : CommandResult::Stage::NoReply;
            // The same judging as in the reply tables, with 0 for the first byte of an empty
            // payload, which has no byte to index.
            result.outcome = judgeReply(rules, reply.has_value(), int(payload.size()),
                                        payload.isEmpty() ? 0 : std::uint8_t(payload[0]));
        }
        if (verdictOf(result) != RestoreVerdict::Written)
            carried.notWritten.append(step.group + " " + (step.item.isEmpty() ? step.value : step.item));
    }
    // Taken after the last step: a step that was not written does not end the run, and the later
    // ones still change the model.
    carried.memory = device.host;
    return carried;
}

// Lists each group once, in the order of its first step, so comparing the result also checks the
// order in which the groups are written.
QStringList groupsOf(const RestorePlan &plan)
{
    QStringList groups;
    for (const RestoreStep &step : plan.steps)
        if (!groups.contains(step.group))
            groups.append(step.group);
    return groups;
}

TEST(RestoreCommands, TheWorkedPagerIsTheMainWindowsRequest)
{
    QByteArray memory = hostsim::erasedHostMemory();
    // Record 3 holds the digits 1 to 7 packed two to a byte; the request below carries them
    // unpacked, as the bytes 01 to 07.
    memory.replace(host::pagerRecord(3), 5, QByteArray::fromHex("6212345671"));
    const RestorePlan plan = hostRestorePlan(imageOf(memory));
    ASSERT_FALSE(plan.steps.empty());
    const RestoreStep &pager = plan.steps.front();
    EXPECT_EQ(pager.group, "传呼机");
    EXPECT_EQ(pager.item, "3");
    EXPECT_EQ(pager.rules->command, 1);
    // Compares the whole frame and not just the payload. 0D counts the 13 payload bytes, and the
    // bytes from 01 after AA up to the checksum add up to 0x34, whose complement is the closing
    // CB.
    EXPECT_EQ(frame::request(1, pager.build().payload), QByteArray::fromHex("5555AA01010D00030004010102030405060701CB"));
}

TEST(RestoreCommands, AFullHostComesBackButItsTableCallers)
{
    const QByteArray original = readMemoryFixture(kFullHost);
    const RestorePlan plan = hostRestorePlan(imageOf(original));
    EXPECT_EQ(groupsOf(plan), QStringList({"传呼机", "发射机频率", "信息机类型", "显示屏", "呼叫器语音提示",
                                           "手持呼叫器（餐桌号方式）", "手持呼叫器（传呼号方式）"}));
    EXPECT_EQ(plan.steps.size(), 46u);
    const Carried carried = carryOut(plan);
    EXPECT_TRUE(carried.notWritten.isEmpty()) << carried.notWritten.join(", ").toStdString();
    // Table callers are masked on both sides, because the plan has no steps for them and the
    // model's copy stays erased there.
    EXPECT_EQ(withoutTableCallers(carried.memory), withoutTableCallers(original));

    // The callers left out of the steps are listed here instead, all 228 of them. The size is
    // asserted before the entries are indexed.
    ASSERT_EQ(plan.keyPressNeeded.size(), 228u);
    EXPECT_EQ(plan.keyPressNeeded[0].table, 65535);
    EXPECT_EQ(plan.keyPressNeeded[0].record, "餐桌号 65535，特征码 0A FF 00，传呼号 无、71、142");
    EXPECT_EQ(plan.keyPressNeeded[1].table, 5);
}

// What the lists of the windows cannot choose stays behind, and says so.
TEST(RestoreCommands, EachFixtureComesBackAsFarAsTheWindowsCanSendIt)
{
    struct Case {
        QString fixture;
        // Full labels as carryOut writes them, group and item or value, in the order of the steps.
        QStringList notWritten;
    };
    const Case cases[] = {
        {kErasedHost, {}},
        {pagerImage(0), {}},
        {pagerImage(1), {}},
        {pagerImage(2), {}},
        {tableImage(228), {}},
        {voiceImage(0), {}},
        {voiceImage(1), {"手持呼叫器（传呼号方式） 3"}}, // the place without a text
        {voiceImage(2), {}},
        {voiceImage(3), {"手持呼叫器（餐桌号方式） 3"}},
        {voiceImage(4), {}},
        {voiceImage(5), {"手持呼叫器（传呼号方式） 3"}},
        {voiceImage(7), {"手持呼叫器（餐桌号方式） 3"}},
        {voiceImage(9), {"呼叫器语音提示 英文发音，呼叫发起人“9”，1键“呼叫”，2键“Callsfor”，3键无",
                         "手持呼叫器（传呼号方式） 3"}}, // the initiator without a word
        {voiceImage(10), {}},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.fixture.toStdString());
        const QByteArray original = readMemoryFixture(row.fixture);
        const Carried carried = carryOut(hostRestorePlan(imageOf(original)));
        EXPECT_EQ(carried.notWritten, row.notWritten);
        // Images are compared only when each step was written; a step left behind leaves its bytes
        // different from the fixture.
        if (row.notWritten.isEmpty()) {
            EXPECT_EQ(withoutTableCallers(carried.memory), withoutTableCallers(original));
        }
    }
}

TEST(RestoreCommands, WhatAnImageDoesNotHoldIsNotWritten)
{
    const RestorePlan erased = hostRestorePlan(imageOf(hostsim::erasedHostMemory()));
    EXPECT_EQ(groupsOf(erased), QStringList({"发射机频率", "信息机类型"})) << "a digital unit has no prompts";
    EXPECT_EQ(erased.steps[0].value, "清除设置（出厂默认频率）");
    // The clearing is a command with an empty payload, so its step must build to no bytes and
    // still be a step.
    EXPECT_EQ(erased.steps[0].build().payload, QByteArray()) << "the clearing";
    EXPECT_EQ(erased.steps[1].value, "数字机");
    EXPECT_TRUE(erased.keyPressNeeded.empty());
    // The full image holds 228 callers. A count of 229 yields no list at all, rather than the
    // first 228 entries.
    for (int count : {0, 229}) {
        EXPECT_TRUE(hostRestorePlan(imageOf(readMemoryFixture(tableImage(count)))).keyPressNeeded.empty()) << count;
    }
}

// Records no window writes: the builder refuses them, or the host does.
TEST(RestoreCommands, RecordsNoWindowWritesAreNotWritten)
{
    QByteArray memory = hostsim::erasedHostMemory();
    memory.replace(host::pagerRecord(1), 5, QByteArray::fromHex("62123456A1")); // digit 7 is A
    memory.replace(host::pagerRecord(2), 5, QByteArray::fromHex("5A12345671"));  // no such letter
    memory.replace(host::pagerRecord(4), 5, QByteArray::fromHex("6212345675"));  // tone 6
    // This byte and the next give the plan a display step, which the erased host does not have.
    memory[host::kDisplayMode] = char(0xFF);                                    // no such mode
    memory[host::kDisplayInterval] = 10;
    const RestorePlan plan = hostRestorePlan(imageOf(memory));
    // Three pagers, the transmitter frequency, the unit type and the display, in that order; the
    // indexes below rely on it.
    ASSERT_EQ(plan.steps.size(), 6u);
    for (std::size_t pager = 0; pager < 3; ++pager)
        EXPECT_TRUE(plan.steps[pager].build().refusal.has_value()) << "pager step " << pager;
    // The pagers are refused with a message, while the unknown display mode makes the builder
    // fail. carryOut treats both as not written.
    EXPECT_TRUE(plan.steps[5].build().failed) << "display step";
    EXPECT_EQ(carryOut(plan).notWritten, QStringList({"传呼机 1", "传呼机 2", "传呼机 4", "显示屏 显示方式代码255，间隔10秒"}));
}

TEST(RestoreCommands, NumbersAreTypedAsTheLocaleWritesThem)
{
    // A default-constructed QLocale is the current default, kept here so that it can be put back
    // for the tests that follow.
    const QLocale previous;
    // German writes a decimal comma, so a frequency typed into a payload builder must be written
    // and read by the same locale to survive.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QByteArray original = readMemoryFixture(kFullHost);
    const Carried carried = carryOut(hostRestorePlan(imageOf(original)));
    // Put back before the checks, so their outcome cannot leave the German default in place.
    QLocale::setDefault(previous);
    EXPECT_TRUE(carried.notWritten.isEmpty()) << carried.notWritten.join(", ").toStdString();
    EXPECT_EQ(carried.memory.mid(host::kTxFrequency, 4), original.mid(host::kTxFrequency, 4));
}

} // namespace
} // namespace veluna::test
