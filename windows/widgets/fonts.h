#pragma once
// The two named fonts of the windows, with the families Linux offers.
#include <QFont>

namespace veluna {

QFont kaitiFont(int points);   // "楷体_GB2312"
QFont songtiFont(int points);  // "宋体"

// Columns laid out with blanks need a fixed-pitch font in which a Chinese
// character takes exactly two Latin cells. The width of one cell of `font`,
// or 0 where the font does not keep such columns.
qreal columnCell(const QFont &font);
// The largest such font, among the families that have it, whose cell is at
// most `widestCell` pixels wide ("宋体" where there is one).
QFont columnFont(qreal widestCell);

} // namespace veluna
