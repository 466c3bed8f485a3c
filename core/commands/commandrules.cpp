/*
 * Picks the outcome of an exchange by scanning the command's reply table from the top, so a narrow
 * row must stand above a wider one.
 */
#include "commandrules.h"

namespace veluna {

const Outcome &judgeReply(const CommandRules &rules, bool replied, int length, std::uint8_t firstByte)
{
    if (!replied)
        return rules.timeout;
    for (const ReplyCase &row : rules.replies) {
        const bool lengthFits = row.length == kAny || row.length == length;
        const bool byteFits = row.firstByte == kAny || row.firstByte == firstByte;
        if (lengthFits && byteFits)
            return row.outcome;
    }
    // The table must hold at least one row: back() on an empty span is undefined.
    return rules.replies.back().outcome;
}

} // namespace veluna
