#pragma once
// The read window's 打印…: the host image as a site sheet, printed through
// the print dialog (which also writes it as a PDF file).
#include "rowjob.h"

namespace veluna {

class PrintSheetJob : public RowJob {
public:
    using RowJob::RowJob;
    Button button() const override;
    void run() override;
};

} // namespace veluna
