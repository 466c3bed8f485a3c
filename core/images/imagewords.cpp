/*
 * Turns bytes and records of a host's or a receiver's memory into the words shown for them. The
 * readers go to fixed offsets of the memory map and, where a code can be unset or out of range,
 * test it before they look up its name. Offsets are not checked against the span, so the caller
 * has to pass the device's whole image. No result is kept between calls. sourceWords goes the
 * other way and finds the source text of words already translated.
 */
#include "imagewords.h"

#include "displaytext.h"

#include "core/texts/codenames.h"
#include "core/texts/language.h"

#include "common/codetables.h"
#include "common/memorymap.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace veluna::words {

using namespace memmap;

namespace {

QString quoted(const QString &word)
{
    return QStringLiteral("“%1”").arg(word);
}

// A phrase the unit speaks, quoted: “Order” (“点菜”) in English.
QString quotedSpoken(const codes::CodeName &name)
{
    return spokenPair(quoted(englishName(name)), quoted(chineseName(name)));
}

// For the settings with no table of codes to test against: there the erased byte means never set.
bool erased(Memory memory, int position)
{
    return memory[position] == kErased;
}

// The words of settings that the display translates.
constexpr char kFactoryTx[] = QT_TRANSLATE_NOOP("veluna", "出厂默认频率 430.225MHz");
constexpr char kVoiceUnit[] = QT_TRANSLATE_NOOP("veluna", "“语音机”");
constexpr char kDigitalUnit[] = QT_TRANSLATE_NOOP("veluna", "“数字机”");
// The index is the stored code, 0 for Chinese and 1 for English, and promptLanguage takes the size
// as its limit, so the order must stay.
constexpr std::array<const char *, 2> kLanguageWords = {QT_TRANSLATE_NOOP("veluna", "“汉语”"),
                                                        QT_TRANSLATE_NOOP("veluna", "“英语”")};
constexpr char kFlashing[] = QT_TRANSLATE_NOOP("veluna", "闪烁显示方式");
constexpr char kScrolling[] = QT_TRANSLATE_NOOP("veluna", "滚动显示方式");
// What sourceWords can trace back, by translating each in turn and comparing.
constexpr std::array<const char *, 7> kTranslatedWords = {kFactoryTx, kVoiceUnit,  kDigitalUnit, kLanguageWords[0],
                                                          kLanguageWords[1], kFlashing, kScrolling};

} // namespace

QString sourceWords(const QString &shown)
{
    const QString bare = shown.trimmed(); // the display's blank before a number aside
    for (const char *source : kTranslatedWords)
        if (bare == translated(source).trimmed())
            return QString::fromUtf8(source);
    // A phrase the unit speaks, its English beside it: the phrase.
    static const QRegularExpression kSpokenPair(QStringLiteral("^.*\\S\\s+\\((.*[\\x{2E80}-\\x{9FFF}].*)\\)$"));
    // Needs some text before the bracket and at least one Chinese character inside it, so a purely
    // Latin bracket is left alone. The quotation marks are part of what is captured.
    if (const QRegularExpressionMatch pair = kSpokenPair.match(bare); pair.hasMatch())
        return pair.captured(1);
    // The text as given, outer blanks included; only the comparisons used the trimmed one.
    return shown;
}

std::optional<Pager> pager(Memory host, int number)
{
    const std::uint8_t *record = host.data() + host::pagerRecord(number);
    const std::uint8_t kind = record[pagerrec::kKind];
    if (pagerrec::isEmpty(kind))
        return std::nullopt;
    Pager words;
    // Each byte holds two address digits, the high half first. hexDigit gets the whole byte for
    // the second one, so it has to look at the low four bits alone.
    for (int i = 0; i < 3; ++i) {
        const int pair = record[pagerrec::kAddress + i];
        words.address += text::hexDigit(pair >> 4) + text::hexDigit(pair);
    }
    // This byte is shared: digit 7 in the high half, the tone in the low half. Address bytes 12 34
    // 56 and 72 here, all in hex, give the address 1234567 and tone index 2, the third name.
    const int digit7Tone = record[pagerrec::kDigit7Tone];
    words.address += text::hexDigit(digit7Tone >> 4);
    words.polarity = shownName(codes::kPolarities[pagerrec::isNormalPolarity(kind) ? 1 : 0]);
    // Model and rate come from one letter, so both are filled or both stay empty; pagerLine counts
    // on that.
    if (const auto letter = codes::letterForCode(pagerrec::modelCode(kind))) {
        words.model = shownName(codes::kPagerModels[letter->model]);
        words.rate = shownName(codes::kPagerRates[letter->rate]);
    }
    const int tone = digit7Tone & 0x0F;
    if (tone < int(codes::kTones.size()))
        words.tone = shownName(codes::kTones[tone]);
    return words;
}

std::vector<TableCaller> tableCallers(Memory host)
{
    std::vector<TableCaller> bindings;
    const int count = host::tableRecordsInUse(host[host::kTableCount]);
    for (int index = 0; index < count; ++index) {
        const std::uint8_t *record = host.data() + host::tableRecord(index);
        TableCaller binding;
        binding.table = tablerec::tableNumber(record[tablerec::kTableHigh], record[tablerec::kTableLow]);
        for (int i = 0; i < tablerec::kCallerCodeSize; ++i)
            binding.callerCode[i] = record[tablerec::kCallerCode + i];
        // A slot without a pager stays empty in its place and later ones do not move up, so each
        // pager keeps its column.
        for (int slot = 0; slot < tablerec::kPagerSlots; ++slot) {
            const std::uint8_t pager = record[tablerec::kPagers + slot];
            if (!tablerec::isNoPager(pager))
                binding.pagers[slot] = pager;
        }
        bindings.push_back(std::move(binding));
    }
    return bindings;
}

