/*
 * Converts memory images into grid rows, each cell holding its shown text and, where there is one,
 * a number to sort by. displayRecords is the entry for a single chosen item: it checks the index
 * and whether the needed image was read, then hands over to the pager, binding or settings
 * builder. The three host builders can also be called directly, but they make no such check, so
 * their caller has to know that host memory is present. Decoding is left to the words functions;
 * the code here only arranges, trims and labels what they return.
 */
#include "displayrecords.h"

#include "imagewords.h"
#include "memoryimages.h"
#include "typeddisplay.h"

#include "common/memorymap.h"

#include <QCoreApplication>

namespace veluna::display {

using namespace memmap;

namespace {

QString shown(const char *text)
{
    return QCoreApplication::translate("veluna", text);
}

// A grid's headings: the typed display's words, their English written as
// headings (the same words elsewhere are fields inside a sentence).
struct Heading {
    // QT_TRANSLATE_NOOP3 expands to a braced source and comment, so these two members must stay in
    // this order.
    const char *source;
    const char *comment;
};
// The order of the headings is the order in which pagerRecords fills its cells; change both
// together or values land under the wrong heading.
constexpr Heading kPagerColumns[] = {
    QT_TRANSLATE_NOOP3("veluna", "传呼号", "a grid's heading"), QT_TRANSLATE_NOOP3("veluna", "地址码", "a grid's heading"),
    QT_TRANSLATE_NOOP3("veluna", "机型", "a grid's heading"),   QT_TRANSLATE_NOOP3("veluna", "极性", "a grid's heading"),
    QT_TRANSLATE_NOOP3("veluna", "速率", "a grid's heading"),   QT_TRANSLATE_NOOP3("veluna", "音调", "a grid's heading"),
};
constexpr Heading kBindingColumns[] = {
    QT_TRANSLATE_NOOP3("veluna", "餐桌号", "a grid's heading"),
    QT_TRANSLATE_NOOP3("veluna", "Pellora特征码", "a grid's heading"),
    QT_TRANSLATE_NOOP3("veluna", "对应传呼号1", "a grid's heading"),
    QT_TRANSLATE_NOOP3("veluna", "对应传呼号2", "a grid's heading"),
    QT_TRANSLATE_NOOP3("veluna", "对应传呼号3", "a grid's heading"),
};
constexpr Heading kSettingColumns[] = {QT_TRANSLATE_NOOP3("veluna", "设置", "a grid's heading"),
                                       QT_TRANSLATE_NOOP3("veluna", "内容", "a grid's heading")};
// A setting the host was never given.
constexpr char kNotSet[] = QT_TRANSLATE_NOOP("veluna", "没有设置");

// The comment is passed along with the source because translations are looked up by both; without
// it the heading's own translation would not be found.
template <std::size_t N> QStringList columnsOf(const Heading (&headings)[N])
{
    QStringList columns;
    for (const Heading &heading : headings)
        columns.append(QCoreApplication::translate("veluna", heading.source, heading.comment));
    return columns;
}

// Carries the number beside its text so that a grid can put 9 before 10, which sorting by text
// would reverse.
RecordCell numberCell(qint64 number)
{
    return {QString::number(number), number};
}

RecordCell textCell(const QString &text)
{
    return {text.trimmed(), std::nullopt};
}

// Words that sort as the number they start with ("512", " 430.225MHz").
RecordCell wordCell(const QString &text)
{
    // The whole trimmed text has to be an integer for the cell to get a number: "512" gives 512,
    // while text with a decimal point or a unit gives none.
    bool isNumber = false;
    const qint64 number = text.trimmed().toLongLong(&isNumber);
    return {text.trimmed(), isNumber ? std::optional(number) : std::nullopt};
}

words::Memory hostOf(const MemoryImages &images)
{
    return images.mainram;
}

// An absent value and an empty one both read 没有设置; other values lose their surrounding blanks.
QString orNotSet(const std::optional<QString> &value)
{
    return value && !value->isEmpty() ? value->trimmed() : shown(kNotSet);
}

// Makes the two cells that kSettingColumns heads, name first. The value goes through wordCell, so
// a whole number such as 512 sorts as a number.
Record setting(const QString &name, const QString &value)
{
    return {textCell(name), wordCell(value)};
}

// Keys count from 1, and each gets a row of its own, named by its number instead of by the item.
void addKeyPhrases(Records &records, const MemoryImages &images)
{
    for (int key = 1; key <= host::kKeyCount; ++key)
        records.rows.push_back(
            setting(QCoreApplication::translate("veluna", "按键%1").arg(key), orNotSet(words::keyPhrase(hostOf(images), key))));
}

void addHandheldPrompts(Records &records, const MemoryImages &images)
{
    records.rows.push_back(setting(QCoreApplication::translate("veluna", "按餐桌号呼叫"), orNotSet(words::handheldPrompt(hostOf(images), words::HandheldCall::ByTable))));
    records.rows.push_back(setting(QCoreApplication::translate("veluna", "按传呼号呼叫"), orNotSet(words::handheldPrompt(hostOf(images), words::HandheldCall::ByPager))));
}

// Host settings are decoded from the host image, the receiver's number and frequency from
// `subram`. Values that may be missing pass through orNotSet, so the setting keeps its row and
// says 没有设置.
Records settingsOf(Item item, const MemoryImages &images)
{
    Records records{columnsOf(kSettingColumns), {}};
    const QString name = itemName(item);
    switch (item) {
    case Item::TxFrequency:
        records.rows.push_back(setting(name, words::txFrequency(hostOf(images))));
        break;
    case Item::ReceiverNumber:
        records.rows.push_back(setting(name, orNotSet(words::receiverNumber(images.subram))));
        break;
    case Item::RxFrequency:
        records.rows.push_back(setting(name, words::rxFrequency(images.subram)));
        break;
    case Item::UnitType:
        records.rows.push_back(setting(name, words::unitType(hostOf(images))));
        break;
    case Item::PromptLanguage:
        records.rows.push_back(setting(name, orNotSet(words::promptLanguage(hostOf(images)))));
        break;
    case Item::CallInitiator:
        records.rows.push_back(setting(name, orNotSet(words::callInitiator(hostOf(images)))));
        break;
    case Item::KeyPhrases:
        addKeyPhrases(records, images);
        break;
    case Item::HandheldPrompts:
        addHandheldPrompts(records, images);
        break;
    // These two have builders of their own with other columns; asked for here, they give the
    // settings headings and no rows.
    case Item::Pagers:
    case Item::TableCallers:
        break;
    }
    return records;
}

// Each item depends on one flag: the receiver number on `lastsub`, the receive frequency on
// `subread`, and the rest on `mainread`. A new item that is not stored in the host needs its own
// case, since the default tests the host's flag.
bool readFor(Item item, const MemoryImages &images)
{
    switch (item) {
    case Item::ReceiverNumber:
        return images.lastsub;
    case Item::RxFrequency:
        return images.subread;
    default:
        return images.mainread;
    }
}

} // namespace

Records pagerRecords(const MemoryImages &images)
{
    Records records{columnsOf(kPagerColumns), {}};
    for (int number = 1; number <= host::kPagerCount; ++number) {
        const auto pager = words::pager(hostOf(images), number);
        // An empty entry is skipped and not shown as a blank row, so the pager numbers in the grid
        // may have gaps.
        if (!pager)
            continue;
        bool isNumber = false;
        // The address is hexadecimal text, so it is parsed in base 16 for sorting: 1234567 sorts
        // as 19088743 while the cell still shows 1234567. Text that does not parse is shown
        // without a number.
        const qint64 address = pager->address.toLongLong(&isNumber, 16);
        records.rows.push_back({numberCell(number),
                                {pager->address, isNumber ? std::optional(address) : std::nullopt},
                                textCell(pager->model), textCell(pager->polarity), wordCell(pager->rate),
                                textCell(pager->tone)});
    }
    return records;
}

Records bindingRecords(const MemoryImages &images)
{
    Records records{columnsOf(kBindingColumns), {}};
    for (const words::TableCaller &binding : words::tableCallers(hostOf(images))) {
        Record row{numberCell(binding.table), textCell(words::callerCode(binding))};
        // A slot with a pager sorts by its number; an empty slot has only the words pagerSlot
        // gives it, and no number.
        for (const auto &pager : binding.pagers)
            row.push_back(pager ? numberCell(*pager) : textCell(words::pagerSlot(pager)));
        records.rows.push_back(std::move(row));
    }
    return records;
}

Records hostSettingRecords(const MemoryImages &images)
{
    Records records{columnsOf(kSettingColumns), {}};
    // The list fixes the order of the rows on the sheet and names host items only, so receiver
    // memory is never touched.
    for (const Item item : {Item::TxFrequency, Item::UnitType, Item::PromptLanguage, Item::CallInitiator,
                            Item::KeyPhrases, Item::HandheldPrompts})
        for (Record &row : settingsOf(item, images).rows)
            records.rows.push_back(std::move(row));
    const words::Memory host = hostOf(images);
    // The display's mode and interval are added by hand because they are not among the items
    // settingsOf handles.
    records.rows.push_back(setting(QCoreApplication::translate("veluna", "显示屏方式"), orNotSet(words::displayMode(host))));
    records.rows.push_back(setting(QCoreApplication::translate("veluna", "显示间隔"), orNotSet(words::displayInterval(host))));
    return records;
}

Records displayRecords(int item, const MemoryImages &images)
{
    // The index comes from a list and may be -1 for no choice, so it is checked before the cast to
    // Item. HandheldPrompts is the highest index accepted.
    if (item < 0 || item > int(Item::HandheldPrompts))
        return {};
    const Item chosen = Item(item);
    // A refusal returns no columns either, whereas a host that was read but holds no pagers still
    // gives the headings with no rows.
    if (!readFor(chosen, images))
        return {};
    switch (chosen) {
    case Item::Pagers:
        return pagerRecords(images);
    case Item::TableCallers:
        return bindingRecords(images);
    default:
        return settingsOf(chosen, images);
    }
}

} // namespace veluna::display
