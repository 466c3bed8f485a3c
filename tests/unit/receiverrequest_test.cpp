// Payloads and refusals of the receiver frequency and number, and what the
// initialisations ask first.
#include "core/commands/receiverrequest.h"
#include "support/qtprinters.h"

#include <gtest/gtest.h>

namespace veluna {
namespace {

using receiver::FrequencyFields;

constexpr int kTyped = -1; // no entry of the list chosen

// An empty receiverNumber stands for a box left blank, which asks for a payload of the code alone.
FrequencyFields frequency(const char *text, int code, const char *receiverNumber = "")
{
    return {QString::fromUtf8(text), code, QString::fromUtf8(receiverNumber)};
}

TEST(ReceiverFrequencyRequest, SendsTheCodeAndTheReceiverWhenOneIsGiven)
{
    struct Case {
        FrequencyFields fields;
        const char *payload; // hex
    };
    // The payload is the code as one byte, followed by the receiver as a second byte when its text
    // is not empty. Code 1 with receiver "80" gives 01 50, since 80 is 0x50.
    const Case cases[] = {
        {frequency("315.6", 7), "07"},
        {frequency("314.2", 0), "00"},
        {frequency("315.0", 4), "04"},
        {frequency("315.6", 7, "5"), "0705"},
        {frequency("314.4", 1, "1"), "0101"},
        {frequency("314.4", 1, "80"), "0150"},
        {frequency("314.4", 1, "2.5"), "0102"}, // half to even
    };
    for (const Case &c : cases) {
        const BuiltRequest request = receiver::frequencyRequest(c.fields);
        SCOPED_TRACE(c.fields.frequencyText.toStdString() + " / " + c.fields.receiverText.toStdString());
        EXPECT_FALSE(request.refusal);
        EXPECT_FALSE(request.failed);
        EXPECT_FALSE(request.question);
        EXPECT_EQ(request.payload, QByteArray::fromHex(c.payload));
    }
}

TEST(ReceiverFrequencyRequest, RefusesOrFailsWithoutAPayload)
{
    // kNoField marks a refusal that points at no box, unlike the receiver number's own request,
    // which refuses into field 0.
    const Refusal chooseFrequency{kNoField, QStringLiteral("请选择接收器的频率！")};
    const Refusal receiverRange{kNoField, QStringLiteral("接收器号码必须为1-80的数字！")};
    struct Case {
        FrequencyFields fields;
        std::optional<Refusal> refusal; // none: the command's failure
    };
    // The rows fix the order of the checks: an empty frequency, then the receiver's range, then
    // whether the text is an entry of the list. "80.5" is refused although it would round to 80,
    // so the range is judged before rounding. A receiver text that is not a number, blanks
    // included, fails instead of being refused.
    const Case cases[] = {
        {frequency("", kTyped), chooseFrequency},
        {frequency("", kTyped, "81"), chooseFrequency}, // the list is checked first
        {frequency("315.6", 7, "0"), receiverRange},
        {frequency("315.6", 7, "81"), receiverRange},
        {frequency("315.6", 7, "0.5"), receiverRange},
        {frequency("315.6", 7, "80.5"), receiverRange},
        {frequency("316", kTyped, "81"), receiverRange}, // before the list's entry
        {frequency("316", kTyped), std::nullopt},
        {frequency("315.60", kTyped), std::nullopt},
        {frequency("315.6", 7, "abc"), std::nullopt},
        {frequency("315.6", 7, "nan"), std::nullopt},
        {frequency("315.6", 7, "   "), std::nullopt},
    };
    for (const Case &c : cases) {
        const BuiltRequest request = receiver::frequencyRequest(c.fields);
        SCOPED_TRACE(c.fields.frequencyText.toStdString() + " / " + c.fields.receiverText.toStdString());
        EXPECT_EQ(request.refusal, c.refusal);
        // Ties the two ways out together: a row without a refusal must set failed, and a refused
        // row must leave it clear.
        EXPECT_EQ(request.failed, !c.refusal);
        EXPECT_TRUE(request.payload.isEmpty());
    }
}

TEST(ReceiverNumberRequest, SendsOneToEightyOrRefusesIntoItsBox)
{
    // The number is rounded before it is sent, so "79.6" becomes 80, or 0x50, and "12.5" goes to
    // the even 12, or 0x0C. Blanks around the digits are accepted.
    const std::pair<const char *, const char *> accepted[] = {
        {"1", "01"}, {"80", "50"}, {"79.6", "50"}, {"1.4999", "01"}, {" 7 ", "07"}, {"12.5", "0C"}};
    for (const auto &[text, payload] : accepted)
        EXPECT_EQ(receiver::numberRequest(QString::fromUtf8(text)).payload, QByteArray::fromHex(payload)) << text;
    // Text that is not a number gets the same refusal as a number out of range, where the
    // frequency request would fail. "0.99" and "80.5" would round into the range and are still
    // refused.
    for (const char *text : {"", "0", "81", "80.5", "0.99", "abc", "nan", "inf", "-1"}) {
        const BuiltRequest request = receiver::numberRequest(QString::fromUtf8(text));
        EXPECT_EQ(request.refusal, (Refusal{0, QStringLiteral("接收器号码必须为01-80的数字！")})) << text;
        EXPECT_TRUE(request.payload.isEmpty()) << text;
    }
}

TEST(InitialisationRequests, OnlyTheHostIsConfirmed)
{
    const BuiltRequest receiverInit = receiver::receiverInitRequest();
    EXPECT_FALSE(receiverInit.question);
    EXPECT_TRUE(receiverInit.payload.isEmpty());

    const BuiltRequest hostInit = receiver::hostInitRequest();
    // Asserted rather than expected, because the lines below dereference the question.
    ASSERT_TRUE(hostInit.question);
    EXPECT_EQ(hostInit.question->kind, Question::Kind::Confirm);
    EXPECT_EQ(hostInit.question->title, QStringLiteral("注意！！"));
    EXPECT_EQ(hostInit.question->text,
              QStringLiteral("执行此操作将清除主机内存储的所有信息！！\r\n   您确认执行请按确定，否则请取消！"));
    EXPECT_TRUE(hostInit.payload.isEmpty());
    EXPECT_FALSE(hostInit.refusal || hostInit.failed);
}

} // namespace
} // namespace veluna
