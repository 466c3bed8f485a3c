// Every command's table of replies, judged without a window: what a reply
// of each length and first byte, or none, tells the operator.
#include "core/commands/pagerrequest.h"
#include "core/commands/receiverrequest.h"
#include "core/commands/repeaterrequest.h"
#include "core/commands/settingrequest.h"
#include "core/commands/tablecallerrequest.h"
#include "core/commands/urgedishrequest.h"
#include "core/commands/handheldrequest.h"
#include "core/commands/voicepromptrequest.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace veluna {
namespace {

// What the judging sees of a reply: the payload's length and its first byte, not the rest of the
// bytes.
struct Reply {
    int length;
    // Left at 0 in the rows that give a length alone, so Reply{1} is a one-byte reply holding 0.
    std::uint8_t firstByte = 0;
};

// One row: a command's rules, the reply they are given and the four parts of the outcome expected.
// The rules are held by reference, so they must outlive the rows and the copies gtest makes of
// them.
struct JudgedCase {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // characters gtest accepts there, which excludes blanks and dashes.
    const char *name;
    const CommandRules &rules;
    std::optional<Reply> reply; // none: no valid reply in time
    OutcomeBox box;
    const char *title;
    const char *text;
    Focus focus;
};

class ReplyTables : public ::testing::TestWithParam<JudgedCase> {};

TEST_P(ReplyTables, TellWhatTheReplyMeans)
{
    const JudgedCase &c = GetParam();
    // A missing reply passes 0 for both length and first byte, exactly as an empty reply does. The
    // has_value() argument alone separates the two: for pager::kWrite an empty reply is the
    // success and a missing one the timeout.
    const Outcome &outcome =
        judgeReply(c.rules, c.reply.has_value(), c.reply ? c.reply->length : 0, c.reply ? c.reply->firstByte : 0);
    EXPECT_EQ(outcome.box, c.box);
    // Compares the characters and not the pointers. An empty string and a null pointer count as
    // different here, so the row without a box still needs "" for its title and text.
    EXPECT_STREQ(outcome.title, c.title);
    EXPECT_STREQ(outcome.text, c.text);
    // The focus is part of the contract: Home and Stay differ between outcomes of one command, as
    // with pager::kWrite, where a wrong length stays and a timeout goes home.
    EXPECT_EQ(outcome.focus, c.focus);
}

// Short names that keep a row of the table readable; they serve the table below and add no values
// of their own.
constexpr auto Error = OutcomeBox::Error;
constexpr auto Plain = OutcomeBox::Plain;
constexpr auto None = OutcomeBox::None;
constexpr auto Home = Focus::Home;
constexpr auto Stay = Focus::Stay;

// Success is not the same length for each command. Most rows expect 0, but tablecaller::kBind and
// repeater::kWrite succeed with 3 and treat 0 as full memory, while urgedish::kSet succeeds with 2
// and treats 0 as a wrong length. The delete commands of pagers, tables and repeaters read the
// first byte of a one-byte reply: for the repeater, 1 means the caller is not held and 0 that it
// is empty. Texts are compared exactly, so the differing endings "!!" and "！" must stay as they
// are, command by command.
const JudgedCase kCases[] = {
    {"PagerWriteOk", pager::kWrite, Reply{0}, Plain, "OK", "设置传呼号成功！", Home},
    {"PagerWriteLength", pager::kWrite, Reply{1}, Plain, "错误", "返回数据长度错误", Stay},
    {"PagerWriteTimeout", pager::kWrite, std::nullopt, Error, "错误", "超时没有返回数据!!", Home},
    {"PagerDeleteOk", pager::kDelete, Reply{0}, Plain, "OK", "删除传呼号成功！", Home},
    {"PagerDeleteUnknown", pager::kDelete, Reply{1, 1}, Plain, "注意", "无此传呼号！", Home},
    {"PagerDeleteOtherByte", pager::kDelete, Reply{1, 0}, Plain, "错误", "返回数据错误", Home},
    {"PagerDeleteLength", pager::kDelete, Reply{2}, Plain, "错误", "返回数据长度错误", Home},
    {"PagerDeleteTimeout", pager::kDelete, std::nullopt, Error, "错误",
     "删除传呼号失败，请检查与通讯端口的连接情况！", Home},
    {"TableBindOk", tablecaller::kBind, Reply{3}, Plain, "OK", "设置餐桌号成功！", Home},
    {"TableBindFull", tablecaller::kBind, Reply{0}, Error, "错误", "接收器记忆区已经存满，无法写入！", Home},
    {"TableBindLength", tablecaller::kBind, Reply{1}, Plain, "错误", "返回数据长度错误", Stay},
    {"TableBindTimeout", tablecaller::kBind, std::nullopt, Error, "错误", "超时没有返回数据!!", Home},
    {"TableDeleteOk", tablecaller::kDelete, Reply{0}, Plain, "OK", "删除餐桌号码成功！", Home},
    {"TableDeleteNoCaller", tablecaller::kDelete, Reply{1, 1}, Error, "错误",
     "没有与餐桌号对应的呼叫器或接收器与主机连接不正常！！", Home},
    {"TableDeleteUnknown", tablecaller::kDelete, Reply{1, 2}, Error, "注意", "不存在此餐桌号码！！", Home},
    {"TableDeleteOtherByte", tablecaller::kDelete, Reply{1, 9}, None, "", "", Home},
    {"TableDeleteLength", tablecaller::kDelete, Reply{2}, Plain, "错误", "返回数据长度错误", Home},
    {"TableDeleteTimeout", tablecaller::kDelete, std::nullopt, Error, "错误", "超时没有返回数据!!", Home},
    {"FrequencyOk", receiver::kFrequency, Reply{0}, Plain, "OK", "接收器频率写入成功！", Stay},
    {"FrequencyLength", receiver::kFrequency, Reply{1}, Plain, "错误", "返回数据长度错误", Stay},
    {"FrequencyTimeout", receiver::kFrequency, std::nullopt, Error, "错误", "超时没有返回数据!!", Stay},
    {"ReceiverNumberOk", receiver::kNumber, Reply{0}, Plain, "OK", "设置接收器号码成功！", Home},
    {"ReceiverNumberLength", receiver::kNumber, Reply{1}, Plain, "错误", "返回数据长度错误", Stay},
    {"ReceiverNumberTimeout", receiver::kNumber, std::nullopt, Error, "错误", "超时没有返回数据!!", Home},
    {"ReceiverInitOk", receiver::kReceiverInit, Reply{0}, Plain, "OK", "初始化接收器成功！", Stay},
    {"ReceiverInitLength", receiver::kReceiverInit, Reply{2}, Plain, "错误", "返回数据长度错误", Stay},
    {"ReceiverInitTimeout", receiver::kReceiverInit, std::nullopt, Error, "错误", "超时没有返回数据!!", Stay},
    {"HostInitOk", receiver::kHostInit, Reply{0}, Plain, "OK", "初始化主机成功！", Stay},
    {"HostInitLength", receiver::kHostInit, Reply{1}, Plain, "错误", "返回数据长度错误！", Stay},
    {"HostInitTimeout", receiver::kHostInit, std::nullopt, Error, "错误", "超时没有返回数据！", Stay},
    {"TransmitterOk", setting::kTransmitter, Reply{0}, Plain, "OK", "发射机频率写入成功！", Home},
    {"TransmitterLength", setting::kTransmitter, Reply{1}, Plain, "错误", "返回数据长度错误", Stay},
    {"TransmitterTimeout", setting::kTransmitter, std::nullopt, Error, "错误", "超时没有返回数据!!", Home},
    {"ClearingOk", setting::kTransmitterClear, Reply{0}, Plain, "OK", "发射机设置清除成功！", Home},
    {"ClearingLength", setting::kTransmitterClear, Reply{3}, Plain, "错误", "返回数据长度错误", Stay},
    {"ClearingTimeout", setting::kTransmitterClear, std::nullopt, Error, "错误", "超时没有返回数据!!", Home},
    {"DigitalUnitOk", setting::kDigitalUnit, Reply{0}, Plain, "OK", "信息机类型设为数字机！", Stay},
    {"VoiceUnitOk", setting::kVoiceUnit, Reply{0}, Plain, "OK", "信息机类型设为语音机！", Stay},
    {"UnitTypeLength", setting::kVoiceUnit, Reply{1}, Plain, "错误", "返回数据长度错误", Stay},
    {"UnitTypeTimeout", setting::kDigitalUnit, std::nullopt, Error, "错误", "超时没有返回数据!!", Stay},
    {"DisplayOk", setting::kDisplay, Reply{0}, Plain, "OK", "显示屏设置成功！", Stay},
    {"DisplayLengthIsAnError", setting::kDisplay, Reply{1}, Error, "错误", "返回数据长度错误", Stay},
    {"DisplayTimeout", setting::kDisplay, std::nullopt, Error, "错误", "超时没有返回数据!!", Stay},
    {"RepeaterWriteOk", repeater::kWrite, Reply{3}, Plain, "OK", "设置转发器成功！", Home},
    {"RepeaterWriteFull", repeater::kWrite, Reply{0}, Error, "错误", "转发器记忆区已经存满，无法写入！", Home},
    {"RepeaterWriteLength", repeater::kWrite, Reply{1}, Plain, "错误", "返回数据长度错误！", Stay},
    {"RepeaterWriteTimeout", repeater::kWrite, std::nullopt, Error, "错误", "超时没有返回数据！", Home},
    {"RepeaterDeleteOk", repeater::kDelete, Reply{0}, Plain, "OK", "删除转发器内容成功！", Home},
    {"RepeaterDeleteNotHeld", repeater::kDelete, Reply{1, 1}, Error, "错误", "转发器中无此呼叫器！", Home},
    {"RepeaterDeleteEmpty", repeater::kDelete, Reply{1, 0}, Error, "错误", "转发器内容为空！", Home},
    {"RepeaterDeleteOtherByte", repeater::kDelete, Reply{1, 2}, Plain, "错误", "返回数据长度错误", Home},
    {"RepeaterDeleteLength", repeater::kDelete, Reply{2}, Plain, "错误", "返回数据长度错误", Home},
    {"RepeaterDeleteTimeout", repeater::kDelete, std::nullopt, Error, "错误", "超时没有返回数据!!", Home},
    {"UrgeDishSetOk", urgedish::kSet, Reply{2}, Plain, "OK", "设置催菜器号码成功！", Home},
    {"UrgeDishSetLength", urgedish::kSet, Reply{0}, Plain, "错误", "返回数据长度错误", Stay},
    {"UrgeDishSetTimeout", urgedish::kSet, std::nullopt, Error, "错误", "超时没有返回数据!!", Home},
    {"UrgeDishDeleteOk", urgedish::kDelete, Reply{0}, Plain, "OK", "删除催菜器号码成功！", Home},
    {"UrgeDishDeleteLength", urgedish::kDelete, Reply{2}, Plain, "错误", "返回数据长度错误", Stay},
    {"UrgeDishDeleteTimeout", urgedish::kDelete, std::nullopt, Error, "错误", "超时没有返回数据!!", Home},
    {"VoicePromptsOk", voiceprompt::kPrompts, Reply{0}, Plain, "OK", "语音信息机中关于呼叫器的设置成功！", Stay},
    {"VoicePromptsDigitalUnit", voiceprompt::kPrompts, Reply{1, 1}, Plain, "ERR", "当前信息机类型为数字机，设置失败！", Stay},
    {"VoicePromptsTimeout", voiceprompt::kPrompts, std::nullopt, Error, "错误", "超时没有返回数据!!", Stay},
    {"HandheldByTableOk", handheld::kByTable, Reply{0}, Plain, "OK", "设置成功！", Stay},
    {"HandheldByPagerDigitalUnit", handheld::kByPager, Reply{2}, Plain, "ERR", "当前信息机类型为数字机，设置失败！", Stay},
    {"HandheldTimeout", handheld::kByTable, std::nullopt, Error, "错误", "超时没有返回数据!!", Stay},
};

// gtest copies the rows and calls the lambda once for each to name its test, giving for example
// Commands/ReplyTables.TellWhatTheReplyMeans/PagerWriteOk. A failure or a filter can then point at
// one row by name instead of by index, and rows can be inserted without renaming the others.
INSTANTIATE_TEST_SUITE_P(Commands, ReplyTables, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace veluna
