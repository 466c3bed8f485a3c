// Payloads and refusals of the transmitter frequency, the message-unit type
// and the display setting.
#include "core/commands/settingrequest.h"
#include "support/qtprinters.h"

#include <gtest/gtest.h>

namespace veluna {
namespace {

// Indexes of list entries, used below both as unit types and as display modes. kTyped, -1, is the
// index of no entry.
constexpr int kDigital = 0, kVoice = 1, kTyped = -1;

// The text is read in MHz and one unit is 100 Hz: 430.225 gives 4302250, which is 0x41A5AA and
// goes out as 41 A5 AA. Outer blanks, a plus sign and an exponent are accepted, and so are the
// limits 100 and 500 themselves.
TEST(TransmitterRequest, SendsTheFrequencyIn100HzUnitsHighByteFirst)
{
    const std::pair<const char *, const char *> cases[] = {
        {"430.225", "41A5AA"}, {"100", "0F4240"},  {"500", "4C4B40"},     {"315.6", "302820"},
        {"430.2125", "41A52D"}, {" 430.225 ", "41A5AA"}, {"4.30225e2", "41A5AA"}, {"+100.0125", "0F42BD"},
    };
    for (const auto &[text, payload] : cases) {
        const BuiltRequest request = setting::transmitterRequest(QString::fromUtf8(text));
        EXPECT_FALSE(request.refusal) << text;
        EXPECT_FALSE(request.question) << text;
        EXPECT_EQ(request.rules, nullptr) << text << ": the write's own rules";
        EXPECT_EQ(request.payload, QByteArray::fromHex(payload)) << text;
    }
}

TEST(TransmitterRequest, RefusesIntoTheFrequencyBox)
{
    const std::pair<const char *, const char *> cases[] = {
        {"abc", "频率值里不能输入非法数值!"},      {"   ", "频率值里不能输入非法数值!"},
        {"nan", "频率值里不能输入非法数值!"},      {"inf", "频率值里不能输入非法数值!"},
        {"1e999", "频率值里不能输入非法数值!"},    {"430,225", "频率值里不能输入非法数值!"},
        {"99.9875", "频率值应在100到500之间！"},   {"500.0125", "频率值应在100到500之间！"},
        {"-430.225", "频率值应在100到500之间！"},  {"430.23", "频率值必须为12.5K的倍数！"},
        {"433.92", "频率值必须为12.5K的倍数！"},   {"430.22501", "频率值必须为12.5K的倍数！"},
    };
    for (const auto &[text, message] : cases) {
        const BuiltRequest request = setting::transmitterRequest(QString::fromUtf8(text));
        // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
        // comma inside the braces.
        EXPECT_EQ(request.refusal, (Refusal{0, QString::fromUtf8(message)})) << text;
        EXPECT_TRUE(request.payload.isEmpty()) << text;
    }
}

// An empty text means clearing, while the blanks in the cases above are refused as no number, so
// trimming must not come before the test for emptiness.
TEST(TransmitterRequest, AnEmptyFrequencyAsksThenClearsWithItsOwnWaits)
{
    const BuiltRequest request = setting::transmitterRequest(QString());
    // Asserted because the next check dereferences the optional.
    ASSERT_TRUE(request.question);
    EXPECT_EQ(*request.question, (Question{Question::Kind::Confirm, QStringLiteral("注意"),
                                           QStringLiteral("不输入发射机频率值，将清除系统中对发射机的设置！\r\n是否继续？")}));
    // Rules are compared by address, so the builder must point at the shared object and not at an
    // equal copy. With an empty payload, they are what sets the clear apart.
    EXPECT_EQ(request.rules, &setting::kTransmitterClear);
    EXPECT_TRUE(request.payload.isEmpty());
    EXPECT_FALSE(request.refusal || request.failed);
}

TEST(UnitTypeRequest, DigitalOnlyForTheFirstEntryAndTheTextFollowsTheCode)
{
    struct Case {
        int entry;
        const char *payload;
        const CommandRules *rules;
    };
    // Entry 0 alone gives FF; -1 falls to the voice code and the voice rules instead of failing.
    const Case cases[] = {
        {kDigital, "FF", &setting::kDigitalUnit},
        {kVoice, "00", &setting::kVoiceUnit},
        {kTyped, "00", &setting::kVoiceUnit},
    };
    for (const Case &c : cases) {
        const BuiltRequest request = setting::unitTypeRequest(c.entry);
        EXPECT_EQ(request.payload, QByteArray::fromHex(c.payload)) << c.entry;
        EXPECT_EQ(request.rules, c.rules) << c.entry;
    }
}

// The payload is the mode byte, then the seconds. Halves round to the even number: 2.5 gives 02
// and 3.5 gives 04. An empty interval gives 10 seconds (0A) in mode 0 and 5 in mode 1. Modes
// outside the list get the scrolling note too, though they then fail.
TEST(DisplayRequest, SendsModeAndIntervalOrTheModesDefaultAfterANote)
{
    const Question flashingNote{Question::Kind::Note, QStringLiteral("注意"), QStringLiteral("闪烁显示方式的默认闪烁时间为10秒")};
    const Question scrollingNote{Question::Kind::Note, QStringLiteral("注意"), QStringLiteral("滚动显示方式的默认间隔时间为5秒")};
    struct Case {
        int mode;
        const char *interval;
        const char *payload; // null: the command fails without sending
        std::optional<Question> question;
    };
    const Case cases[] = {
        {kDigital, "2.5", "0002", std::nullopt},
        {kDigital, "30", "001E", std::nullopt},
        {kVoice, "2", "0102", std::nullopt},
        {kVoice, "3.5", "0104", std::nullopt},
        {kDigital, "", "000A", flashingNote},
        {kVoice, "", "0105", scrollingNote},
        {kTyped, "", nullptr, scrollingNote}, // the note first, then the failure
        {kTyped, "5", nullptr, std::nullopt},
        {2, "5", nullptr, std::nullopt}, // a mode no list offers (an image file's)
        {255, "", nullptr, scrollingNote},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " / \"" + c.interval + "\"");
        const BuiltRequest request = setting::displayRequest({.mode = c.mode, .interval = QString::fromUtf8(c.interval)});
        EXPECT_EQ(request.question, c.question);
        EXPECT_FALSE(request.refusal);
        EXPECT_EQ(request.failed, c.payload == nullptr);
        EXPECT_EQ(request.payload, c.payload ? QByteArray::fromHex(c.payload) : QByteArray());
    }
}

// The range is checked before rounding: 1.99 would round to 2 and 30.2 to 30, yet both are
// refused. A blank is no number here, unlike the empty text that takes the default.
TEST(DisplayRequest, RefusesABadInterval)
{
    const std::pair<const char *, Refusal> cases[] = {
        {"x", {setting::kIntervalField, QStringLiteral("显示的间隔时间必须为数字！")}},
        {"inf", {setting::kIntervalField, QStringLiteral("显示的间隔时间必须为数字！")}},
        {" ", {setting::kIntervalField, QStringLiteral("显示的间隔时间必须为数字！")}},
        {"1", {kNoField, QStringLiteral("间隔时间必须在2-30秒之间！")}},
        {"1.4", {kNoField, QStringLiteral("间隔时间必须在2-30秒之间！")}},
        {"1.99", {kNoField, QStringLiteral("间隔时间必须在2-30秒之间！")}},
        {"31", {kNoField, QStringLiteral("间隔时间必须在2-30秒之间！")}},
        {"30.2", {kNoField, QStringLiteral("间隔时间必须在2-30秒之间！")}},
    };
    for (const int mode : {kDigital, kTyped}) // the interval is checked before the mode
        for (const auto &[text, refusal] : cases) {
            const BuiltRequest request = setting::displayRequest({.mode = mode, .interval = QString::fromUtf8(text)});
            EXPECT_EQ(request.refusal, refusal) << text << " mode " << mode;
            // Even the invalid mode -1 must end in a refusal here, not in the failure it gives
            // with a good interval.
            EXPECT_FALSE(request.failed) << text;
            EXPECT_TRUE(request.payload.isEmpty()) << text;
        }
}

} // namespace
} // namespace veluna
