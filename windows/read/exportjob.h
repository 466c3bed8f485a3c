#pragma once
// The read window's 导出…: the list chosen in the item list, as the host
// image holds it, to a CSV file or a workbook.
#include "rowjob.h"

namespace veluna {

class ExportListJob : public RowJob {
public:
    using RowJob::RowJob;
    Button button() const override;
    void run() override;
};

} // namespace veluna
