#include "typeddisplay.h"

#include "imagetexts.h"
#include "core/texts/boxtexts.h"

#include "displaytext.h"
#include "memoryimages.h"

#include "common/codetables.h"
#include "common/memorymap.h"

#include <array>

namespace veluna::display {

using namespace memmap;
using Image = MemoryImages::Image;

namespace {

struct Decoded {
    QString text;
    std::optional<BoxText> box;
};

QString quoted(const char *word)
{
    return QStringLiteral("“%1”").arg(QString::fromUtf8(word));
}

// --- pagers -------------------------------------------------------------

QString pagerLine(int pager, const std::uint8_t *record)
{
    const std::uint8_t kind = record[pagerrec::kKind];
    const bool normal = pagerrec::isNormalPolarity(kind);

    QString line = QString::number(pager).rightJustified(3) + text::blanks(5);
    for (int i = 0; i < 3; ++i) {
        const int pair = record[pagerrec::kAddress + i];
        line += text::hexDigit(pair >> 4) + QLatin1Char(' ') + text::hexDigit(pair) + QLatin1Char(' ');
    }
    const int digit7Tone = record[pagerrec::kDigit7Tone];
    line += text::hexDigit(digit7Tone >> 4) + text::blanks(5);
    line += QString::fromUtf8(codes::kPolarities[normal ? 1 : 0]) + text::blanks(5);
    if (const auto letter = codes::letterForCode(pagerrec::modelCode(kind)))
        line += QString::fromUtf8(codes::kPagerModels[letter->model]) + text::blanks(4)
                + QString::fromUtf8(codes::kPagerRates[letter->rate]) + text::blanks(3);
    const int tone = digit7Tone & 0x0F;
    if (tone < int(codes::kTones.size()))
        line += QLatin1Char(' ') + QString::fromUtf8(codes::kTones[tone]);
    return line + text::kLineEnd;
}

Decoded pagers(const MemoryImages &images)
{
    QString lines;
    for (int pager = 1; pager <= host::kPagerCount; ++pager) {
        const std::uint8_t *record = images.mainram.data() + host::pagerRecord(pager);
        if (pagerrec::isEmpty(record[pagerrec::kKind]))
            continue;
        lines += pagerLine(pager, record);
    }
    return {lines.isEmpty() ? QStringLiteral("不存在传呼号！") : lines, std::nullopt};
}

// --- table callers --------------------------------------------------------

QString pagerOfTable(std::uint8_t pager)
{
    return tablerec::isNoPager(pager) ? QStringLiteral("无") : text::number(pager);
}

QString tableLine(const std::uint8_t *record)
{
    const int table = tablerec::tableNumber(record[tablerec::kTableHigh], record[tablerec::kTableLow]);
    QString line = text::number(table).leftJustified(10);
    const int codeBlanks[tablerec::kCallerCodeSize] = {2, 2, 8};
    for (int i = 0; i < tablerec::kCallerCodeSize; ++i)
        line += text::hexPair(record[tablerec::kCallerCode + i]) + text::blanks(codeBlanks[i]);
    for (int slot = 0; slot < tablerec::kPagerSlots; ++slot) {
        if (slot > 0)
            line += text::blanks(12);
        line += pagerOfTable(record[tablerec::kPagers + slot]);
    }
    return line + text::kLineEnd;
}

Decoded tableCallers(const MemoryImages &images)
{
    const int count = host::tableRecordsInUse(images.mainram[host::kTableCount]);
    if (count == 0)
        return {QString(), BoxText{BoxText::Kind::Error, QStringLiteral("注意"), QStringLiteral("没有餐桌号！")}};
    QString lines = QStringLiteral("共有") + text::number(count) + QStringLiteral("个餐桌号：") + text::kLineEnd;
    for (int index = 0; index < count; ++index)
        lines += tableLine(images.mainram.data() + host::tableRecord(index));
    return {lines, std::nullopt};
}

// --- single settings ------------------------------------------------------

Decoded txFrequency(const MemoryImages &images)
{
    const Image &ram = images.mainram;
    if (!host::txFrequencyIsSet(ram[host::kTxFrequencySet]))
        return {QStringLiteral("发射机频率为出厂默认频率 430.225MHz"), std::nullopt};
    const int units = host::txUnits(ram[host::kTxFrequency], ram[host::kTxFrequency + 1], ram[host::kTxFrequency + 2]);
    return {QStringLiteral("发射机频率为") + text::number(units / host::kTxUnitsPerMHz) + QStringLiteral("MHz"), std::nullopt};
}

Decoded receiverNumber(const MemoryImages &images)
{
    if (!images.lastsub)
        return {QStringLiteral("不存在接收器号！"), std::nullopt};
    const int stored = images.subram[receiver::kNumber];
    if (stored <= receiver::kNumberOffset)
        return {QStringLiteral("没设置接收机号码！"), std::nullopt};
    return {QStringLiteral("此接收机的号码为：") + text::number(stored - receiver::kNumberOffset) + QStringLiteral("号"),
            std::nullopt};
}

Decoded rxFrequency(const MemoryImages &images)
{
    const int code = images.subram[receiver::kFrequencyCode];
    if (code >= int(codes::rxfreqs.size()))
        return {QStringLiteral("接收机的频率为出厂默认频率 315.6MHz"), std::nullopt};
    return {QStringLiteral("接收机的频率为") + text::number(codes::rxfreqs[code]) + QStringLiteral("MHz"), std::nullopt};
}

Decoded unitType(const MemoryImages &images)
{
    return {host::isVoiceUnit(images.mainram[host::kMessageUnitType]) ? QStringLiteral("信息机类型为“语音机”")
                                                                      : QStringLiteral("信息机类型为“数字机”"),
            std::nullopt};
}

Decoded promptLanguage(const MemoryImages &images)
{
    static const std::array<const char *, 2> kLanguageTexts = {"当前语音机的提示语种为“汉语”",
                                                               "当前语音机的提示语种为“英语”"};
    const int code = images.mainram[host::kPromptLanguage];
    if (code >= int(kLanguageTexts.size()))
        return {QStringLiteral("当前没有设置过语音机的提示语种！"), std::nullopt};
    return {QString::fromUtf8(kLanguageTexts[code]), std::nullopt};
}

Decoded callInitiator(const MemoryImages &images)
{
    constexpr int kNoWord = int(codes::kCallInitiators.size());
    const int code = images.mainram[host::kCallInitiator];
    if (code > kNoWord)
        return {QStringLiteral("当前呼叫发起人的类型没有设置"), std::nullopt};
    QString line = QStringLiteral("呼叫发起人的设置为：");
    if (code < kNoWord)
        line += quoted(codes::kCallInitiators[code]);
    return {line, std::nullopt};
}

Decoded keyPhrases(const MemoryImages &images)
{
    QString lines;
    for (int key = 1; key <= host::kKeyCount; ++key) {
        const int code = images.mainram[host::kKeyPhrases + key - 1];
        if (code < int(codes::kKeyPhrases.size()))
            lines += QStringLiteral("按键%1的语音提示内容为：").arg(key) + keyPhrase(code);
        else
            lines += QStringLiteral("按键%1的语音提示内容没有设置").arg(key);
        lines += text::kLineEnd;
    }
    return {lines, std::nullopt};
}

QString handheldPrompt(int code)
{
    constexpr int kNoText = int(codes::kPlaces.size());
    if (code < kNoText)
        return quoted(codes::kPlaces[code]) + QString::fromUtf8(codes::kPlaceSentenceRest) + text::kLineEnd;
    if (code == kNoText)
        return {};
    return QStringLiteral("此内容没有设置");
}

Decoded handheldPrompts(const MemoryImages &images)
{
    return {QStringLiteral("按餐桌号呼叫的方式为：") + handheldPrompt(images.mainram[host::kHandheldByTable])
                + text::kLineEnd + QStringLiteral("按传呼号呼叫的方式为：")
                + handheldPrompt(images.mainram[host::kHandheldByPager]),
            std::nullopt};
}

// --- the items --------------------------------------------------------------

// Which read an item needs before it decodes anything.
enum class Guard { HostRead, ReceiverRead, None };

struct Item {
    const char *name;
    Guard guard;
    Heading heading;
    Decoded (*decode)(const MemoryImages &);
};

constexpr std::array<Item, 10> kItems = {{
    {"传呼号", Guard::HostRead, Heading::Pagers, pagers},
    {"餐桌号", Guard::HostRead, Heading::TableCallers, tableCallers},
    {"发射机频率", Guard::HostRead, Heading::None, txFrequency},
    {"接收机号", Guard::None, Heading::None, receiverNumber},
    {"接收机频率", Guard::ReceiverRead, Heading::None, rxFrequency},
    {"信息机类型", Guard::HostRead, Heading::None, unitType},
    {"提示语种类", Guard::HostRead, Heading::None, promptLanguage},
    {"呼叫发起人", Guard::HostRead, Heading::None, callInitiator},
    {"按键对应语", Guard::HostRead, Heading::None, keyPhrases},
    {"手持呼叫器提示语", Guard::HostRead, Heading::None, handheldPrompts},
}};

// The list index of the item that a decoder shows, -1 for none.
constexpr int itemOf(Decoded (*decode)(const MemoryImages &))
{
    for (std::size_t i = 0; i < kItems.size(); ++i)
        if (kItems[i].decode == decode)
            return int(i);
    return -1;
}

std::optional<BoxText> refusal(Guard guard, const MemoryImages &images)
{
    if (guard == Guard::HostRead && !images.mainread)
        return BoxText{BoxText::Kind::Error, QString::fromUtf8(kErrorTitle), QString::fromUtf8(imagetexts::kNoHostImage)};
    if (guard == Guard::ReceiverRead && !images.subread)
        return BoxText{BoxText::Kind::Error, QString::fromUtf8(kErrorTitle), QStringLiteral("还没有读取分机内容，操作无效！")};
    return std::nullopt;
}

} // namespace

QStringList itemNames()
{
    QStringList names;
    for (const Item &item : kItems)
        names.append(QString::fromUtf8(item.name));
    return names;
}

int tableCallerItem()
{
    constexpr int item = itemOf(tableCallers);
    static_assert(item >= 0);
    return item;
}

QString keyPhrase(int code)
{
    if (code < 0 || code >= int(codes::kKeyPhrases.size()))
        return {};
    return quoted(codes::kKeyPhrases[code]);
}

TypedText typedDisplay(int item, const MemoryImages &images)
{
    if (!images.anyread)
        return {false, Heading::None, QString(), kNothingRead};
    TypedText outcome{true, Heading::None, QString(), std::nullopt};
    if (item < 0 || item >= int(kItems.size()))
        return outcome;
    const Item &chosen = kItems[item];
    if ((outcome.box = refusal(chosen.guard, images)))
        return outcome;
    outcome.heading = chosen.heading;
    Decoded decoded = chosen.decode(images);
    outcome.text = std::move(decoded.text);
    outcome.box = std::move(decoded.box);
    return outcome;
}

} // namespace veluna::display
