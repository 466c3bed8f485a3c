#pragma once
// The read window's site plan. 站点方案… opens a plan, shows in the text
// field what applying it would change to the window's host image (the
// host read first when the window holds none) and, on the operator's
// word, applies it to the host: the restore's progress for its read and
// writes, the binding window for the rows to walk, the host read into the
// window at the end. 导出方案… writes the plan of the window's host image
// under the site's name it asks.
#include "rowjob.h"

namespace veluna {

namespace plan {
struct ApplyReport;
}

class SitePlanJob : public RowJob {
public:
    using RowJob::RowJob;
    Button button() const override;
    void run() override;

private:
    bool readHostFirst();
    void showApplied(const plan::ApplyReport &report);
};

class ExportPlanJob : public RowJob {
public:
    using RowJob::RowJob;
    Button button() const override;
    void run() override;
};

} // namespace veluna
