#include "pagerrequest.h"

#include "common/codetables.h"
#include "common/numbertext.h"

#include <algorithm>

namespace veluna::pager {

namespace {

constexpr char kWriteFailedText[] = QT_TRANSLATE_NOOP("veluna", "设置传呼号失败!");

constexpr double kLowestPager = 1;
constexpr double kHighestPager = 40;
constexpr int kHundreds = 100; // numbers from here on carry a hundreds flag
constexpr double kHighestAddress = 9999999;
constexpr int kAddressDigits = 7;
constexpr int kRatesPerModel = 16; // pager type code: model * 16 + rate

constexpr ReplyCase kWriteReplies[] = {
    {.length = 0, .outcome = successBox(QT_TRANSLATE_NOOP("veluna", "设置传呼号成功！"), Focus::Home)},
    {.outcome = plainBox(kErrorTitle, kWrongLengthText, Focus::Stay)},
};

constexpr ReplyCase kDeleteReplies[] = {
    {.length = 0, .outcome = successBox(QT_TRANSLATE_NOOP("veluna", "删除传呼号成功！"), Focus::Home)},
    {.length = 1,
     .firstByte = 1,
     .outcome = plainBox(kNoteTitle, QT_TRANSLATE_NOOP("veluna", "无此传呼号！"), Focus::Home)},
    {.length = 1, .outcome = plainBox(kErrorTitle, QT_TRANSLATE_NOOP("veluna", "返回数据错误"), Focus::Home)},
    {.outcome = plainBox(kErrorTitle, kWrongLengthText, Focus::Home)},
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

bool numberAccepted(const QString &number)
{
    return pagerNumber(number).has_value();
}

BuiltRequest writeRequest(const WriteFields &fields)
{
    const auto number = pagerNumber(fields.number);
    if (!number)
        return refused(kNumberField, kNumberRefusal);
    if (!numberInRange(fields.address, 0, kHighestAddress))
        return refused(kAddressField, kAddressRefusal);
    const auto type = typeNumber(fields.model, fields.rate);
    const auto digits = addressDigits(fields.address);
    // Polarity and tone come from their lists (-1, typed, sends 255); a
    // record of an image file may hold codes the lists have not.
    const bool listed = fields.polarity < int(codes::kPolarities.size()) && fields.tone < int(codes::kTones.size());
    if (!type || !digits || !listed)
        return refused(kNumberField, kWriteFailedText);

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
    return sending(payload);
}

BuiltRequest deleteRequest(const QString &number)
{
    const auto pager = pagerNumber(number);
    if (!pager)
        return refused(0, kNumberRefusal);
    return sending(QByteArray(1, char(byteFromNumber(*pager))));
}

const CommandRules kWrite{
    .command = 1,
    .tries = 3,
    .waitsecs = 1,
    .timeout = errorBox(kTimeoutText, Focus::Home),
    .replies = kWriteReplies,
    .failure = errorBox(kWriteFailedText, Focus::Home),
};

const CommandRules kDelete{
    .command = 4,
    .tries = 2,
    .waitsecs = 1,
    .timeout = errorBox(QT_TRANSLATE_NOOP("veluna", "删除传呼号失败，请检查与通讯端口的连接情况！"), Focus::Home),
    .replies = kDeleteReplies,
    .failure = errorBox(QT_TRANSLATE_NOOP("veluna", "删除传呼号失败!"), Focus::Home),
};

} // namespace veluna::pager
