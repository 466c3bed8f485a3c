#pragma once
// A plan's workbook read whole: every sheet through the list reader with
// its kind's rules. Any problem (the file, a sheet missing, a heading, a
// cell) refuses the whole plan, each named with its sheet, row and column;
// the cross-checks warn and refuse nothing.
#include "plansheets.h"
#include "siteplan.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <vector>

namespace veluna::plan {

struct PlanProblem {
    Sheet sheet = Sheet::Site;
    QString sheetName; // as the workbook names it ("" when it has none)
    int line = 0;    // 0: the sheet as a whole
    QString column;  // the column's heading, where the problem has one
    QString text;
    // "传呼机，第 3 行，地址码：地址码应为7位数字！"
    QString described() const;
};

struct ReadPlan {
    QString fileProblem; // not empty: the file cannot be taken at all
    std::vector<PlanProblem> problems;
    int problemCount = 0; // all of them; `problems` keeps the first ones
    SitePlan plan;
    QStringList warnings; // the cross-checks
    bool good() const { return fileProblem.isEmpty() && problemCount == 0; }
};

ReadPlan planOfSheets(const PlanSheets &sheets);
ReadPlan planOfBytes(QByteArrayView bytes);
ReadPlan readPlan(const QString &path);

// Every problem of a plan refused, one a line, after the file's.
QStringList problemLines(const ReadPlan &read);

} // namespace veluna::plan
