/*
 * Searches a growing buffer for one valid reply frame. A feed appends its bytes, judges again the
 * starts left waiting, then tries the new lead bytes as starts. Without a reply it cuts the buffer
 * back to the earliest start still waiting; with one it returns at once and leaves the buffer as
 * it is.
 */
#include "replyscanner.h"

#include "frame.h"

namespace veluna {

namespace {
// Lead-in, direction, command, length.
constexpr qsizetype kHeader = 5;
} // namespace

ReplyScanner::ReplyScanner(std::uint8_t command) : command_(command) {}

ReplyScanner::Candidate ReplyScanner::judge(qsizetype start) const
{
    const std::uint8_t expected[] = {frame::kLead, frame::kSync, frame::kReply, command_};
    const qsizetype available = buffer_.size() - start;
    // Compares as many bytes as there are, so a lone lead byte at the end counts as incomplete and
    // not as no frame.
    for (qsizetype i = 0; i < qsizetype(sizeof expected) && i < available; ++i)
        if (std::uint8_t(buffer_[start + i]) != expected[i])
            return Candidate::NotAFrame;
    if (available < kHeader)
        return Candidate::Incomplete;
    const qsizetype length = std::uint8_t(buffer_[start + 4]);
    if (available < kHeader + length + 1)
        return Candidate::Incomplete;
    // With a length byte of 3 the frame takes 5 + 3 + 1 = 9 bytes: the checksum covers the 6 at
    // offsets 2 to 7 and is itself at offset 8.
    const QByteArrayView body(buffer_.constData() + start + 2, length + 3);
    return frame::checksum(body) == std::uint8_t(buffer_[start + kHeader + length]) ? Candidate::Good
                                                                                     : Candidate::Bad;
}

ReplyScanner::Result ReplyScanner::feed(QByteArrayView bytes)
{
    buffer_.append(bytes);
    Result result;
    std::vector<qsizetype> stillWaiting;
    // Judges one start; true when it is the reply. Starts come in order:
    // the waiting frames first, then the bytes not yet looked at.
    const auto isTheReply = [&](qsizetype start) {
        switch (judge(start)) {
        case Candidate::NotAFrame:
            return false;
        case Candidate::Incomplete:
            stillWaiting.push_back(start);
            return false;
        case Candidate::Bad:
            ++result.badChecksums;
            return false;
        case Candidate::Good:
            result.reply = buffer_.mid(start + 2, std::uint8_t(buffer_[start + 4]) + 4);
            return true;
        }
        return false;
    };
    for (const qsizetype start : waiting_)
        if (isTheReply(start))
            return result;
    // Moves on by one byte even after a bad frame, so a reply that begins inside it is still
    // found.
    for (qsizetype start = unexamined_; start < buffer_.size(); ++start)
        if (std::uint8_t(buffer_[start]) == frame::kLead && isTheReply(start))
            return result;
    // Keep only what a later feed could still complete into a frame.
    const qsizetype keepFrom = stillWaiting.empty() ? buffer_.size() : stillWaiting.front();
    // With 20 bytes and starts 12 and 15 waiting, 12 bytes go, the starts become 0 and 3, and the
    // next feed's bytes begin at 8.
    buffer_.remove(0, keepFrom);
    for (qsizetype &start : stillWaiting)
        start -= keepFrom;
    waiting_ = std::move(stillWaiting);
    unexamined_ = buffer_.size();
    return result;
}

} // namespace veluna
