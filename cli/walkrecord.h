#pragma once
// A walk's record on standard output, row by row as each row ends (the
// next row becomes current, or the walk ends), each line flushed: text
// lines, or CSV in the table list's form under its heading. So a walk cut
// short leaves its record so far. With a read back to follow, a row tried
// with no reply waits for it, since the read back may find its binding.
#include "terminal.h"

#include "core/series/tablewalk.h"

#include <vector>

namespace veluna::cli {

class WalkRecord {
public:
    WalkRecord(const Terminal &terminal, bool csv, bool readBack) : terminal_(terminal), csv_(csv), readBack_(readBack) {}

    // The walk starts: the CSV heading.
    void start(const WalkReport &walk);
    // The rows before `row` have ended.
    void before(const WalkReport &walk, std::size_t row);
    // Every row not written yet, in order.
    void rest(const WalkReport &walk);

private:
    void print(const WalkReport &walk, std::size_t row);
    void write(const QByteArray &bytes);

    const Terminal &terminal_;
    bool csv_;
    bool readBack_;
    bool started_ = false;
    std::vector<bool> printed_;
};

} // namespace veluna::cli
