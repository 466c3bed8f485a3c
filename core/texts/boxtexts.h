#pragma once
// Titles and texts of the boxes that many commands and operations show.
#include <QtGlobal>

namespace veluna {

inline constexpr char kErrorTitle[] = QT_TRANSLATE_NOOP("veluna", "错误");
inline constexpr char kOkTitle[] = QT_TRANSLATE_NOOP("veluna", "OK");
inline constexpr char kNoteTitle[] = QT_TRANSLATE_NOOP("veluna", "注意");
inline constexpr char kTimeoutText[] = QT_TRANSLATE_NOOP("veluna", "超时没有返回数据!!");
inline constexpr char kWrongLengthText[] = QT_TRANSLATE_NOOP("veluna", "返回数据长度错误");
// Shown during a wait, at most once a period, when a frame's checksum is wrong.
inline constexpr char kBadChecksumText[] = QT_TRANSLATE_NOOP("veluna", "CRC校验错误");
// The same two with a full-width mark, as the initialisations and the
// repeater write say them.
inline constexpr char kTimeoutFullWidthText[] = QT_TRANSLATE_NOOP("veluna", "超时没有返回数据！");
inline constexpr char kWrongLengthFullWidthText[] = QT_TRANSLATE_NOOP("veluna", "返回数据长度错误！");
// The buttons of the boxes and of a series' progress.
inline constexpr char kOkButton[] = QT_TRANSLATE_NOOP("veluna", "确定");
inline constexpr char kCancelButton[] = QT_TRANSLATE_NOOP("veluna", "取消");

} // namespace veluna
