/*
 * Turns items of a memory image into JSON fields for scripts. A table ties each item name to the
 * image it needs and to a function that reads its values from fixed places in host or receiver
 * memory. An index from the read window's list is matched to its row by name; the row then decides
 * whether the item can be shown and which function fills the fields. Codes become names that stay
 * the same in every interface language, and a code outside its list becomes null.
 */
#include "imageitems.h"

#include "common/codetables.h"
#include "core/texts/codenames.h"
#include "core/commands/pagerrecord.h"
#include "common/memorymap.h"
#include "core/images/typeddisplay.h"

#include <QJsonArray>
#include <QJsonValue>
#include <algorithm>
#include <span>

namespace veluna::cli {

namespace {

using namespace memmap;
using Image = MemoryImages::Image;

// A code's name in its list, the same in every language of the interface
// (a script reads it); null for a code no list names.
QJsonValue listed(CodeNames list, int code)
{
    // The code is an index into the list: with three names, 0 to 2 give a name and 3 gives null.
    if (code < 0 || std::size_t(code) >= list.size())
        return QJsonValue::Null;
    return chineseName(list[std::size_t(code)]);
}

QString hexDigit(int value)
{
    // Only the low four bits count, so a caller passes a byte shifted right by four for its high
    // digit and the byte itself for its low one.
    return QString::number(value & 0x0F, 16).toUpper();
}

QJsonObject pagers(const MemoryImages &images)
{
    QJsonArray records;
    for (int number = 1; number <= host::kPagerCount; ++number) {
        // Empty records are left out, so a record's place in the array is not its pager number;
        // `number` carries that.
        if (pagerrec::isEmpty(images.mainram[host::pagerRecord(number) + pagerrec::kKind]))
            continue;
        const pager::WriteFields fields = pagerFields(images.mainram, number);
        records.append(QJsonObject{
            {"number", number},
            {"address", fields.address},
            {"polarity", listed(codes::kPolarities, fields.polarity)},
            {"model", listed(codes::kPagerModels, fields.model)},
            {"rate", listed(codes::kPagerRates, fields.rate)},
            {"tone", listed(codes::kTones, fields.tone)},
        });
    }
    return {{"pagers", records}};
}

QJsonObject tableCallers(const MemoryImages &images)
{
    QJsonArray records;
    // The stored count byte goes through tableRecordsInUse() before it bounds the loop. Table
    // records are indexed from 0, while pager records are numbered from 1.
    const int count = host::tableRecordsInUse(images.mainram[host::kTableCount]);
    for (int index = 0; index < count; ++index) {
        const std::uint8_t *record = images.mainram.data() + host::tableRecord(index);
        QString code;
        // Two digits per byte, high half first: 0x3C adds "3" and then "C".
        for (int i = 0; i < tablerec::kCallerCodeSize; ++i)
            code += hexDigit(record[tablerec::kCallerCode + i] >> 4) + hexDigit(record[tablerec::kCallerCode + i]);
        QJsonArray pagers;
        for (int slot = 0; slot < tablerec::kPagerSlots; ++slot) {
            const std::uint8_t pager = record[tablerec::kPagers + slot];
            // An unused slot stays in the array as null, so each pager keeps its slot position.
            pagers.append(tablerec::isNoPager(pager) ? QJsonValue::Null : QJsonValue(pager));
        }
        records.append(QJsonObject{
            {"table", tablerec::tableNumber(record[tablerec::kTableHigh], record[tablerec::kTableLow])},
            {"callerCode", code},
            {"pagers", pagers},
        });
    }
    return {{"tableCallers", records}};
}

constexpr double kFactoryTxMHz = 430.225;
constexpr double kFactoryRxMHz = 315.6;

QJsonObject txFrequency(const MemoryImages &images)
{
    const Image &ram = images.mainram;
    // Until the host marks a frequency as set, the stored bytes are not read and the factory value
    // is given, flagged as such.
    if (!host::txFrequencyIsSet(ram[host::kTxFrequencySet]))
        return {{"megahertz", kFactoryTxMHz}, {"factoryDefault", true}};
    const int units = host::txUnits(ram[host::kTxFrequency], ram[host::kTxFrequency + 1], ram[host::kTxFrequency + 2]);
    return {{"megahertz", units / host::kTxUnitsPerMHz}, {"factoryDefault", false}};
}

QJsonObject receiverNumber(const MemoryImages &images)
{
    const int stored = images.subram[receiver::kNumber];
    // The stored byte is the number plus an offset. A byte at or below the offset would give zero
    // or less, so it reads as no number, as does an image without `lastsub`. The check is made
    // here because this item's row asks for no image.
    if (!images.lastsub || stored <= receiver::kNumberOffset)
        return {{"receiver", QJsonValue::Null}};
    return {{"receiver", stored - receiver::kNumberOffset}};
}

QJsonObject rxFrequency(const MemoryImages &images)
{
    const int code = images.subram[receiver::kFrequencyCode];
    // The byte is an index into the frequency list; one at or past its end means the factory
    // frequency.
    if (code >= int(codes::rxfreqs.size()))
        return {{"megahertz", kFactoryRxMHz}, {"factoryDefault", true}};
    return {{"megahertz", codes::rxfreqs[std::size_t(code)]}, {"factoryDefault", false}};
}

QJsonObject unitType(const MemoryImages &images)
{
    const bool voice = host::isVoiceUnit(images.mainram[host::kMessageUnitType]);
    return {{"unitType", chineseName(codes::kUnitTypes[voice ? 1 : 0])}};
}

QJsonObject promptLanguage(const MemoryImages &images)
{
    return {{"language", listed(codes::kLanguages, images.mainram[host::kPromptLanguage])}};
}

// A word of a list, "" for the code just past the list (no word), null
// for a code never set.
QJsonValue wordOrNone(CodeNames list, int code)
{
    // With a list of three words, code 3 gives "", while 4 and above give null. A script can so
    // tell a deliberate "no word" from a code never set.
    if (code == int(list.size()))
        return QString();
    return listed(list, code);
}

QJsonObject callInitiator(const MemoryImages &images)
{
    return {{"initiator", wordOrNone(codes::kCallInitiators, images.mainram[host::kCallInitiator])}};
}

QJsonObject keyPhrases(const MemoryImages &images)
{
    QJsonArray keys;
    for (int key = 0; key < host::kKeyCount; ++key)
        keys.append(listed(codes::kKeyPhrases, images.mainram[host::kKeyPhrases + key]));
    return {{"keys", keys}};
}

QJsonObject handheldPrompts(const MemoryImages &images)
{
    return {
        {"byTable", wordOrNone(codes::kPlaces, images.mainram[host::kHandheldByTable])},
        {"byPager", wordOrNone(codes::kPlaces, images.mainram[host::kHandheldByPager])},
    };
}

// Which image must have been read before an item can be shown; Nothing lets it be shown
// regardless.
enum class Needs { Host, Receiver, Nothing };

struct ItemRow {
    const char *name; // as the read window's list names it
    Needs needs;
    QJsonObject (*fields)(const MemoryImages &);
};

// Rows are found by name, so their order here is free, but each name must equal the one in
// itemNames() exactly. An item without a matching row is never shown and yields no values.
constexpr ItemRow kItemRows[] = {
    {"传呼号", Needs::Host, pagers},
    {"餐桌号", Needs::Host, tableCallers},
    {"发射机频率", Needs::Host, txFrequency},
    {"接收机号", Needs::Nothing, receiverNumber},
    {"接收机频率", Needs::Receiver, rxFrequency},
    {"信息机类型", Needs::Host, unitType},
    {"提示语种类", Needs::Host, promptLanguage},
    {"呼叫发起人", Needs::Host, callInitiator},
    {"按键对应语", Needs::Host, keyPhrases},
    {"手持呼叫器提示语", Needs::Host, handheldPrompts},
};

const ItemRow *rowOf(int item)
{
    const QStringList names = display::itemNames();
    if (item < 0 || item >= names.size())
        return nullptr;
    const auto found = std::ranges::find_if(kItemRows, [&](const ItemRow &row) { return names[item] == QString::fromUtf8(row.name); });
    return found == std::end(kItemRows) ? nullptr : found;
}

} // namespace

bool itemShownBy(int item, const MemoryImages &images)
{
    const ItemRow *row = rowOf(item);
    if (!row)
        return false;
    switch (row->needs) {
    case Needs::Host:
        return images.mainread;
    case Needs::Receiver:
        return images.subread;
    case Needs::Nothing:
        return true;
    }
    return false;
}

QJsonObject itemFields(int item, const MemoryImages &images)
{
    const ItemRow *row = rowOf(item);
    // The item's name is given even when its image was not read; the object then holds nothing
    // else, which is how a script sees that the values are absent.
    QJsonObject fields{{"item", row ? QString::fromUtf8(row->name) : QString()}};
    if (!row || !itemShownBy(item, images))
        return fields;
    const QJsonObject values = row->fields(images);
    // insert() replaces an existing key, so a field function must not use "item" as a key of its
    // own.
    for (auto value = values.begin(); value != values.end(); ++value)
        fields.insert(value.key(), value.value());
    return fields;
}

} // namespace veluna::cli
