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
    // shared out between them. Captions too wide for one line (another
    // language) take a second.
    void place();
    int lineCount() const;
    // The room a line more takes below the first (pixels at `dpi`).
    static int lineStep(double dpi);
    // The row `down` pixels below its designed place (a window grown taller).
    void lower(int down);

private:
    void placeLine(const std::vector<QPushButton *> &buttons, int left, int top, int rowWidth, int height);

    RowJobParts parts_;
    std::vector<std::unique_ptr<RowJob>> jobs_;
    std::vector<QPushButton *> buttons_;
    int lowered_ = 0;
    int lines_ = 1;
};

} // namespace veluna
