#pragma once
// The host's codes by name, in both languages. The windows, the typed
// display, the summaries and the terminal show the interface's name; the
// command line and the lists take a name in either language. The code
// stays the code: the names never reach the line or an image.
#include "common/codetables.h"

#include <QString>
#include <QStringList>
#include <span>

namespace veluna {

using CodeNames = std::span<const codes::CodeName>;

QString chineseName(const codes::CodeName &name);
QString englishName(const codes::CodeName &name);
// The name in the interface's language. A phrase the unit speaks is shown
// in English by its meaning with the spoken phrase beside it: "Order (点菜)".
QString shownName(const codes::CodeName &name);
QStringList shownNames(CodeNames names);
// "a, b, c" in English, "a、b、c" in Chinese.
QString shownChoices(CodeNames names);

// The same spoken pair for a composed phrase: `english (chinese)` in the
// English interface, `chinese` in the Chinese one.
QString spokenPair(const QString &english, const QString &chinese);

// The entry a text names, -1 when none: the Chinese name as written, then
// the Chinese, the English and the shown name with case and blanks
// forgiven, in that order (a list may hold an English phrase the unit
// speaks, "Table", beside the English meaning of a Chinese one).
int entryNamed(CodeNames names, const QString &text);

} // namespace veluna
