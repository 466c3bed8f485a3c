// Payloads and refusals of writing and deleting a pager.
#include "core/commands/pagerrequest.h"

#include <gtest/gtest.h>

namespace veluna {
namespace {

using pager::WriteFields;

// List indices of the pager group.
enum Model { Standard, NewNumeric, Chinese, English };
// Like the models, these are positions in a list and not the rates themselves; the order matters
// because the request is worked out from the index.
enum Rate { R512, R1200, R2400 };
// The index when no entry of the list is chosen, for instance because text was typed into the box
// instead.
constexpr int kNone = -1;

// The defaults, new numeric at 512 with polarity and tone 1, give type 4, so rows about the number
// or the address need to name only those two.
WriteFields fields(const char *number, const char *address, int model = NewNumeric, int polarity = 1,
                   int rate = R512, int tone = 1)
{
    return {QString::fromUtf8(number), QString::fromUtf8(address), model, polarity, rate, tone};
}

// The 13 bytes are the number in two, the type as two decimal digits of one byte each, the
// polarity, seven address digits of one byte each, and the tone. Type 10 is therefore 01 00 and
// not 0A, and address 42 is 00 00 00 00 00 04 02.
TEST(PagerWriteRequest, LaysOutNumberTypePolarityAddressAndTone)
{
    struct Case {
        const char *what;
        WriteFields fields;
        const char *payload; // hex
    };
    const Case cases[] = {
        {"the worked example", fields("3", "1234567"), "00030004010102030405060701"},
        {"half to even down", fields("12.5", "1"), "000C0004010000000000000101"},
        {"half to even up", fields("13.5", "1"), "000E0004010000000000000101"},
        {"short code right-aligned", fields("40", "42"), "00280004010000000000040201"},
        {"code zero", fields("1", "0"), "00010004010000000000000001"},
        {"英文 1200 is type 6", fields("1", "7", English, 0, R1200, 0), "00010006000000000000000700"},
        {"数字标准 2400 is type 10", fields("1", "7", Standard, 0, R2400, 3), "00010100000000000000000703"},
        {"typed rate: type 0", fields("1", "7", Chinese, 0, kNone, 0), "00010000000000000000000700"},
        {"typed polarity and tone: 255", fields("1", "7", Standard, kNone, R512, kNone), "000100 05 FF 00000000000007 FF"},
    };
    for (const Case &c : cases) {
        const BuiltRequest request = pager::writeRequest(c.fields);
        EXPECT_FALSE(request.refusal) << c.what;
        // Blanks in the expected text only set groups apart for the reader and are removed before
        // comparing.
        EXPECT_EQ(request.payload.toHex().toUpper(), QByteArray(c.payload).replace(' ', "")) << c.what;
    }
}

// The checks run in order: the number's range, the address's range, then whether the rest can be
// sent. Failures of that last step share one text and point at the number box, even when the
// address is what cannot be sent.
TEST(PagerWriteRequest, RefusesEachFieldWithItsOwnTextAndBox)
{
    const QString numberText = QStringLiteral("传呼号必须为1-40的数字！");
    const QString addressText = QStringLiteral("地址码应为7位数字！");
    const QString failedText = QStringLiteral("设置传呼号失败!");
    struct Case {
        WriteFields fields;
        Refusal refusal;
    };
    // Ranges are tested on the unrounded value, so 40.5 is refused although it would round to 40.
    // A typed rate is refused only with the first model here; with Chinese the same index gives
    // type 0 in the test above.
    const Case cases[] = {
        {fields("0", "1"), {pager::kNumberField, numberText}},
        {fields("41", "1"), {pager::kNumberField, numberText}},
        {fields("0.5", "1"), {pager::kNumberField, numberText}},
        {fields("40.5", "1"), {pager::kNumberField, numberText}},
        {fields("x", "1"), {pager::kNumberField, numberText}},
        {fields("", "oops"), {pager::kNumberField, numberText}}, // the number is checked first
        {fields("1", ""), {pager::kAddressField, addressText}},
        {fields("1", "-1"), {pager::kAddressField, addressText}},
        {fields("1", "10000000"), {pager::kAddressField, addressText}},
        {fields("1", "9999999.5"), {pager::kAddressField, addressText}},
        {fields("1", "１２"), {pager::kAddressField, addressText}},
        // in range, but not up to seven plain digits
        {fields("1", "00001234"), {pager::kNumberField, failedText}},
        {fields("1", "12.5"), {pager::kNumberField, failedText}},
        {fields("1", "1e3"), {pager::kNumberField, failedText}},
        {fields("1", " 42"), {pager::kNumberField, failedText}},
        {fields("1", "+42"), {pager::kNumberField, failedText}},
        // no model chosen, or the first model with a typed rate
        {fields("1", "1", kNone, 0, R512, 0), {pager::kNumberField, failedText}},
        {fields("1", "1", Standard, 0, kNone, 0), {pager::kNumberField, failedText}},
        // codes no list offers (a record of an image file)
        {fields("1", "1", Standard, 2, R512, 0), {pager::kNumberField, failedText}},
        {fields("1", "1", Standard, 0, R512, 4), {pager::kNumberField, failedText}},
        {fields("1", "1", Standard, 0, R512, 15), {pager::kNumberField, failedText}},
    };
    for (const Case &c : cases) {
        const BuiltRequest request = pager::writeRequest(c.fields);
        // Box and text are compared together, since the failure text and the number text both
        // belong to the number box.
        EXPECT_EQ(request.refusal, c.refusal) << c.fields.number.toStdString() << " / " << c.fields.address.toStdString();
        // A refused request carries no bytes, so there is nothing that could be sent by mistake.
        EXPECT_TRUE(request.payload.isEmpty());
    }
}

TEST(PagerDeleteRequest, SendsTheNumberOrRefusesIt)
{
    // The payload is the number as a single byte. 4.5 rounds to the even 4, while 0.99 is refused
    // because the range is tested before rounding.
    EXPECT_EQ(pager::deleteRequest(QStringLiteral("5")).payload, QByteArray("\x05", 1));
    EXPECT_EQ(pager::deleteRequest(QStringLiteral("40")).payload, QByteArray("\x28", 1));
    EXPECT_EQ(pager::deleteRequest(QStringLiteral("4.5")).payload, QByteArray("\x04", 1));
    for (const char *text : {"0", "41", "0.99", "40.01", "", "five"}) {
        const BuiltRequest request = pager::deleteRequest(QString::fromUtf8(text));
        // The extra parentheses keep the macro from taking the comma inside the braces as the end
        // of an argument.
        EXPECT_EQ(request.refusal, (Refusal{0, QStringLiteral("传呼号必须为1-40的数字！")})) << text;
    }
}

} // namespace
} // namespace veluna
