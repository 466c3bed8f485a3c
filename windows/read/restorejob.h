#pragma once
// The read window's 恢复到主机: the host image written back to the host as
// one series, with a progress dialog; the bindings that wait for a key
// press listed in the text field.
#include "rowjob.h"

namespace veluna {

struct RestoreReport;

class RestoreJob : public RowJob {
public:
    using RowJob::RowJob;
    Button button() const override;
    void run() override;

private:
    void showRestored(const RestoreReport &report);
};

} // namespace veluna
