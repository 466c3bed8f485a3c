#pragma once
// What the operator is told of a series of writes (a restore, a list's
// writes), the same in the window and on the terminal; each side adds
// where its list of table callers stands.
#include "restore.h"

#include <QString>
#include <QStringList>

namespace veluna::restoretexts {

inline constexpr char kTitle[] = QT_TRANSLATE_NOOP("veluna", "恢复到主机");
// What will be written, and what cannot be.
QString confirmation(const RestorePlan &plan);
// "传呼机 3", "发射机频率"
QString nameOf(const RestoreStep &step);
// The steps named group by group, in the order they first come: "传呼机 1、2、4", "发射机频率".
QStringList gatheredNames(const std::vector<RestoreStep> &steps);
// "正在写入第 3 条，共 46 条：传呼机 3"
QString progress(const RestorePlan &plan, int step);
// What was written, refused, failed and not run; `operation` names the run
// ("恢复到主机", "导入传呼机").
QString summary(const RestorePlan &plan, const RestoreTally &tally, const QString &operation);
// "餐桌呼叫器（228个）需在每个呼叫器上按服务键重新绑定", without its end:
// each side says where its list stands.
QString keyPressNeeded(const RestorePlan &plan);
// The items of an image that their commands' own rules refuse: nothing
// was written.
QString refusedItems(const RestorePlan &plan, const std::vector<RestoreEntry> &refused);
// Why a restore was refused.
QString refusal(const RestoreReport &report);
// Heads the list of the table callers that need a key press.
inline constexpr char kKeyPressListHeading[]
    = QT_TRANSLATE_NOOP("veluna", "以下餐桌呼叫器需在每个呼叫器上按服务键重新绑定：");

} // namespace veluna::restoretexts
