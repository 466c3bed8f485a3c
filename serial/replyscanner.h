#pragma once
// Finds the host's reply to one request in the bytes an exchange has
// received so far. Bytes are fed as they are read; the first complete frame
// 55 AA 02 <command> L <L bytes> <checksum> with a valid checksum is the
// reply. A complete frame with a bad checksum is counted once and skipped;
// an incomplete frame at the end waits for more bytes.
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

private:
    enum class Candidate { NotAFrame, Incomplete, Good, Bad };
    Candidate judge(qsizetype start) const;

    std::uint8_t command_;
    QByteArray buffer_;
    // Starts of frames already judged bad, relative to buffer_.
    std::vector<qsizetype> reported_;
};

} // namespace veluna
