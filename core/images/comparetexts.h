#pragma once
// What the comparison of two images says, for the read window and the
// terminal alike. The values themselves are the typed display's words.
#include "imagecompare.h"

#include <array>

namespace veluna::comparetexts {

// Names the two images: "对比：/home/site.bin → 读取的主机内容".
inline constexpr char kHeading[] = "对比：%1 → %2";
inline constexpr char kHostRead[] = "读取的主机内容";
inline constexpr char kReceiverRead[] = "读取的分机内容";
inline constexpr char kSame[] = "没有差异";

// One entry a line: "传呼号 3：地址码 1234567 → 7654321，音调 音调1 → 音调2".
inline constexpr char kPagerEntry[] = "传呼号 %1";
inline constexpr char kBindingEntry[] = "餐桌号 %1（特征码 %2）";
inline constexpr char kEntryEnd[] = "：";
inline constexpr char kAdded[] = "新增（%1）";
inline constexpr char kRemoved[] = "删除（%1）";
inline constexpr char kBetweenFields[] = "，";
inline constexpr char kArrow[] = " → ";
// A value never set, and a value the display writes no words for.
inline constexpr char kNotSet[] = "没有设置";
inline constexpr char kNoWords[] = "无";

// The item the typed display does not list.
inline constexpr char kDisplayItem[] = "显示屏";

// Each field: its key in JSON, its words (none for the one value of a
// setting, which its item names).
struct FieldText {
    compare::Field field;
    const char *key;
    const char *words;
};
inline constexpr std::array<FieldText, 18> kFields = {{
    {compare::Field::Address, "address", "地址码"},
    {compare::Field::Polarity, "polarity", "极性"},
    {compare::Field::Model, "model", "机型"},
    {compare::Field::Rate, "rate", "速率"},
    {compare::Field::Tone, "tone", "音调"},
    {compare::Field::Table, "table", "餐桌号"},
    {compare::Field::CallerCode, "callerCode", "特征码"},
    {compare::Field::Pager1, "pager1", "对应传呼号1"},
    {compare::Field::Pager2, "pager2", "对应传呼号2"},
    {compare::Field::Pager3, "pager3", "对应传呼号3"},
    {compare::Field::Value, "value", ""},
    {compare::Field::DisplayMode, "mode", "显示方式"},
    {compare::Field::DisplayInterval, "interval", "间隔时间"},
    {compare::Field::Key1, "key1", "按键1"},
    {compare::Field::Key2, "key2", "按键2"},
    {compare::Field::Key3, "key3", "按键3"},
    {compare::Field::ByTable, "byTable", "按餐桌号呼叫的方式"},
    {compare::Field::ByPager, "byPager", "按传呼号呼叫的方式"},
}};

// Each change in JSON.
inline constexpr std::array<const char *, 3> kChangeKeys = {"added", "removed", "changed"};

} // namespace veluna::comparetexts
