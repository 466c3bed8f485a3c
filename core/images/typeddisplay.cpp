/*
 * Builds the whole content of the read window's text field for one chosen item. typedDisplay finds
 * the item's row in kItems, checks that the image it needs has been read, and calls the row's
 * decoder. The decoders get their values from the words functions and add only sentences, columns
 * and line ends. A missing value becomes a sentence of its own, and a box is returned for the
 * caller to show. Nothing is changed or kept here, so the same images and language give the same
 * text.
 */
#include "typeddisplay.h"

#include "imagetexts.h"
#include "core/texts/boxtexts.h"
#include "core/texts/language.h"

#include "displaytext.h"
#include "imagewords.h"
#include "memoryimages.h"

#include "common/codetables.h"
#include "common/memorymap.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <vector>

namespace veluna::display {

using namespace memmap;

namespace {

// A decoder's answer, which typedDisplay moves into its own result. Only tableCallers fills the
// box.
struct Decoded {
    QString text;
    std::optional<BoxText> box;
};

// A view into mainram, not a copy: it is good only as long as `images` lives.
words::Memory hostOf(const MemoryImages &images)
{
    return images.mainram;
}

// --- pagers -------------------------------------------------------------

// The cells a text takes in the box's fixed-pitch font.
int cellsOf(QStringView text)
{
    int cells = 0;
    // From U+2E80 on a character counts as two cells, so “速率” without its marks takes four, as
    // does Rate. The quotation marks themselves lie below that and count one each.
    for (const QChar c : text)
        cells += c.unicode() >= 0x2E80 ? 2 : 1;
    return cells;
}

// The cell each column of a heading starts on; its names are apart by two
// blanks or more.
std::vector<int> columnStarts(const QString &heading)
{
    // Two blanks or more end a name, while a single blank stays inside it. The heading "AB  CD
    // E" gives the starts 0, 4 and 9.
    std::vector<int> starts;
    for (int at = 0; at < heading.size();) {
        // Counted in cells, not characters, since a Chinese character before this point takes two.
        starts.push_back(cellsOf(QStringView(heading).left(at)));
        const int gap = heading.indexOf(QStringLiteral("  "), at);
        if (gap < 0)
            break;
        at = gap;
        while (at < heading.size() && heading[at] == u' ')
            ++at;
    }
    return starts;
}

// An English line: its names are longer than the Chinese ones, so each
// value from the polarity on starts on its heading's column (or a blank
// past the value before it).
QString englishPagerLine(QString line, const words::Pager &words)
{
    const std::vector<int> starts = columnStarts(translated(kPagerHeading));
    const QString values[] = {words.polarity, words.model, words.rate, words.tone};
    // The first two columns, number and address, are already in the line, so value i belongs to
    // column i + 2. The second bound keeps a translated heading with fewer columns from being read
    // past its end.
    for (std::size_t i = 0; i < std::size(values) && i + 2 < starts.size(); ++i) {
        // Skipping leaves no hole to fill: the next value pads from the line's present width to
        // its own column.
        if (values[i].isEmpty())
            continue;
        // The line comes in 21 cells wide, so a column starting on cell 24 gets 3 blanks. A line
        // already at or past the column still gets one, which keeps the values apart.
        line += text::blanks(std::max(starts[i + 2] - cellsOf(line), 1));
        line += values[i];
    }
    return line + text::kLineEnd;
}

QString pagerLine(int pager, const words::Pager &words)
{
    QString line = QString::number(pager).rightJustified(3) + text::blanks(5);
    // Takes seven digits for granted, as words::pager builds them, and puts a blank between them.
    for (int i = 0; i < 6; ++i)
        line += words.address[i] + QLatin1Char(' ');
    line += words.address[6];
    if (interfaceLanguage() == Language::English)
        return englishPagerLine(line, words);
    line += text::blanks(5) + words.polarity + text::blanks(5);
    // Model and rate are empty together, so testing the model is enough for both.
    if (!words.model.isEmpty())
        line += words.model + text::blanks(4) + words.rate + text::blanks(3);
    if (!words.tone.isEmpty())
        line += QLatin1Char(' ') + words.tone;
    return line + text::kLineEnd;
}

Decoded pagers(const MemoryImages &images)
{
    QString lines;
    for (int pager = 1; pager <= host::kPagerCount; ++pager)
        if (const auto words = words::pager(hostOf(images), pager))
            lines += pagerLine(pager, *words);
    // With no pager at all the message takes the place of the lines in the field itself; no box is
    // raised, unlike for table callers.
    return {lines.isEmpty() ? QCoreApplication::translate("veluna", "不存在传呼号！") : lines, std::nullopt};
}

// --- table callers --------------------------------------------------------

QString tableLine(const words::TableCaller &binding)
{
    QString line = text::number(binding.table).leftJustified(10);
    // The table number fills cells 0 to 9, the hex pairs start on 10, 14 and 18, and the eight
    // blanks put the first pager on cell 28. Three-digit pagers take four cells with their leading
    // blank: 28 + 4 + 12 + 4 + 12 + 4 = 64, which is kWidestLineCells. Change these widths and
    // that constant together.
    const int codeBlanks[tablerec::kCallerCodeSize] = {2, 2, 8};
    for (int i = 0; i < tablerec::kCallerCodeSize; ++i)
        line += text::hexPair(binding.callerCode[i]) + text::blanks(codeBlanks[i]);
    for (int slot = 0; slot < tablerec::kPagerSlots; ++slot) {
        if (slot > 0)
            line += text::blanks(12);
        line += words::pagerSlot(binding.pagers[slot]);
    }
    return line + text::kLineEnd;
}

Decoded tableCallers(const MemoryImages &images)
{
    const std::vector<words::TableCaller> bindings = words::tableCallers(hostOf(images));
    // The empty text clears the field, and the box tells why.
    if (bindings.empty())
        return {QString(),
                BoxText{BoxText::Kind::Error, translated(kNoteTitle),
                        QCoreApplication::translate("veluna", "没有餐桌号！")}};
    QString lines = QCoreApplication::translate("veluna", "共有%1个餐桌号：").arg(text::number(double(bindings.size())))
        + text::kLineEnd;
    for (const words::TableCaller &binding : bindings)
        lines += tableLine(binding);
    return {lines, std::nullopt};
}

// --- single settings ------------------------------------------------------

Decoded txFrequency(const MemoryImages &images)
{
    return {QCoreApplication::translate("veluna", "发射机频率为%1").arg(words::txFrequency(hostOf(images))),
            std::nullopt};
}

Decoded receiverNumber(const MemoryImages &images)
{
    // Asks which read was started last, not whether subram is filled. After a later host read this
    // text comes up although the receiver's image is still held.
    if (!images.lastsub)
        return {QCoreApplication::translate("veluna", "不存在接收器号！"), std::nullopt};
    const auto number = words::receiverNumber(images.subram);
    if (!number)
        return {QCoreApplication::translate("veluna", "没设置接收机号码！"), std::nullopt};
    return {QCoreApplication::translate("veluna", "此接收机的号码为：%1号").arg(*number), std::nullopt};
}

Decoded rxFrequency(const MemoryImages &images)
{
    return {QCoreApplication::translate("veluna", "接收机的频率为%1").arg(words::rxFrequency(images.subram)),
            std::nullopt};
}

Decoded unitType(const MemoryImages &images)
{
    return {QCoreApplication::translate("veluna", "信息机类型为%1").arg(words::unitType(hostOf(images))), std::nullopt};
}

Decoded promptLanguage(const MemoryImages &images)
{
    const auto language = words::promptLanguage(hostOf(images));
    if (!language)
        return {QCoreApplication::translate("veluna", "当前没有设置过语音机的提示语种！"), std::nullopt};
    return {QCoreApplication::translate("veluna", "当前语音机的提示语种为%1").arg(*language), std::nullopt};
}

Decoded callInitiator(const MemoryImages &images)
{
    const auto word = words::callInitiator(hostOf(images));
    if (!word)
        return {QCoreApplication::translate("veluna", "当前呼叫发起人的类型没有设置"), std::nullopt};
    // The code of no word gives an empty string, so the sentence then ends at its colon.
    return {QCoreApplication::translate("veluna", "呼叫发起人的设置为：%1").arg(*word), std::nullopt};
}

Decoded keyPhrases(const MemoryImages &images)
{
    QString lines;
    for (int key = 1; key <= host::kKeyCount; ++key) {
        // The key number goes in before the phrase, so the phrase is inserted last and is not
        // searched for markers.
        if (const auto phrase = words::keyPhrase(hostOf(images), key))
            lines += QCoreApplication::translate("veluna", "按键%1的语音提示内容为：%2").arg(key).arg(*phrase);
        else
            lines += QCoreApplication::translate("veluna", "按键%1的语音提示内容没有设置").arg(key);
        lines += text::kLineEnd;
    }
    return {lines, std::nullopt};
}

// A prompt with text ends its line; the code of no text adds nothing.
QString handheldPrompt(const MemoryImages &images, words::HandheldCall call)
{
    // Nothing and an empty string differ here: nothing means never set and gets a sentence, empty
    // means set to no text.
    const auto prompt = words::handheldPrompt(hostOf(images), call);
    if (!prompt)
        return QCoreApplication::translate("veluna", "此内容没有设置");
    return prompt->isEmpty() ? QString() : *prompt + text::kLineEnd;
}

Decoded handheldPrompts(const MemoryImages &images)
{
    // The line end after the first prompt comes on top of the prompt's own, so a prompt with text
    // is followed by an empty line. Unset or without text, the second sentence starts on the very
    // next line.
    return {QCoreApplication::translate("veluna", "按餐桌号呼叫的方式为：")
                + handheldPrompt(images, words::HandheldCall::ByTable) + text::kLineEnd
                + QCoreApplication::translate("veluna", "按传呼号呼叫的方式为：")
                + handheldPrompt(images, words::HandheldCall::ByPager),
            std::nullopt};
}

// --- the items --------------------------------------------------------------

// Which read an item needs before it decodes anything.
enum class Guard { HostRead, ReceiverRead, None };

// The guard is tested before `decode` is called, so a decoder may rely on the image it names. The
// name is the source text, translated only when shown.
struct ItemRow {
    Item item;
    const char *name;
    Guard guard;
    Heading heading;
    Decoded (*decode)(const MemoryImages &);
};

// ReceiverNumber has no guard because its decoder answers in the text field for itself when there
// is no receiver read to show.
constexpr std::array<ItemRow, 10> kItems = {{
    {Item::Pagers, QT_TRANSLATE_NOOP("veluna", "传呼号"), Guard::HostRead, Heading::Pagers, pagers},
    {Item::TableCallers, QT_TRANSLATE_NOOP("veluna", "餐桌号"), Guard::HostRead, Heading::TableCallers, tableCallers},
    {Item::TxFrequency, QT_TRANSLATE_NOOP("veluna", "发射机频率"), Guard::HostRead, Heading::None, txFrequency},
    {Item::ReceiverNumber, QT_TRANSLATE_NOOP("veluna", "接收机号"), Guard::None, Heading::None, receiverNumber},
    {Item::RxFrequency, QT_TRANSLATE_NOOP("veluna", "接收机频率"), Guard::ReceiverRead, Heading::None, rxFrequency},
    {Item::UnitType, QT_TRANSLATE_NOOP("veluna", "信息机类型"), Guard::HostRead, Heading::None, unitType},
    {Item::PromptLanguage, QT_TRANSLATE_NOOP("veluna", "提示语种类"), Guard::HostRead, Heading::None, promptLanguage},
    {Item::CallInitiator, QT_TRANSLATE_NOOP("veluna", "呼叫发起人"), Guard::HostRead, Heading::None, callInitiator},
    {Item::KeyPhrases, QT_TRANSLATE_NOOP("veluna", "按键对应语"), Guard::HostRead, Heading::None, keyPhrases},
    {Item::HandheldPrompts, QT_TRANSLATE_NOOP("veluna", "手持呼叫器提示语"), Guard::HostRead, Heading::None,
     handheldPrompts},
}};

// Checked while compiling because itemName and typedDisplay index kItems by the item's value: a
// row out of place would show another item's name and text.
constexpr bool inListOrder()
{
    for (std::size_t i = 0; i < kItems.size(); ++i)
        if (int(kItems[i].item) != int(i))
            return false;
    return true;
}
static_assert(inListOrder(), "an item's value is its list index");

// An image opened from a file passes as well, since takeFromFile sets the same flags as a
// completed read.
std::optional<BoxText> refusal(Guard guard, const MemoryImages &images)
{
    if (guard == Guard::HostRead && !images.mainread)
        return BoxText{BoxText::Kind::Error, translated(kErrorTitle), translated(imagetexts::kNoHostImage)};
    if (guard == Guard::ReceiverRead && !images.subread)
        return BoxText{BoxText::Kind::Error, translated(kErrorTitle),
                       QCoreApplication::translate("veluna", "还没有读取分机内容，操作无效！")};
    return std::nullopt;
}

} // namespace

QStringList itemNames()
{
    QStringList names;
    for (const ItemRow &row : kItems)
        names.append(QString::fromUtf8(row.name));
    return names;
}

QStringList shownItemNames()
{
    QStringList names;
    for (const ItemRow &row : kItems)
        names.append(translated(row.name));
    return names;
}

// Indexes without a check, so only the enumerators of Item may be passed.
QString itemName(Item item)
{
    return translated(kItems[std::size_t(item)].name);
}

int tableCallerItem()
{
    return int(Item::TableCallers);
}

QString keyPhrase(int code)
{
    return words::keyPhraseOfCode(code);
}

TypedText typedDisplay(int item, const MemoryImages &images)
{
    if (!images.anyread)
        return {false, Heading::None, QString(), nothingRead()};
    TypedText outcome{true, Heading::None, QString(), std::nullopt};
    // No choice (-1) or an unknown index is no error: the result is shown with an empty text,
    // which clears the field.
    if (item < 0 || item >= int(kItems.size()))
        return outcome;
    const ItemRow &chosen = kItems[item];
    // Assigns and tests at once. On a refusal the heading and text are still empty, so the field
    // is cleared beside the box.
    if ((outcome.box = refusal(chosen.guard, images)))
        return outcome;
    outcome.heading = chosen.heading;
    Decoded decoded = chosen.decode(images);
    outcome.text = std::move(decoded.text);
    outcome.box = std::move(decoded.box);
    return outcome;
}

} // namespace veluna::display
