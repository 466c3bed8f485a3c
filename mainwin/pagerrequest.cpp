#include "pagerrequest.h"

#include "common/codetables.h"
#include "common/numbertext.h"

#include <algorithm>

namespace veluna::pager {

namespace {

constexpr char kNumberText[] = "传呼号必须为1-40的数字！";
constexpr char kAddressText[] = "地址码应为7位数字！";
constexpr char kWriteFailedText[] = "设置传呼号失败!";

constexpr double kLowestPager = 1;
constexpr double kHighestPager = 40;
constexpr int kHundreds = 100; // numbers from here on carry a hundreds flag
constexpr double kHighestAddress = 9999999;
constexpr int kAddressDigits = 7;
constexpr int kRatesPerModel = 16; // pager type code: model * 16 + rate

constexpr ReplyCase kWriteReplies[] = {
    {0, kAny, {OutcomeBox::Plain, kOkTitle, "设置传呼号成功！", true}},
    {kAny, kAny, {OutcomeBox::Plain, kErrorTitle, kWrongLengthText, false}},
};

constexpr ReplyCase kDeleteReplies[] = {
    {0, kAny, {OutcomeBox::Plain, kOkTitle, "删除传呼号成功！", true}},
    {1, 1, {OutcomeBox::Plain, kNoteTitle, "无此传呼号！", true}},
    {1, kAny, {OutcomeBox::Plain, kErrorTitle, "返回数据错误", true}},
    {kAny, kAny, {OutcomeBox::Plain, kErrorTitle, kWrongLengthText, true}},
};

// The pager number of a box, 1 to 40.
std::optional<double> pagerNumber(const QString &text)
{
    return numberWithin(text, kLowestPager, kHighestPager);
}

// The type number of a model and rate; nothing when no model is chosen.
// A pair the table lacks (a rate typed rather than chosen) is type 0.
std::optional<std::uint8_t> typeNumber(int model, int rate)
{
    const int code = model * kRatesPerModel + rate;
    if (code < 0)
        return std::nullopt;
    const auto found = std::ranges::find(codes::pagertypes, code);
    if (found == codes::pagertypes.end())
        return 0;
    return std::uint8_t(found - codes::pagertypes.begin());
}

// The address code as seven digit values, right-aligned; nothing when the
// text is longer than seven characters or holds anything but digits.
std::optional<QByteArray> addressDigits(const QString &text)
{
    if (text.size() > kAddressDigits)
        return std::nullopt;
    QByteArray digits(kAddressDigits - text.size(), 0);
    for (const QChar character : text) {
        if (character < u'0' || character > u'9')
            return std::nullopt;
        digits += char(character.unicode() - u'0');
    }
    return digits;
}

} // namespace

BuiltRequest writeRequest(const WriteFields &fields)
{
    const auto number = pagerNumber(fields.number);
    if (!number)
        return refused(kNumberBox, kNumberText);
    if (!numberInRange(fields.address, 0, kHighestAddress))
        return refused(kAddressBox, kAddressText);
    const auto type = typeNumber(fields.model, fields.rate);
    const auto digits = addressDigits(fields.address);
    if (!type || !digits)
        return refused(kNumberBox, kWriteFailedText);

    const std::uint8_t pager = byteFromNumber(*number);
    const bool hundreds = pager >= kHundreds;
    QByteArray payload;
    payload += char(hundreds ? 1 : 0);
    payload += char(hundreds ? pager - kHundreds : pager);
    payload += char(*type / 10);
    payload += char(*type % 10);
    payload += char(std::uint8_t(fields.polarity));
    payload += *digits;
    payload += char(std::uint8_t(fields.tone));
    return {payload, {}};
}

BuiltRequest deleteRequest(const QString &number)
{
    const auto pager = pagerNumber(number);
    if (!pager)
        return refused(0, kNumberText);
    return {QByteArray(1, char(byteFromNumber(*pager))), {}};
}

const CommandRules kWrite{
    1, 3, 1,
    {OutcomeBox::Error, kErrorTitle, kTimeoutText, true},
    kWriteReplies,
    {OutcomeBox::Error, kErrorTitle, kWriteFailedText, true},
};

const CommandRules kDelete{
    4, 2, 1,
    {OutcomeBox::Error, kErrorTitle, "删除传呼号失败，请检查与通讯端口的连接情况！", true},
    kDeleteReplies,
    {OutcomeBox::Error, kErrorTitle, "删除传呼号失败!", true},
};

} // namespace veluna::pager
