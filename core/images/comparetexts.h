#pragma once
// What the comparison of two images says, for the read window and the
// terminal alike. The values themselves are the typed display's words.
#include "imagecompare.h"

#include "core/texts/punctuation.h"

#include <array>

namespace veluna::comparetexts {

// Names the two images: "对比：/home/site.bin → 读取的主机内容".
inline constexpr char kHeading[] = QT_TRANSLATE_NOOP("veluna", "对比：%1 → %2");
inline constexpr char kHostRead[] = QT_TRANSLATE_NOOP("veluna", "读取的主机内容");
inline constexpr char kReceiverRead[] = QT_TRANSLATE_NOOP("veluna", "读取的分机内容");
inline constexpr char kSame[] = QT_TRANSLATE_NOOP("veluna", "没有差异");

// One entry a line: "传呼号 3：地址码 1234567 → 7654321，音调 音调1 → 音调2".
inline constexpr char kPagerEntry[] = QT_TRANSLATE_NOOP("veluna", "传呼号 %1");
inline constexpr char kBindingEntry[] = QT_TRANSLATE_NOOP("veluna", "餐桌号 %1（特征码 %2）");
// A binding without a caller code yet: a key press at the table makes it.
inline constexpr char kBindingToMake[] = QT_TRANSLATE_NOOP("veluna", "餐桌号 %1（待绑定）");
inline constexpr const CommentedText &kEntryEnd = kAfterName;
inline constexpr char kAdded[] = QT_TRANSLATE_NOOP("veluna", "新增（%1）");
inline constexpr char kRemoved[] = QT_TRANSLATE_NOOP("veluna", "删除（%1）");
inline constexpr char kBetweenFields[] = QT_TRANSLATE_NOOP("veluna", "，");
inline constexpr char kArrow[] = " → ";
// A value never set, and a value the display writes no words for.
inline constexpr char kNotSet[] = QT_TRANSLATE_NOOP("veluna", "没有设置");
inline constexpr char kNoWords[] = QT_TRANSLATE_NOOP("veluna", "无");

// The item the typed display does not list.
inline constexpr char kDisplayItem[] = QT_TRANSLATE_NOOP("veluna", "显示屏");

// Each field: its key in JSON, its words (none for the one value of a
// setting, which its item names).
struct FieldText {
    compare::Field field;
    const char *key;
    CommentedText words;
};
inline constexpr std::array<FieldText, 18> kFields = {{
    {compare::Field::Address, "address", {QT_TRANSLATE_NOOP("veluna", "地址码"), nullptr}},
    {compare::Field::Polarity, "polarity", {QT_TRANSLATE_NOOP("veluna", "极性"), nullptr}},
    {compare::Field::Model, "model", {QT_TRANSLATE_NOOP("veluna", "机型"), nullptr}},
    {compare::Field::Rate, "rate", {QT_TRANSLATE_NOOP("veluna", "速率"), nullptr}},
    {compare::Field::Tone, "tone", {QT_TRANSLATE_NOOP("veluna", "音调"), nullptr}},
    {compare::Field::Table, "table", QT_TRANSLATE_NOOP3("veluna", "餐桌号", "a binding's table number")},
    {compare::Field::CallerCode, "callerCode", {QT_TRANSLATE_NOOP("veluna", "特征码"), nullptr}},
    {compare::Field::Pager1, "pager1", {QT_TRANSLATE_NOOP("veluna", "对应传呼号1"), nullptr}},
    {compare::Field::Pager2, "pager2", {QT_TRANSLATE_NOOP("veluna", "对应传呼号2"), nullptr}},
    {compare::Field::Pager3, "pager3", {QT_TRANSLATE_NOOP("veluna", "对应传呼号3"), nullptr}},
    {compare::Field::Value, "value", {"", nullptr}},
    {compare::Field::DisplayMode, "mode", {QT_TRANSLATE_NOOP("veluna", "显示方式"), nullptr}},
    {compare::Field::DisplayInterval, "interval", {QT_TRANSLATE_NOOP("veluna", "间隔时间"), nullptr}},
    {compare::Field::Key1, "key1", {QT_TRANSLATE_NOOP("veluna", "按键1"), nullptr}},
    {compare::Field::Key2, "key2", {QT_TRANSLATE_NOOP("veluna", "按键2"), nullptr}},
    {compare::Field::Key3, "key3", {QT_TRANSLATE_NOOP("veluna", "按键3"), nullptr}},
    {compare::Field::ByTable, "byTable", {QT_TRANSLATE_NOOP("veluna", "按餐桌号呼叫的方式"), nullptr}},
    {compare::Field::ByPager, "byPager", {QT_TRANSLATE_NOOP("veluna", "按传呼号呼叫的方式"), nullptr}},
}};

// Each change in JSON.
inline constexpr std::array<const char *, 3> kChangeKeys = {"added", "removed", "changed"};

} // namespace veluna::comparetexts
