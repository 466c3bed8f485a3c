// Any bytes, fed in any pieces: the scanner never accepts a frame for
// another command or with a bad checksum, and never holds more than one
// frame's worth of bytes while it waits for more.
#include "line/frame.h"
#include "line/replyscanner.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::uint8_t command = data[0];
    const std::uint8_t pieceSize = data[1] | 1;
    veluna::ReplyScanner scanner(command);
    for (std::size_t at = 2; at < size; at += pieceSize) {
        const std::size_t length = std::min<std::size_t>(pieceSize, size - at);
        const auto result = scanner.feed(QByteArrayView(reinterpret_cast<const char *>(data + at), length));
        if (!result.reply) {
            // Only what may still complete waits; a found reply ends the scan.
            if (scanner.held() >= veluna::ReplyScanner::kLongestFrame)
                std::abort();
            continue;
        }
        const QByteArray &reply = *result.reply;
        if (reply.size() < 4 || std::uint8_t(reply[0]) != 0x02 || std::uint8_t(reply[1]) != command
            || reply.size() != std::uint8_t(reply[2]) + 4
            || veluna::frame::checksum(QByteArrayView(reply).first(reply.size() - 1)) != std::uint8_t(reply.back()))
            std::abort();
        break;
    }
    return 0;
}
