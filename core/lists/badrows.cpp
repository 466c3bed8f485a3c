/*
 * Merges two sources of bad rows, those passed to add() and the refused ones given at
 * construction, into one sequence by line. Calls to add() must come in rising line order, with
 * finish() last, since the position in the refused list only moves forward.
 */
#include "badrows.h"

#include "sitelisttexts.h"

#include <limits>

namespace veluna::sitelist {

BadRows::BadRows(const std::vector<RefusedRow> &refused, BadRowSink sink) : refused_(refused), sink_(std::move(sink))
{
}

void BadRows::add(int line, const QString &text, int column)
{
    takeRefusedBefore(line);
    take({line, text, column});
}

void BadRows::finish(const CsvEnd &end)
{
    // The largest line number lets the remaining refused rows through.
    takeRefusedBefore(std::numeric_limits<int>::max());
    if (end.badQuote != 0)
        take({end.badQuote, texts::badQuote(end.unclosedQuote)});
}

void BadRows::takeRefusedBefore(int line)
{
    for (; nextRefused_ < refused_.size() && refused_[nextRefused_].line < line; ++nextRefused_)
        take({refused_[nextRefused_].line, refused_[nextRefused_].text});
}


void BadRows::take(BadRow row)
{
    ++count_;
    // The sink sees the row before it is moved into kept_.
    if (sink_)
        sink_(row);
    if (int(kept_.size()) < kKeptBadRows)
        kept_.push_back(std::move(row));
}

} // namespace veluna::sitelist
