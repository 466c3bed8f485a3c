#pragma once
// The code lists of the system, written once for the windows, the decoders
// and the host model. A code is its entry's place in its list; the host
// stores the code, never the name. Each entry is named by its Chinese
// name (the source text, UTF-8) and the comment of its list: its English
// name is the English catalogue's for that pair (core/texts/codenames.h
// shows and reads the names in both languages).
#include <QtGlobal>

#include <array>
#include <cstdint>
#include <optional>

namespace veluna::codes {

// An entry of a code list: QT_TRANSLATE_NOOP3("veluna", Chinese, list).
struct CodeName {
    const char *chinese;
    const char *list; // the catalogue's comment: which list the name is of
};

template <std::size_t N> using CodeList = std::array<CodeName, N>;

// Pager models and rates, in the order of their lists.
inline constexpr CodeList<4> kPagerModels = {{
    QT_TRANSLATE_NOOP3("veluna", "数字标准", "pager model"),
    QT_TRANSLATE_NOOP3("veluna", "数字新型", "pager model"),
    QT_TRANSLATE_NOOP3("veluna", "中文字符", "pager model"),
    QT_TRANSLATE_NOOP3("veluna", "英文", "pager model"),
}};
inline constexpr CodeList<3> kPagerRates = {{
    QT_TRANSLATE_NOOP3("veluna", "512", "pager rate"),
    QT_TRANSLATE_NOOP3("veluna", "1200", "pager rate"),
    QT_TRANSLATE_NOOP3("veluna", "2400", "pager rate"),
}};
inline constexpr CodeList<2> kPolarities = {{
    QT_TRANSLATE_NOOP3("veluna", "反", "pager polarity"),
    QT_TRANSLATE_NOOP3("veluna", "正", "pager polarity"),
}};
inline constexpr CodeList<4> kTones = {{
    QT_TRANSLATE_NOOP3("veluna", "音调1", "pager tone"),
    QT_TRANSLATE_NOOP3("veluna", "音调2", "pager tone"),
    QT_TRANSLATE_NOOP3("veluna", "音调3", "pager tone"),
    QT_TRANSLATE_NOOP3("veluna", "音调4", "pager tone"),
}};

// Pager type number -> model list index * 16 + rate list index.
inline constexpr std::array<std::uint8_t, 12> pagertypes = {
    0x21, 0x11, 0x01, 0x20, 0x10, 0x00, 0x31, 0x30, 0x22, 0x12, 0x02, 0x32};

// The host's letter code for a model and rate.
struct PagerLetter {
    char letter;
    int model; // index into kPagerModels
    int rate;  // index into kPagerRates
};
inline constexpr std::array<PagerLetter, 12> kPagerLetters = {{
    {'B', 1, 0}, {'C', 2, 2}, {'D', 1, 2}, {'E', 3, 1}, {'F', 3, 0}, {'H', 2, 0},
    {'I', 0, 2}, {'J', 3, 2}, {'K', 2, 1}, {'M', 0, 0}, {'Q', 1, 1}, {'U', 0, 1},
}};

constexpr std::optional<PagerLetter> letterForCode(int code)
{
    for (const auto &entry : kPagerLetters)
        if (entry.letter == code)
            return entry;
    return std::nullopt;
}

constexpr std::optional<char> letterForModelRate(int model, int rate)
{
    for (const auto &entry : kPagerLetters)
        if (entry.model == model && entry.rate == rate)
            return entry.letter;
    return std::nullopt;
}

// Receiver frequencies, code i = 314.2 + 0.2 i MHz.
inline constexpr std::array<double, 8> rxfreqs = {314.2, 314.4, 314.6, 314.8, 315.0, 315.2, 315.4, 315.6};
inline constexpr CodeList<8> kRxFreqTexts = {{
    QT_TRANSLATE_NOOP3("veluna", "314.2", "receiver frequency"),
    QT_TRANSLATE_NOOP3("veluna", "314.4", "receiver frequency"),
    QT_TRANSLATE_NOOP3("veluna", "314.6", "receiver frequency"),
    QT_TRANSLATE_NOOP3("veluna", "314.8", "receiver frequency"),
    QT_TRANSLATE_NOOP3("veluna", "315.0", "receiver frequency"),
    QT_TRANSLATE_NOOP3("veluna", "315.2", "receiver frequency"),
    QT_TRANSLATE_NOOP3("veluna", "315.4", "receiver frequency"),
    QT_TRANSLATE_NOOP3("veluna", "315.6", "receiver frequency"),
}};

// Message-unit types, the list that also picks the display mode (entry 0
// flashing, any other scrolling).
inline constexpr CodeList<2> kUnitTypes = {{
    QT_TRANSLATE_NOOP3("veluna", "数字", "message unit type"),
    QT_TRANSLATE_NOOP3("veluna", "语音", "message unit type"),
}};
// Display modes, by the same codes as the unit types that pick them.
inline constexpr CodeList<2> kDisplayModes = {{
    QT_TRANSLATE_NOOP3("veluna", "闪烁", "display mode"),
    QT_TRANSLATE_NOOP3("veluna", "滚动", "display mode"),
}};

// Voice message unit: language of spoken numbers.
inline constexpr CodeList<2> kLanguages = {{
    QT_TRANSLATE_NOOP3("veluna", "中文发音", "spoken numbers"),
    QT_TRANSLATE_NOOP3("veluna", "英文发音", "spoken numbers"),
}};

// What the voice unit speaks is in Chinese (or, for a few entries, in
// English): these lists are phrases, shown in English by their meaning
// with the spoken phrase beside it.
// Call initiator words, as listed and as quoted by the reader.
inline constexpr CodeList<9> kCallInitiators = {{
    QT_TRANSLATE_NOOP3("veluna", "号", "spoken call initiator"),
    QT_TRANSLATE_NOOP3("veluna", "桌", "spoken call initiator"),
    QT_TRANSLATE_NOOP3("veluna", "餐桌", "spoken call initiator"),
    QT_TRANSLATE_NOOP3("veluna", "厅", "spoken call initiator"),
    QT_TRANSLATE_NOOP3("veluna", "餐厅", "spoken call initiator"),
    QT_TRANSLATE_NOOP3("veluna", "房", "spoken call initiator"),
    QT_TRANSLATE_NOOP3("veluna", "包房", "spoken call initiator"),
    QT_TRANSLATE_NOOP3("veluna", "床", "spoken call initiator"),
    QT_TRANSLATE_NOOP3("veluna", "Table", "spoken call initiator"),
}};
// Key phrases.
inline constexpr CodeList<16> kKeyPhrases = {{
    QT_TRANSLATE_NOOP3("veluna", "取消", "spoken key phrase"),
    QT_TRANSLATE_NOOP3("veluna", "服务", "spoken key phrase"),
    QT_TRANSLATE_NOOP3("veluna", "需要服务", "spoken key phrase"),
    QT_TRANSLATE_NOOP3("veluna", "点菜", "spoken key phrase"),
    QT_TRANSLATE_NOOP3("veluna", "加水", "spoken key phrase"),
    QT_TRANSLATE_NOOP3("veluna", "酒水", "spoken key phrase"),
    QT_TRANSLATE_NOOP3("veluna", "茶水", "spoken key phrase"),
    QT_TRANSLATE_NOOP3("veluna", "买单", "spoken key phrase"),
    QT_TRANSLATE_NOOP3("veluna", "饮料", "spoken key phrase"),
    QT_TRANSLATE_NOOP3("veluna", "呼叫", "spoken key phrase"),
    QT_TRANSLATE_NOOP3("veluna", "紧急", "spoken key phrase"),
    QT_TRANSLATE_NOOP3("veluna", "找您", "spoken key phrase"),
    QT_TRANSLATE_NOOP3("veluna", "Service", "spoken key phrase"),
    QT_TRANSLATE_NOOP3("veluna", "Drink", "spoken key phrase"),
    QT_TRANSLATE_NOOP3("veluna", "Bill", "spoken key phrase"),
    QT_TRANSLATE_NOOP3("veluna", "Callsfor", "spoken key phrase"),
}};
// Calling places of handheld callers.
inline constexpr CodeList<3> kPlaces = {{
    QT_TRANSLATE_NOOP3("veluna", "厨房", "spoken calling place"),
    QT_TRANSLATE_NOOP3("veluna", "总台", "spoken calling place"),
    QT_TRANSLATE_NOOP3("veluna", "服务台", "spoken calling place"),
}};
// What follows the place in the handheld callers' prompt.
inline constexpr CodeName kPlaceSentenceRest
    = QT_TRANSLATE_NOOP3("veluna", "找您取（去）**桌", "spoken rest of the handheld callers' prompt");

// Not-set marker of one-byte codes.
inline constexpr std::uint8_t kNotSet = 0xFF;

} // namespace veluna::codes
