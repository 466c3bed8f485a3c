/*
 * Checks the operator's input for four device commands, builds their payloads, and holds the
 * outcomes each may end in. Input that cannot be used comes back as a refusal with its own text or
 * as a failed request, and neither carries a payload. The two initialisations take no input and
 * send an empty payload.
 */
#include "receiverrequest.h"

#include "common/numbertext.h"

namespace veluna::receiver {

namespace {

constexpr double kLowestReceiver = 1;
constexpr double kHighestReceiver = 80;

// Only an empty reply means success. The last row leaves length and first byte at kAny, so it
// catches every other reply; the three tables below are built the same way.
constexpr ReplyCase kFrequencyReplies[] = {
    {.length = 0, .outcome = successBox(QT_TRANSLATE_NOOP("veluna", "接收器频率写入成功！"))},
    {.outcome = plainBox(kErrorTitle, kWrongLengthText)},
};

constexpr ReplyCase kNumberReplies[] = {
    {.length = 0, .outcome = successBox(QT_TRANSLATE_NOOP("veluna", "设置接收器号码成功！"), Focus::Home)},
    {.outcome = plainBox(kErrorTitle, kWrongLengthText)},
};

constexpr ReplyCase kReceiverInitReplies[] = {
    {.length = 0, .outcome = successBox(QT_TRANSLATE_NOOP("veluna", "初始化接收器成功！"))},
    {.outcome = plainBox(kErrorTitle, kWrongLengthText)},
};

// The host initialisation words its timeout and length error its own way.
constexpr ReplyCase kHostInitReplies[] = {
    {.length = 0, .outcome = successBox(QT_TRANSLATE_NOOP("veluna", "初始化主机成功！"))},
    {.outcome = plainBox(kErrorTitle, kWrongLengthFullWidthText)},
};

constexpr char kHostInitTitle[] = QT_TRANSLATE_NOOP("veluna", "注意！！");
constexpr char kHostInitText[] = QT_TRANSLATE_NOOP("veluna",
                                                   "执行此操作将清除主机内存储的所有信息！！\r\n"
                                                   "   您确认执行请按确定，否则请取消！");

} // namespace

// An empty receiver text gives the one-byte form. Entry 3 alone sends the byte 3; entry 3 with
// receiver "12" sends 3, then 12.
BuiltRequest frequencyRequest(const FrequencyFields &fields)
{
    // This looks at the text, not the index, so typed text passes here with frequency -1 and fails
    // further down.
    if (fields.frequencyText.isEmpty())
        return refused(kNoField, QT_TRANSLATE_NOOP("veluna", "请选择接收器的频率！"));
    if (fields.receiverText.isEmpty()) {
        if (fields.frequency < 0)
            return failedRequest();
        return sending(QByteArray(1, char(fields.frequency)));
    }
    // A receiver number that is no number fails the command.
    const auto number = numberFromText(fields.receiverText);
    if (!number)
        return failedRequest();
    // The range is tested apart from the parsing, so 81 gets this refusal while text that is no
    // number gets the failure box.
    if (*number < kLowestReceiver || *number > kHighestReceiver)
        return refused(kNoField, QT_TRANSLATE_NOOP("veluna", "接收器号码必须为1-80的数字！"));
    // Tested after the receiver number: typed frequency text together with receiver 81 shows the
    // range refusal, not the failure.
    if (fields.frequency < 0)
        return failedRequest();
    QByteArray payload;
    payload += char(fields.frequency);
    payload += char(byteFromNumber(*number));
    return sending(payload);
}

BuiltRequest numberRequest(const QString &text)
{
    const auto number = numberWithin(text, kLowestReceiver, kHighestReceiver);
    // One refusal covers whatever numberWithin rejects, and field 0 brings the focus back to the
    // number box.
    if (!number)
        return refused(0, QT_TRANSLATE_NOOP("veluna", "接收器号码必须为01-80的数字！"));
    return sending(QByteArray(1, char(byteFromNumber(*number))));
}

BuiltRequest receiverInitRequest()
{
    return sending({});
}

BuiltRequest hostInitRequest()
{
    BuiltRequest request = sending({});
    // The question travels with the request; runCommand puts it before the exchange, and Cancel
    // ends the command with nothing sent.
    request.question = confirmation(kHostInitTitle, kHostInitText);
    return request;
}

const CommandRules kFrequency{
    .command = 10,
    .tries = 3,
    .waitsecs = 1,
    .timeout = errorBox(kTimeoutText),
    .replies = kFrequencyReplies,
    .failure = errorBox(QT_TRANSLATE_NOOP("veluna", "接收器频率写入失败!")),
};

// Unlike the other three rule sets, this one sends the focus home on success, timeout and failure;
// only a reply of the wrong length leaves it in place.
const CommandRules kNumber{
    .command = 2,
    .tries = 2,
    .waitsecs = 1,
    .timeout = errorBox(kTimeoutText, Focus::Home),
    .replies = kNumberReplies,
    .failure = errorBox(QT_TRANSLATE_NOOP("veluna", "设置接收器号码失败!"), Focus::Home),
};

const CommandRules kReceiverInit{
    .command = 8,
    .tries = 4,
    .waitsecs = 1,
    .timeout = errorBox(kTimeoutText),
    .replies = kReceiverInitReplies,
    .failure = errorBox(QT_TRANSLATE_NOOP("veluna", "初始化接收器失败!")),
};

const CommandRules kHostInit{
    .command = 9,
    .tries = 3,
    .waitsecs = 1,
    .timeout = errorBox(kTimeoutFullWidthText),
    .replies = kHostInitReplies,
    .failure = errorBox(QT_TRANSLATE_NOOP("veluna", "初始化主机失败!")),
};

} // namespace veluna::receiver