QString callerCode(const TableCaller &binding)
{
    QString code;
    for (std::uint8_t byte : binding.callerCode)
        code += (code.isEmpty() ? QString() : QStringLiteral(" ")) + text::hexPair(byte);
    return code;
}

// Two cells, as a number of one digit: the typed display's columns stand.
constexpr CommentedText kNoPagerSlot = QT_TRANSLATE_NOOP3("veluna", "无", "an empty pager slot, two cells wide");

QString pagerSlot(const std::optional<int> &pager)
{
    return pager ? text::number(*pager) : translated(kNoPagerSlot);
}

QString txFrequency(Memory host)
{
    // The flag alone decides: while it says unset, the three frequency bytes are not looked at.
    if (!host::txFrequencyIsSet(host[host::kTxFrequencySet]))
        return translated(kFactoryTx);
    const int units = host::txUnits(host[host::kTxFrequency], host[host::kTxFrequency + 1], host[host::kTxFrequency + 2]);
    return text::number(units / host::kTxUnitsPerMHz) + QStringLiteral("MHz");
}

// There is no answer for an unset byte: whatever is not a voice unit reads as a digital one.
QString unitType(Memory host)
{
    return translated(host::isVoiceUnit(host[host::kMessageUnitType]) ? kVoiceUnit : kDigitalUnit);
}

std::optional<QString> promptLanguage(Memory host)
{
    const int code = host[host::kPromptLanguage];
    if (code >= int(kLanguageWords.size()))
        return std::nullopt;
    return translated(kLanguageWords[code]);
}

std::optional<QString> callInitiator(Memory host)
{
    // The code one past the last word is valid and means no word. Codes below it give a phrase,
    // the code itself an empty string, and those above it nothing, which the display reports as
    // not set.
    constexpr int kNoWord = int(codes::kCallInitiators.size());
    const int code = host[host::kCallInitiator];
    if (code > kNoWord)
        return std::nullopt;
    return code < kNoWord ? quotedSpoken(codes::kCallInitiators[code]) : QString();
}

QString keyPhraseOfCode(int code)
{
    if (code < 0 || code >= int(codes::kKeyPhrases.size()))
        return {};
    return quotedSpoken(codes::kKeyPhrases[code]);
}

std::optional<QString> keyPhrase(Memory host, int key)
{
    // Keys count from 1 and the bytes from 0, so key 3 is read at kKeyPhrases + 2.
    const int code = host[host::kKeyPhrases + key - 1];
    // Tested here although keyPhraseOfCode tests too: that one answers with an empty string, while
    // a key never set has to give nothing.
    if (code >= int(codes::kKeyPhrases.size()))
        return std::nullopt;
    return keyPhraseOfCode(code);
}

std::optional<QString> handheldPrompt(Memory host, HandheldCall call)
{
    // As in callInitiator, the code one past the table is a choice of its own and must not count
    // as never set.
    constexpr int kNoText = int(codes::kPlaces.size());
    const int code = host[call == HandheldCall::ByTable ? host::kHandheldByTable : host::kHandheldByPager];
    if (code > kNoText)
        return std::nullopt;
    if (code == kNoText)
        return QString();
    const codes::CodeName &place = codes::kPlaces[code];
    const codes::CodeName &rest = codes::kPlaceSentenceRest;
    // In English the place's meaning beside the whole spoken sentence: the
    // English of the sentence's rest would not fit the box's line.
    return spokenPair(quoted(englishName(place)), quoted(chineseName(place)) + chineseName(rest));
}

// A code past the table reads as the factory default, not as unset, so there is always a text.
QString rxFrequency(Memory receiver)
{
    const int code = receiver[receiver::kFrequencyCode];
    if (code >= int(codes::rxfreqs.size()))
        return QCoreApplication::translate("veluna", "出厂默认频率 315.6MHz");
    return text::number(codes::rxfreqs[code]) + QStringLiteral("MHz");
}

std::optional<QString> receiverNumber(Memory receiver)
{
    // Stored with an offset added: kNumberOffset + 5 is receiver 5. The offset itself or less
    // would give zero or a negative number, so it counts as not set.
    const int stored = receiver[receiver::kNumber];
    if (stored <= receiver::kNumberOffset)
        return std::nullopt;
    return text::number(stored - receiver::kNumberOffset);
}

// Takes the bare code and knows no erased value; displayMode tests for that before it asks.
QString displayModeName(int mode)
{
    switch (mode) {
    case 0:
        return translated(kFlashing);
    case 1:
        return translated(kScrolling);
    default: // no list offers it
        return QCoreApplication::translate("veluna", "显示方式代码%1").arg(mode);
    }
}

std::optional<QString> displayMode(Memory host)
{
    if (erased(host, host::kDisplayMode))
        return std::nullopt;
    return displayModeName(host[host::kDisplayMode]);
}

std::optional<QString> displayInterval(Memory host)
{
    if (erased(host, host::kDisplayInterval))
        return std::nullopt;
    return QCoreApplication::translate("veluna", "%1秒").arg(host[host::kDisplayInterval]);
}

} // namespace veluna::words
