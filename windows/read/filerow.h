#pragma once
// The read window's row below its text field: one button a job, in the
// order they were added, as wide together as the text field.
#include "rowjob.h"

#include <memory>
#include <vector>

class QPushButton;

namespace veluna {

class FileRow {
public:
    // The buttons are the window's own (`parts.window`).
    explicit FileRow(RowJobParts parts);
    ~FileRow();

    // What the jobs are given; the window may replace its dialogs and its
    // notice later.
    RowJobParts &parts() { return parts_; }

    // A job of type `Job` (constructed from the parts) on a new button at
    // the row's end; its press runs the job.
    template <typename Job> QPushButton *add() { return add(std::make_unique<Job>(parts_)); }
    QPushButton *add(std::unique_ptr<RowJob> job);

    // Places the buttons, once every job was added. A button is at least
    // as wide as designed and as its caption needs; the room left is
    // shared out between them.
    void place();

private:
    RowJobParts parts_;
    std::vector<std::unique_ptr<RowJob>> jobs_;
    std::vector<QPushButton *> buttons_;
};

} // namespace veluna
