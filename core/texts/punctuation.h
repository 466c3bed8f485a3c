#pragma once
// The marks that join the pieces of a composed text, shown with
// translated() (core/texts/language.h).
#include "language.h"

#include <QtGlobal>

namespace veluna {

// Between the items of a list: "传呼机 8、9".
inline constexpr char kListSeparator[] = QT_TRANSLATE_NOOP("veluna", "、");
// After the name of an entry or a group, before what it holds: "传呼机：3、4".
inline constexpr CommentedText kAfterName = QT_TRANSLATE_NOOP3("veluna", "：", "after the name of an entry");

} // namespace veluna
