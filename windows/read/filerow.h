#pragma once
// The read window's row below its text field: one button a job, in the
// order they were added, as wide together as the text field. A button
// whose caption would reach past the window goes on a further line below.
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

    // Places the buttons in a window `widthTwips` wide inside, once every
    // job was added. A button is at least as wide as designed and as its
    // caption needs; the room left on its line is shared out between the
    // line's buttons.
    void place(int widthTwips);
    // How much the row adds to the window's height.
    int heightTwips() const;
    // The row `down` pixels below its designed place (a window grown taller).
    void lower(int down);

private:
    void placeLine(std::size_t first, std::size_t end, int line, double dpi);

    RowJobParts parts_;
    std::vector<std::unique_ptr<RowJob>> jobs_;
    std::vector<QPushButton *> buttons_;
    int lines_ = 1;
    int lowered_ = 0;
    int firstGap_ = 0; // between the first line's buttons; a further line keeps to it
};

} // namespace veluna
