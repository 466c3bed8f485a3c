#pragma once
// The read window's 导入…: a site list chosen, told by its header which
// list it is; a pager list's pagers written to the host as one series with
// a progress dialog, a table list's callers bound one table at a time in
// the binding window.
#include "rowjob.h"

namespace veluna {

struct ImportReport;

class ImportListJob : public RowJob {
public:
    using RowJob::RowJob;
    Button button() const override;
    void run() override;

private:
    void showImported(const ImportReport &report);
};

} // namespace veluna
