/*
 * Both builders return an empty payload and have nothing to check, so the two commands differ only
 * in their rules: the command code and the way a reply is judged.
 */
#include "repeaterrequest.h"

namespace veluna::repeater {

namespace {

constexpr int kCallerCodeLength = 3;

// An empty reply is an error here, and success is a reply of three bytes, whatever they hold.
constexpr ReplyCase kWriteReplies[] = {
    {.length = kCallerCodeLength, .outcome = successBox(QT_TRANSLATE_NOOP("veluna", "设置转发器成功！"), Focus::Home)},
    {.length = 0, .outcome = errorBox(QT_TRANSLATE_NOOP("veluna", "转发器记忆区已经存满，无法写入！"), Focus::Home)},
    {.outcome = plainBox(kErrorTitle, kWrongLengthFullWidthText, Focus::Stay)},
};

// A one-byte reply is told apart by its value: 1 and 0 have their own rows, while a 2 fits neither
// and falls to the last row.
constexpr ReplyCase kDeleteReplies[] = {
    {.length = 0, .outcome = successBox(QT_TRANSLATE_NOOP("veluna", "删除转发器内容成功！"), Focus::Home)},
    {.length = 1,
     .firstByte = 1,
     .outcome = errorBox(QT_TRANSLATE_NOOP("veluna", "转发器中无此呼叫器！"), Focus::Home)},
    {.length = 1, .firstByte = 0, .outcome = errorBox(QT_TRANSLATE_NOOP("veluna", "转发器内容为空！"), Focus::Home)},
    {.outcome = plainBox(kErrorTitle, kWrongLengthText, Focus::Home)},
};

} // namespace

BuiltRequest writeRequest()
{
    return sending({});
}

BuiltRequest deleteRequest()
{
    return sending({});
}

// There is a single try, so the key press the host waits for has to come within this one wait.
const CommandRules kWrite{
    .command = 3,
    .tries = 1,
    .waitsecs = 3,
    .timeout = errorBox(kTimeoutFullWidthText, Focus::Home),
    .replies = kWriteReplies,
    .failure = errorBox(QT_TRANSLATE_NOOP("veluna", "设置转发器内容失败！"), Focus::Home),
};

const CommandRules kDelete{
    .command = 7,
    .tries = 1,
    .waitsecs = 3,
    .timeout = errorBox(kTimeoutText, Focus::Home),
    .replies = kDeleteReplies,
    .failure = errorBox(QT_TRANSLATE_NOOP("veluna", "删除转发器内容失败!"), Focus::Home),
};

} // namespace veluna::repeater
