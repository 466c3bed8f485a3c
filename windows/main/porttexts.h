#pragma once
// What the main window's port row says.
namespace veluna::porttexts {

inline constexpr char kOpenCaption[] = "打开";   // the toggle while the port is closed
inline constexpr char kCloseCaption[] = "关闭";  // the toggle while it is open
inline constexpr char kClosed[] = "串口关闭";    // the status at start and after the port went away
inline constexpr char kClosedByOperator[] = "串口已关闭";
inline constexpr char kOpened[] = "已打开";      // after the port's text
inline constexpr char kCannotOpen[] = "没发现此端口或端口已被其它程序占用!";

} // namespace veluna::porttexts
