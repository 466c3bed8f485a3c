#pragma once
// What the installer is told of a plan, the same in the window and on the
// terminal: its problems, what applying it changes, the rows to walk, how
// an apply ended.
#include "planapply.h"
#include "plandiff.h"
#include "planexport.h"
#include "planread.h"

#include <QString>
#include <QStringList>

namespace veluna::plantexts {

inline constexpr char kApplyTitle[] = QT_TRANSLATE_NOOP("veluna", "应用站点方案");

// "站点方案有 3 个问题，什么也没有发送：" and one line a problem.
QString refusal(const QString &path, const plan::ReadPlan &read);

// One entry of a difference: its item, its key (a pager's number, a
// binding's caller code or else its table, a setting's name), its values
// in the plan and on the host ("" where absent), its line.
struct DifferenceText {
    QString item;
    QString key;
    QString plan;
    QString host;
    QString line;
};
std::vector<DifferenceText> differenceTexts(const compare::Comparison &comparison);
QStringList differenceLines(const compare::Comparison &comparison);

// "餐桌第 12 行：餐桌号 5，传呼号 3、4"
QString rowLine(const sitelist::ListedTable &row);
QStringList rowLines(const std::vector<sitelist::ListedTable> &rows);

// "站点方案“巴黎餐厅”与主机相同" or "……与主机有 3 处不同" (a heading line).
QString diffHeading(const QString &site, const compare::Comparison &comparison);

// What applying would change, as `plan diff` prints it: the heading, each
// difference, the rows to walk, the cross-checks.
QStringList diffText(const QString &site, const plan::PlanDiff &diff, const QStringList &warnings);

// "站点方案（传呼机 40 个，餐桌呼叫器 12 个）已导出到文件：…", and why not.
QString exported(const plan::PlanExport &plan, const QString &path);
QString exportFailed(const QString &path, const QString &reason);

// Each write the host took, and each refused or unanswered with why.
QStringList writtenLines(const plan::ApplyReport &report);
QStringList failedLines(const plan::ApplyReport &report);
// The one-line outcome of an apply.
QString applyOutcome(const plan::ApplyReport &report);

} // namespace veluna::plantexts
