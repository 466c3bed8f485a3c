#pragma once
// What the operator is told of a walk through a table list, the same in the
// binding window and on the terminal.
#include "tablewalk.h"
#include "walkcheck.h"

#include "core/lists/listkind.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace veluna::walktexts {

// The rows' states, shown through translated() (core/texts/language.h).
inline constexpr char kWaiting[] = QT_TRANSLATE_NOOP("veluna", "待绑定");
inline constexpr char kBound[] = QT_TRANSLATE_NOOP("veluna", "已绑定");
inline constexpr char kSkipped[] = QT_TRANSLATE_NOOP("veluna", "跳过");
inline constexpr char kNoReply[] = QT_TRANSLATE_NOOP("veluna", "未响应");
inline constexpr char kFailed[] = QT_TRANSLATE_NOOP("veluna", "失败");
// The choice to delete each table's bindings (command 7) before its first binding.
inline constexpr char kReplaceChoice[] = QT_TRANSLATE_NOOP("veluna", "绑定前先删除每个餐桌号在主机中已有的绑定");

QString stateWord(WalkRowState state);
// "已绑定 A1 B2 C3", "未响应", "失败：返回数据长度错误".
QString stateText(const WalkRow &row);
// The row's pagers: "3、74、145", "无" where it has none.
QString pagers(const WalkRow &row);
// "餐桌号 12，传呼号 3、74、145"
QString rowName(const WalkRow &row);
// "请到餐桌 12，按回车后按呼叫器的服务键"
QString goToTable(int table);
// "第 3 个，共 40 个"
QString position(std::size_t row, std::size_t rows);
// "第 5 行：餐桌号 12，传呼号 3、74：已绑定 A1 B2 C3", one a row of the record.
QString rowLine(const WalkRow &row);

// A question with the list a file was found to be before it:
// "文件是餐桌呼叫器列表。" and the question.
QString withListFound(sitelist::ListKind kind, const QString &question);

// How the walk ended, then how many rows were bound, skipped, had no reply
// and failed (and were not tried, when it ended early).
QString summary(const WalkReport &report);

// The read-back check: that every bound caller stands in the host as it was
// bound, or a line for each row that does not.
QString checkResult(const WalkReport &report, const WalkCheck &check);
// "第 5 行（餐桌号 12，特征码 A1 B2 C3）：主机中没有这个呼叫器"
QString mismatchLine(const WalkReport &report, const WalkMismatch &mismatch);
// "第 5 行（餐桌号 21）：特征码 A1 B2 C3"
QString lateLine(const WalkReport &report, const LateBinding &late);

} // namespace veluna::walktexts
