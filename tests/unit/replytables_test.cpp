// Every command's table of replies, judged without a window: what a reply
// of each length and first byte, or none, tells the operator.
#include "mainwin/pagerrequest.h"
#include "mainwin/tablecallerrequest.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace veluna {
namespace {

struct Reply {
    int length;
    std::uint8_t firstByte = 0;
};

struct JudgedCase {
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
    const Outcome &outcome =
        judgeReply(c.rules, c.reply.has_value(), c.reply ? c.reply->length : 0, c.reply ? c.reply->firstByte : 0);
    EXPECT_EQ(outcome.box, c.box);
    EXPECT_STREQ(outcome.title, c.title);
    EXPECT_STREQ(outcome.text, c.text);
    EXPECT_EQ(outcome.focus, c.focus);
}

constexpr auto Error = OutcomeBox::Error;
constexpr auto Plain = OutcomeBox::Plain;
constexpr auto None = OutcomeBox::None;
constexpr auto Home = Focus::Home;
constexpr auto Stay = Focus::Stay;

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
};

INSTANTIATE_TEST_SUITE_P(Commands, ReplyTables, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace veluna
