#pragma once
// Finds the host's reply to one request in the bytes an exchange has
// received so far. Bytes are fed as they are read; the first complete frame
// 55 AA 02 <command> L <L bytes> <checksum> with a valid checksum is the
// reply. A complete frame with a bad checksum is counted once and skipped;
// an incomplete frame at the end waits for more bytes.
//
// Each byte is looked at as a frame start once, and a frame that may still
// complete is judged again only while it waits, so a feed costs time in
// proportion to its bytes and the scanner never holds more than the longest
// frame.
#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>
#include <optional>
#include <vector>

namespace veluna {

class ReplyScanner {
public:
    explicit ReplyScanner(std::uint8_t command);

    struct Result {
        // The reply body: direction, command, length, payload, checksum.
        std::optional<QByteArray> reply;
        // Complete frames with a bad checksum found by this feed.
        int badChecksums = 0;
    };

    Result feed(QByteArrayView bytes);

    // Bytes still held for a frame that may yet complete.
    qsizetype held() const { return buffer_.size(); }

    // The longest frame: lead-in, direction, command, length, 255 payload
    // bytes, checksum.
    static constexpr qsizetype kLongestFrame = 2 + 3 + 255 + 1;

private:
    enum class Candidate { NotAFrame, Incomplete, Good, Bad };
    Candidate judge(qsizetype start) const;

    std::uint8_t command_;
    // From the first frame that may still complete to the last byte fed.
    QByteArray buffer_;
    // Starts in buffer_ of the frames that may still complete, in order.
    std::vector<qsizetype> waiting_;
    // Where the bytes not yet looked at as frame starts begin in buffer_.
    qsizetype unexamined_ = 0;
};

} // namespace veluna
