#pragma once
// The settings a plan's 设置 sheet holds, one 项目/值 row each: the host
// image's settings beyond pagers and bindings, each named as the typed
// display names it and valued in its words, read back into the bytes that
// give those words.
#include "siteplan.h"

#include "core/images/memoryimages.h"

#include <QString>
#include <optional>

namespace veluna::plan {

int settingCount();
// The setting's name on the sheet (its source text), and as shown.
QString settingSourceName(int setting);
QString settingName(int setting);
// The setting a sheet's 项目 names: its Chinese or English name, in any case.
std::optional<int> settingNamed(const QString &item);

// The setting's value in the host image, as the sheet writes it.
QString settingWords(int setting, const MemoryImages::Image &host);

// The bytes a sheet's value stands for, or why the value is refused.
struct SettingValue {
    std::vector<std::pair<int, std::uint8_t>> bytes;
    QString refusal;
};
SettingValue settingValue(int setting, const QString &cell);

} // namespace veluna::plan
