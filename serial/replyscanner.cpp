/*
 * Collects the fed bytes in one buffer and tries each lead byte in it as the start of a reply.
 * judge classifies the candidate at one position without changing anything; feed walks the
 * positions, returns at the first good frame and otherwise drops the bytes no later feed can need.
 * Start positions in reported_ are relative to the buffer, so they shift when its front is cut
 * off.
 */
#include "replyscanner.h"

#include "frame.h"

#include <algorithm>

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
    // The prefix is compared as far as bytes exist, so a wrong start is ruled out before the whole
    // header is in.
    for (qsizetype i = 0; i < qsizetype(sizeof expected) && i < available; ++i)
        if (std::uint8_t(buffer_[start + i]) != expected[i])
            return Candidate::NotAFrame;
    if (available < kHeader)
        return Candidate::Incomplete;
    const qsizetype length = std::uint8_t(buffer_[start + 4]);
    // Five header bytes, the payload and one checksum byte: with a length of 3 the frame takes 9
    // bytes.
    if (available < kHeader + length + 1)
        return Candidate::Incomplete;
    const QByteArrayView body(buffer_.constData() + start + 2, length + 3);
    return frame::checksum(body) == std::uint8_t(buffer_[start + kHeader + length]) ? Candidate::Good
                                                                                     : Candidate::Bad;
}

ReplyScanner::Result ReplyScanner::feed(QByteArrayView bytes)
{
    buffer_.append(bytes);
    Result result;
    std::optional<qsizetype> firstIncomplete;
    for (qsizetype start = 0; start < buffer_.size(); ++start) {
        if (std::uint8_t(buffer_[start]) != frame::kLead)
            continue;
        switch (judge(start)) {
        case Candidate::NotAFrame:
            break;
        case Candidate::Incomplete:
            if (!firstIncomplete)
                firstIncomplete = start;
            break;
        case Candidate::Good:
            result.reply = buffer_.mid(start + 2, std::uint8_t(buffer_[start + 4]) + 4);
            return result;
        case Candidate::Bad:
            // A bad frame behind an incomplete one stays in the buffer and is judged again by the
            // next feed; the list keeps it from being counted twice.
            if (std::find(reported_.begin(), reported_.end(), start) == reported_.end()) {
                reported_.push_back(start);
                ++result.badChecksums;
            }
            break;
        }
    }
    // Keep only what a later feed could still complete into a frame: an
    // incomplete candidate starts within the last longest frame, so the
    // buffer never holds more than that.
    const qsizetype keepFrom = firstIncomplete.value_or(buffer_.size());
    if (keepFrom > 0) {
        buffer_.remove(0, keepFrom);
        std::erase_if(reported_, [keepFrom](qsizetype s) { return s < keepFrom; });
        for (auto &s : reported_)
            s -= keepFrom;
    }
    return result;
}

} // namespace veluna
