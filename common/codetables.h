#pragma once
// The code lists of the system, written once for the windows, the decoders
// and the host model. Texts are UTF-8. They are the host's values as the
// lists, the files and the command line name them: the same in every
// language of the interface.
#include <array>
#include <cstdint>
#include <optional>

namespace veluna::codes {

// Pager models and rates, in the order of their lists.
inline constexpr std::array<const char *, 4> kPagerModels = {"数字标准", "数字新型", "中文字符", "英文"};
inline constexpr std::array<const char *, 3> kPagerRates = {"512", "1200", "2400"};
inline constexpr std::array<const char *, 2> kPolarities = {"反", "正"};
inline constexpr std::array<const char *, 4> kTones = {"音调1", "音调2", "音调3", "音调4"};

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
inline constexpr std::array<const char *, 8> kRxFreqTexts = {
    "314.2", "314.4", "314.6", "314.8", "315.0", "315.2", "315.4", "315.6"};

// Message-unit types, the list that also picks the display mode (entry 0
// flashing, any other scrolling).
inline constexpr std::array<const char *, 2> kUnitTypes = {"数字", "语音"};

// Voice message unit: language of spoken numbers.
inline constexpr std::array<const char *, 2> kLanguages = {"中文发音", "英文发音"};
// Call initiator words, as listed and as quoted by the reader.
inline constexpr std::array<const char *, 9> kCallInitiators = {
    "号", "桌", "餐桌", "厅", "餐厅", "房", "包房", "床", "Table"};
// Key phrases.
inline constexpr std::array<const char *, 16> kKeyPhrases = {
    "取消", "服务", "需要服务", "点菜", "加水", "酒水", "茶水", "买单",
    "饮料", "呼叫", "紧急", "找您", "Service", "Drink", "Bill", "Callsfor"};
// Calling places of handheld callers.
inline constexpr std::array<const char *, 3> kPlaces = {"厨房", "总台", "服务台"};
// What follows the place in the handheld callers' prompt.
inline constexpr char kPlaceSentenceRest[] = "找您取（去）**桌";

// Not-set marker of one-byte codes.
inline constexpr std::uint8_t kNotSet = 0xFF;

} // namespace veluna::codes
