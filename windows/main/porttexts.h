#pragma once
// What the main window's port row says (shown with Form1's tr()).
#include <QtGlobal>

namespace veluna::porttexts {

// The toggle while the port is closed, and while it is open.
inline constexpr char kOpenCaption[] = QT_TRANSLATE_NOOP("veluna::Form1", "打开");
inline constexpr char kCloseCaption[] = QT_TRANSLATE_NOOP("veluna::Form1", "关闭");
// The status at start and after the port went away; after the operator's 关闭.
inline constexpr char kClosed[] = QT_TRANSLATE_NOOP("veluna::Form1", "串口关闭");
inline constexpr char kClosedByOperator[] = QT_TRANSLATE_NOOP("veluna::Form1", "串口已关闭");
// After the port's text.
inline constexpr char kOpened[] = QT_TRANSLATE_NOOP("veluna::Form1", "已打开");
inline constexpr char kCannotOpen[] = QT_TRANSLATE_NOOP("veluna::Form1", "没发现此端口或端口已被其它程序占用!");

} // namespace veluna::porttexts
