#pragma once
// The values of a memory image in the words of the typed display: one
// pager, one table-caller binding, one setting. The display writes its
// lines and sentences around them; the comparison sets them side by side.
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace veluna::words {

// A device's memory from address 0: a host's (2048 bytes) or a receiver's
// (256 bytes), or more.
using Memory = std::span<const std::uint8_t>;

struct Pager {
    QString address;  // the seven address digits as hex digits, digit 1 first: "1234567"
    QString polarity; // "正" or "反"
    QString model;    // "数字新型"; empty for a code of no model and rate
    QString rate;     // "512"; empty likewise
    QString tone;     // "音调1" to "音调4"; empty for tones 4 to 15
    bool operator==(const Pager &) const = default;
};
// Pager `number` (1..40) of a host; nothing when its record is empty.
std::optional<Pager> pager(Memory host, int number);

struct TableCaller {
    int table = 0;
    std::array<std::uint8_t, 3> callerCode{};
    std::array<std::optional<int>, 3> pagers; // 1..199; nothing for none
    bool operator==(const TableCaller &) const = default;
};
// The bindings in use, in memory order; none when the count says none.
std::vector<TableCaller> tableCallers(Memory host);
// The caller code as hex pairs apart: "0A FF 00".
QString callerCode(const TableCaller &binding);
// A pager slot: its number text (" 5"), or "无".
QString pagerSlot(const std::optional<int> &pager);

// Single settings: the value's words without the sentence the display puts
// around them; nothing where the display says it was never set.
QString txFrequency(Memory host);                 // " 430.225MHz", "出厂默认频率 430.225MHz"
QString unitType(Memory host);                    // "“数字机”", "“语音机”"
std::optional<QString> promptLanguage(Memory host); // "“汉语”", "“英语”"
std::optional<QString> callInitiator(Memory host);  // "“桌”"; empty for the code of no word
std::optional<QString> keyPhrase(Memory host, int key); // key 1..3: "“取消”"
// The prompts of handheld callers: by table number or by pager number.
enum class HandheldCall { ByTable, ByPager };
std::optional<QString> handheldPrompt(Memory host, HandheldCall call); // "“厨房”找您取（去）**桌"; empty for no text
QString rxFrequency(Memory receiver);             // " 315MHz", "出厂默认频率 315.6MHz"
std::optional<QString> receiverNumber(Memory receiver); // " 5"

// The display setting, which the typed display does not show: the mode
// ("闪烁显示方式", "滚动显示方式") and the interval ("7秒"); nothing when erased.
std::optional<QString> displayMode(Memory host);
// The name of a display mode code, or the code where no list names it.
QString displayModeName(int mode);
std::optional<QString> displayInterval(Memory host);

// The words of a setting in their source language (as data keeps them)
// when the display translates them: "“数字机”" for the English display's
// words, the Chinese of a phrase the unit speaks shown beside its English
// ("“厅”" for "“Hall” (“厅”)"); any other text as it stands.
QString sourceWords(const QString &shown);

// The quoted key phrase of a code 0..15, empty for any other code.
QString keyPhraseOfCode(int code);

} // namespace veluna::words
