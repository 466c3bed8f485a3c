#pragma once
// What the notices say while the host waits for a key at a device, for the
// notice windows and the terminal alike.
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace veluna::notices {

// Shown through translated() (core/texts/language.h).
// Form2: the host waits for a table caller's service key.
inline constexpr char kServiceKeyText[] = QT_TRANSLATE_NOOP("veluna", "   请按呼叫器的服务键!     ……4秒钟后自动返回……");
// Form4: the host waits for a key and # on an urge-dish device.
inline constexpr char kUrgeDishText[] = QT_TRANSLATE_NOOP("veluna", " 请按催菜器的任意键加#键     ……4秒钟后自动返回……");

// The lines a notice shows: its text, broken where a run of blanks stands
// between two phrases, each line without the blanks around it. The blanks
// were laid in to set the phrases apart and centred.
QStringList noticeLines(const QString &text);

} // namespace veluna::notices
