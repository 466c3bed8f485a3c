#pragma once
// The two named fonts of the windows, with the families Linux offers.
#include <QFont>

namespace veluna {

QFont kaitiFont(int points);   // "楷体_GB2312"
QFont songtiFont(int points);  // "宋体"

} // namespace veluna
