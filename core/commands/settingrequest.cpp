/*
 * Turns the operator's texts and list choices into the payloads of commands 11, 12 and 19, or into
 * a refusal that sends nothing. The request functions only check and build; the tries, the waits
 * and the meaning of the replies stand in the rule tables at the end. Where an empty reply could
 * mean two things, the request itself names the rules to judge it by: clearing the frequency, and
 * the digital or voice choice. Limits are tested on the number as typed, before it is rounded for
 * the payload.
 */
#include "settingrequest.h"

#include "common/memorymap.h"
#include "common/numbertext.h"

#include <cmath>

namespace veluna::setting {

namespace {

// --- transmitter ------------------------------------------------------

constexpr double kLowestMHz = 100;
constexpr double kHighestMHz = 500;
// Both figures count in 10 Hz, so that a 12.5 kHz step is the whole number 1250.
constexpr double kTenHertzPerMHz = 100000;
constexpr double kTenHertzPerStep = 1250; // 12.5 kHz
constexpr char kTransmitterFailedText[] = QT_TRANSLATE_NOOP("veluna", "发射机频率写入失败!");

constexpr char kClearText[] = QT_TRANSLATE_NOOP("veluna",
                                                "不输入发射机频率值，将清除系统中对发射机的设置！\r\n"
                                                "是否继续？");

constexpr ReplyCase kTransmitterReplies[] = {
    {.length = 0, .outcome = successBox(QT_TRANSLATE_NOOP("veluna", "发射机频率写入成功！"), Focus::Home)},
    {.outcome = plainBox(kErrorTitle, kWrongLengthText)},
};

// An empty reply to the same command has to say something else here, so clearing cannot share the
// table above.
constexpr ReplyCase kClearReplies[] = {
    {.length = 0, .outcome = successBox(QT_TRANSLATE_NOOP("veluna", "发射机设置清除成功！"), Focus::Home)},
    {.outcome = plainBox(kErrorTitle, kWrongLengthText)},
};

// --- message-unit type ------------------------------------------------

constexpr int kDigitalEntry = 0;
constexpr std::uint8_t kDigitalCode = 0xFF;
constexpr std::uint8_t kVoiceCode = 0;

constexpr ReplyCase kDigitalReplies[] = {
    {.length = 0, .outcome = successBox(QT_TRANSLATE_NOOP("veluna", "信息机类型设为数字机！"))},
    {.outcome = plainBox(kErrorTitle, kWrongLengthText)},
};

constexpr ReplyCase kVoiceReplies[] = {
    {.length = 0, .outcome = successBox(QT_TRANSLATE_NOOP("veluna", "信息机类型设为语音机！"))},
    {.outcome = plainBox(kErrorTitle, kWrongLengthText)},
};

constexpr char kUnitTypeFailedText[] = QT_TRANSLATE_NOOP("veluna", "设置信息机类型失败!");

// --- display ----------------------------------------------------------

constexpr int kFlashingMode = 0;
// The modes of the display list: 0 flashing, 1 scrolling.
constexpr int kDisplayModes = 2;
constexpr double kShortestInterval = 2;
constexpr double kLongestInterval = 30;

// The note spells the seconds out in words, so a changed `seconds` needs a changed note and
// translation.
struct DefaultInterval {
    std::uint8_t seconds;
    const char *note;
};
constexpr DefaultInterval kFlashingDefault{10, QT_TRANSLATE_NOOP("veluna", "闪烁显示方式的默认闪烁时间为10秒")};
constexpr DefaultInterval kScrollingDefault{5, QT_TRANSLATE_NOOP("veluna", "滚动显示方式的默认间隔时间为5秒")};

// The display setting reports a wrong length in an error box.
constexpr ReplyCase kDisplayReplies[] = {
    {.length = 0, .outcome = successBox(QT_TRANSLATE_NOOP("veluna", "显示屏设置成功！"))},
    {.outcome = errorBox(kWrongLengthText)},
};

// Both ways through displayRequest end here, so the mode is checked once for a typed and for a
// default interval. Mode 1 with 5 seconds gives the bytes 01 05.
BuiltRequest displayPayload(int mode, std::uint8_t interval)
{
    // No display mode chosen, or (from an image file) one the list has not.
    if (mode < 0 || mode >= kDisplayModes)
        return failedRequest();
    QByteArray payload;
    payload += char(mode);
    payload += char(interval);
    return sending(payload);
}

} // namespace

BuiltRequest transmitterRequest(const QString &megahertz)
{
    if (megahertz.isEmpty()) {
        BuiltRequest clearing = sending({}, &kTransmitterClear);
        clearing.question = confirmation(kNoteTitle, kClearText);
        return clearing;
    }
    const auto value = numberFromText(megahertz);
    if (!value)
        return refused(0, QT_TRANSLATE_NOOP("veluna", "频率值里不能输入非法数值!"));
    if (*value < kLowestMHz || *value > kHighestMHz)
        return refused(0, QT_TRANSLATE_NOOP("veluna", "频率值应在100到500之间！"));
    // Typed decimals often have no exact binary form, so the value is rounded to whole 10 Hz
    // before the remainder is taken. 150.0125 gives 15001250, a multiple of 1250; 150.01 gives
    // 15001000 with 1000 left over and is refused.
    if (std::fmod(roundHalfEven(*value * kTenHertzPerMHz), kTenHertzPerStep) != 0)
        return refused(0, QT_TRANSLATE_NOOP("veluna", "频率值必须为12.5K的倍数！"));

    // In units of 100 Hz the highest value, 5000000, still fits the three bytes. 150.0125 MHz
    // becomes 1500125, sent as 16 E3 DD in hexadecimal.
    const auto units = std::uint32_t(roundHalfEven(*value * memmap::host::kTxUnitsPerMHz));
    QByteArray payload;
    payload += char(units >> 16);
    payload += char(units >> 8 & 0xFF);
    payload += char(units & 0xFF);
    return sending(payload);
}

BuiltRequest unitTypeRequest(int unitEntry)
{
    // Anything but entry 0 counts as voice, a negative index included.
    const bool digital = unitEntry == kDigitalEntry;
    return sending(QByteArray(1, char(digital ? kDigitalCode : kVoiceCode)), digital ? &kDigitalUnit : &kVoiceUnit);
}

BuiltRequest displayRequest(const DisplayFields &fields)
{
    if (fields.interval.isEmpty()) {
        // Without a valid mode the scrolling default is picked, but displayPayload then fails the
        // request whatever the interval.
        const DefaultInterval &fallback = fields.mode == kFlashingMode ? kFlashingDefault : kScrollingDefault;
        BuiltRequest request = displayPayload(fields.mode, fallback.seconds);
        request.question = note(kNoteTitle, fallback.note);
        return request;
    }
    const auto seconds = numberFromText(fields.interval);
    if (!seconds)
        return refused(kIntervalField, QT_TRANSLATE_NOOP("veluna", "显示的间隔时间必须为数字！"));
    // The bounds hold for the unrounded number, so 30.4 is refused rather than taken as 30.
    if (*seconds < kShortestInterval || *seconds > kLongestInterval)
        return refused(kNoField, QT_TRANSLATE_NOOP("veluna", "间隔时间必须在2-30秒之间！"));
    return displayPayload(fields.mode, byteFromNumber(*seconds));
}

// A const at namespace level is private to its source file by default; the extern declarations in
// the header make these tables visible outside and let the functions above take their addresses.
const CommandRules kTransmitter{
    .command = 11,
    .tries = 2,
    .waitsecs = 1,
    .timeout = errorBox(kTimeoutText, Focus::Home),
    .replies = kTransmitterReplies,
    .failure = errorBox(kTransmitterFailedText, Focus::Home),
};

const CommandRules kTransmitterClear{
    .command = 11,
    .tries = 3,
    .waitsecs = 2,
    .timeout = errorBox(kTimeoutText, Focus::Home),
    .replies = kClearReplies,
    .failure = errorBox(kTransmitterFailedText, Focus::Home),
};

const CommandRules kDigitalUnit{
    .command = 19,
    .tries = 2,
    .waitsecs = 1,
    .timeout = errorBox(kTimeoutText),
    .replies = kDigitalReplies,
    .failure = errorBox(kUnitTypeFailedText),
};

const CommandRules kVoiceUnit{
    .command = 19,
    .tries = 2,
    .waitsecs = 1,
    .timeout = errorBox(kTimeoutText),
    .replies = kVoiceReplies,
    .failure = errorBox(kUnitTypeFailedText),
};

const CommandRules kDisplay{
    .command = 12,
    .tries = 3,
    .waitsecs = 1,
    .timeout = errorBox(kTimeoutText),
    .replies = kDisplayReplies,
    .failure = errorBox(QT_TRANSLATE_NOOP("veluna", "显示屏设置失败！")),
};

} // namespace veluna::setting
