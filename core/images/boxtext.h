#pragma once
// A message box the reader asks for: kind, title and text.
#include "core/texts/boxtexts.h"
#include "core/texts/language.h"

#include <QString>

namespace veluna {

struct BoxText {
    enum class Kind { Error, Plain };
    Kind kind = Kind::Error;
    QString title;
    QString text;
    bool operator==(const BoxText &) const = default;
};

// Shown by the typed display and the listing before anything was read.
inline constexpr char kNothingReadText[]
    = QT_TRANSLATE_NOOP("veluna", "读取数据区为空，请先读取主机或分机内容后再点击此按钮！");
inline BoxText nothingRead()
{
    return {BoxText::Kind::Plain, translated(kErrorTitle), translated(kNothingReadText)};
}

} // namespace veluna
