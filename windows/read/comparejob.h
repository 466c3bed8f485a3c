#pragma once
// The read window's 对比…: a file compared with the window's image of its
// kind, the differences listed in the text field.
#include "rowjob.h"

namespace veluna {

class CompareImageJob : public RowJob {
public:
    using RowJob::RowJob;
    Button button() const override;
    void run() override;
};

} // namespace veluna
