/*
 * Cuts request frames out of a byte stream that may arrive in pieces of any size. feed() and
 * expire() both run scan() over buffer_; they differ in what happens to an unfinished frame, which
 * feed() keeps for later bytes and expire() rejects. Bytes that are settled leave the buffer at
 * the end of the scan.
 */
#include "requestparser.h"

namespace veluna::hostsim {

namespace {
constexpr int kLeadInSize = 3;
// Lead-in, direction, command, length.
constexpr int kHeaderSize = kLeadInSize + 3;

// Length of the longest tail of `bytes` that could begin a lead-in.
qsizetype leadInPrefixAtEnd(QByteArrayView bytes)
{
    // Longest first: after 55 55 both bytes must stay, as keeping one would lose the start of a
    // lead-in. After 13 55 only one stays.
    for (qsizetype keep = std::min<qsizetype>(kLeadInSize - 1, bytes.size()); keep > 0; --keep)
        if (frame::kRequestLeadIn.startsWith(bytes.last(keep)))
            return keep;
    return 0;
}
} // namespace

RequestParser::RequestParser(IsKnown isKnown) : isKnown_(std::move(isKnown)) {}

ParseResult RequestParser::feed(QByteArrayView bytes)
{
    ParseResult result;
    buffer_.append(bytes);
    scan(result, false);
    return result;
}

ParseResult RequestParser::expire()
{
    ParseResult result;
    scan(result, true);
    return result;
}

void RequestParser::scan(ParseResult &result, bool lineQuiet)
{
    const QByteArrayView all(buffer_);
    qsizetype from = 0;
    for (;;) {
        const qsizetype start = all.indexOf(frame::kRequestLeadIn, from);
        if (start < 0) {
            // On a quiet line nothing is kept, so held() is 0 after expire().
            const qsizetype keep = lineQuiet ? 0 : leadInPrefixAtEnd(all.sliced(from));
            result.skippedBytes += all.size() - from - keep;
            from = all.size() - keep;
            break;
        }
        result.skippedBytes += start - from;
        const QByteArrayView rest = all.sliced(start);
        auto reject = [&](qsizetype size, const char *reason) {
            result.rejected.push_back({rest.first(std::min(size, rest.size())).toByteArray(), QLatin1String(reason)});
            // The rejected lead-in's first byte is noise; hunt again after it.
            result.skippedBytes += 1;
            from = start + 1;
        };
        if (rest.size() < kHeaderSize) {
            if (lineQuiet) {
                reject(rest.size(), "incomplete header");
                continue;
            }
            // The lead-in stays at the buffer's front, so noise already counted is not counted
            // again.
            from = start;
            break;
        }
        const auto direction = std::uint8_t(rest[kLeadInSize + frame::kDirection]);
        const auto command = std::uint8_t(rest[kLeadInSize + frame::kCommand]);
        const int length = std::uint8_t(rest[kLeadInSize + frame::kLength]);
        if (direction != frame::kRequest) {
            reject(kHeaderSize, "not a request");
            continue;
        }
        // Checked before waiting for the body, so that a length isKnown_ refuses is never waited
        // for.
        if (!isKnown_(command, length)) {
            reject(kHeaderSize, "unknown command or length");
            continue;
        }
        // With a 2-byte payload this is 3 + 4 + 2 = 9 bytes, and the body below is 5: direction
        // through payload, without the checksum.
        const qsizetype frameSize = kLeadInSize + frame::kBodyOverhead + length;
        if (rest.size() < frameSize) {
            if (lineQuiet) {
                reject(rest.size(), "incomplete frame");
                continue;
            }
            from = start;
            break;
        }
        const QByteArrayView body = rest.sliced(kLeadInSize, frameSize - kLeadInSize - 1);
        if (std::uint8_t(rest[frameSize - 1]) != frame::checksum(body)) {
            reject(frameSize, "bad checksum");
            continue;
        }
        // Rejected lead-in bytes were counted as skipped; a taken frame is not.
        result.requests.push_back({{command, body.sliced(frame::kPayload).toByteArray()}, rest.first(frameSize).toByteArray()});
        from = start + frameSize;
    }
    // The view `all` points into this buffer, so it must stay unchanged until the loop is done.
    buffer_.remove(0, from);
}

} // namespace veluna::hostsim
