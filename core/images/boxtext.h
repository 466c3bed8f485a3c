#pragma once
// A message box the reader asks for: kind, title and text.
#include "core/texts/boxtexts.h"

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
inline const BoxText kNothingRead{BoxText::Kind::Plain, QString::fromUtf8(kErrorTitle),
                                 QStringLiteral("读取数据区为空，请先读取主机或分机内容后再点击此按钮！")};

} // namespace veluna
