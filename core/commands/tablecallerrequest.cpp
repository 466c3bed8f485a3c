#include "tablecallerrequest.h"

#include "common/codetables.h"
#include "common/numbertext.h"

#include <variant>

namespace veluna::tablecaller {

namespace {

constexpr double kLowestTable = 1;
constexpr double kHighestTable = 65535;
constexpr double kLowestPager = 1;
constexpr double kHighestPager = 199;

// The two ways a table box is refused, worded per group.
struct TableTexts {
    const char *notNumber;
    const char *outOfRange;
};
constexpr TableTexts kBindTableTexts{QT_TRANSLATE_NOOP("veluna", "餐桌号只能为数字！"), kTableRangeRefusal};
constexpr TableTexts kDeleteTableTexts{QT_TRANSLATE_NOOP("veluna", "餐桌号码只能为数字！"),
                                       QT_TRANSLATE_NOOP("veluna", "餐桌号码必须为1-65535的数字！")};

// Here an empty reply means that the receiver's memory is full, while for the delete command below
// it means success, so the two tables cannot be merged.
constexpr ReplyCase kBindReplies[] = {
    {.length = 3, .outcome = successBox(QT_TRANSLATE_NOOP("veluna", "设置餐桌号成功！"), Focus::Home)},
    {.length = 0, .outcome = errorBox(QT_TRANSLATE_NOOP("veluna", "接收器记忆区已经存满，无法写入！"), Focus::Home)},
    {.outcome = plainBox(kErrorTitle, kWrongLengthText, Focus::Stay)},
};

// The rows run from narrow to wide: one byte of 1 or 2, then one byte of another value, which ends
// without a text, then whatever is left.
constexpr ReplyCase kDeleteReplies[] = {
    {.length = 0, .outcome = successBox(QT_TRANSLATE_NOOP("veluna", "删除餐桌号码成功！"), Focus::Home)},
    {.length = 1,
     .firstByte = 1,
     .outcome
     = errorBox(QT_TRANSLATE_NOOP("veluna", "没有与餐桌号对应的呼叫器或接收器与主机连接不正常！！"), Focus::Home)},
    {.length = 1,
     .firstByte = 2,
     .outcome = {.box = OutcomeBox::Error,
                 .title = kNoteTitle,
                 .text = QT_TRANSLATE_NOOP("veluna", "不存在此餐桌号码！！"),
                 .focus = Focus::Home}},
    {.length = 1, .outcome = {.focus = Focus::Home}},
    {.outcome = plainBox(kErrorTitle, kWrongLengthText, Focus::Home)},
};

// The table number of a box, taken to the nearest whole number once so
// that its high and low byte name the same table; or the refusing text.
std::variant<std::uint16_t, const char *> tableNumber(const QString &text, const TableTexts &texts)
{
    // An empty result of numberWithin gives no reason, so the text is first tried as a number
    // alone to choose between the two messages.
    if (!numberFromText(text))
        return texts.notNumber;
    const auto value = numberWithin(text, kLowestTable, kHighestTable);
    if (!value)
        return texts.outOfRange;
    return wordFromNumber(*value);
}

// Table 300 gives the bytes 01 2C.
QByteArray tableBytes(std::uint16_t table)
{
    QByteArray bytes;
    bytes += char(table >> 8);
    bytes += char(table & 0xFF);
    return bytes;
}

} // namespace

BuiltRequest bindRequest(const BindFields &fields)
{
    const auto table = tableNumber(fields.table, kBindTableTexts);
    if (const auto *text = std::get_if<const char *>(&table))
        return refused(kTableField, *text);

    QByteArray payload(1, 0);
    payload += tableBytes(std::get<std::uint16_t>(table));
    for (int slot = 0; slot < kPagerSlots; ++slot) {
        const QString &text = fields.pagers[slot];
        if (text.isEmpty()) {
            payload += char(codes::kNotSet);
            continue;
        }
        const auto pager = numberWithin(text, kLowestPager, kHighestPager);
        if (!pager)
            return refused(kFirstPagerField + slot, kPagerRefusal);
        payload += char(byteFromNumber(*pager));
    }
    return sending(payload);
}

BuiltRequest deleteRequest(const QString &text)
{
    const auto table = tableNumber(text, kDeleteTableTexts);
    if (const auto *refusal = std::get_if<const char *>(&table))
        return refused(0, *refusal);
    return sending(tableBytes(std::get<std::uint16_t>(table)));
}

const CommandRules kBind{
    .command = 3,
    .tries = 1,
    .waitsecs = 3,
    .timeout = errorBox(kTimeoutText, Focus::Home),
    .replies = kBindReplies,
    .failure = errorBox(QT_TRANSLATE_NOOP("veluna", "设置餐桌号失败!"), Focus::Home),
};

const CommandRules kDelete{
    .command = 7,
    .tries = 1,
    .waitsecs = 2,
    .timeout = errorBox(kTimeoutText, Focus::Home),
    .replies = kDeleteReplies,
    .failure = errorBox(QT_TRANSLATE_NOOP("veluna", "删除餐桌号码失败!"), Focus::Home),
};

} // namespace veluna::tablecaller
