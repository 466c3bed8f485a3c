/*
 * Checks a device number and sends it as a single byte, for command 17 to set and command 18 to
 * delete. Both requests share one builder, so they refuse the same input with the same text; what
 * tells them apart is the rules they run under.
 */
#include "urgedishrequest.h"

#include "common/numbertext.h"

namespace veluna::urgedish {

namespace {

constexpr double kLowestDevice = 1;
constexpr double kHighestDevice = 9;
constexpr char kNumberText[] = QT_TRANSLATE_NOOP("veluna", "催菜器号码必须为1-9的数字！");

// Setting is confirmed by two bytes, deleting by an empty reply, so neither table can judge the
// other command.
constexpr ReplyCase kSetReplies[] = {
    {.length = 2, .outcome = successBox(QT_TRANSLATE_NOOP("veluna", "设置催菜器号码成功！"), Focus::Home)},
    {.outcome = plainBox(kErrorTitle, kWrongLengthText, Focus::Stay)},
};

constexpr ReplyCase kDeleteReplies[] = {
    {.length = 0, .outcome = successBox(QT_TRANSLATE_NOOP("veluna", "删除催菜器号码成功！"), Focus::Home)},
    {.outcome = plainBox(kErrorTitle, kWrongLengthText, Focus::Stay)},
};

// One byte: the device number, 1 to 9, taken to the nearest whole number.
BuiltRequest deviceRequest(const QString &number)
{
    const auto device = numberWithin(number, kLowestDevice, kHighestDevice);
    if (!device)
        return refused(0, kNumberText);
    // The byte holds the number itself, not its digit as text: 7 goes out as 07, not 37 in
    // hexadecimal.
    return sending(QByteArray(1, char(byteFromNumber(*device))));
}

} // namespace

BuiltRequest setRequest(const QString &number)
{
    return deviceRequest(number);
}

BuiltRequest deleteRequest(const QString &number)
{
    return deviceRequest(number);
}

const CommandRules kSet{
    .command = 17,
    .tries = 1,
    .waitsecs = 3,
    .timeout = errorBox(kTimeoutText, Focus::Home),
    .replies = kSetReplies,
    .failure = errorBox(QT_TRANSLATE_NOOP("veluna", "设置催菜器器号码失败!"), Focus::Home),
};

const CommandRules kDelete{
    .command = 18,
    .tries = 2,
    .waitsecs = 1,
    .timeout = errorBox(kTimeoutText, Focus::Home),
    .replies = kDeleteReplies,
    .failure = errorBox(QT_TRANSLATE_NOOP("veluna", "删除催菜器器号码失败!"), Focus::Home),
};

} // namespace veluna::urgedish
