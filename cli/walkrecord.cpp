/*
 * Writes a walk's rows to standard output, each row once. Both before and rest call start first,
 * which sizes printed_, and both write through print, which marks the row there.
 */
#include "walkrecord.h"

#include "core/lists/sitelistexport.h"
#include "core/series/walktexts.h"

#include <algorithm>
#include <ostream>
#include <span>

namespace veluna::cli {

namespace {

QByteArray heading()
{
    return sitelist::exportTableRecords({}).bytes;
}

} // namespace

void WalkRecord::start(const WalkReport &walk)
{
    // A second pass would clear the printed marks and repeat the heading.
    if (started_)
        return;
    started_ = true;
    printed_.assign(walk.rows.size(), false);
    if (csv_)
        write(heading());
}

void WalkRecord::before(const WalkReport &walk, std::size_t row)
{
    start(walk);
    // The binary search relies on these indexes being in ascending order. A row held back here
    // stays unmarked, so a later call can still write it.
    const std::vector<std::size_t> unanswered = readBack_ ? unansweredRows(walk) : std::vector<std::size_t>{};
    for (std::size_t index = 0; index < row && index < printed_.size(); ++index)
        if (!printed_[index] && !std::ranges::binary_search(unanswered, index))
            print(walk, index);
}

void WalkRecord::rest(const WalkReport &walk)
{
    start(walk);
    for (std::size_t index = 0; index < printed_.size(); ++index)
        if (!printed_[index])
            print(walk, index);
}

void WalkRecord::print(const WalkReport &walk, std::size_t row)
{
    printed_[row] = true;
    if (!csv_)
        return terminal_.result(walktexts::rowLine(walk.rows[row]));
    const std::vector<sitelist::TableRecord> records = walkRecords(walk);
    // The export of one record begins with the heading again, so its length is cut off the front.
    write(sitelist::exportTableRecords(std::span(records).subspan(row, 1)).bytes.sliced(heading().size()));
}

void WalkRecord::write(const QByteArray &bytes)
{
    terminal_.out.write(bytes.constData(), bytes.size());
    terminal_.out.flush();
}

} // namespace veluna::cli
