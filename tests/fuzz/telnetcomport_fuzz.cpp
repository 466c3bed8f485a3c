// A server's bytes, any of them, cut into any pieces: the Telnet client
// holds at most one short subnegotiation, answers each negotiation at most
// once (so no server can make it talk without end), and data escaped for the
// wire comes through whole wherever the wire is cut.
#include "line/telnetcomport.h"

#include <cstdint>
#include <cstdlib>

namespace {
// Every (verb, option) answered once, plus the settings sent once.
constexpr qsizetype kMostAnswers = 4 * 256 * 3 + 256;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    const std::size_t pieceSize = (data[0] & 0x3F) + 1;
    const QByteArray wire(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    veluna::TelnetComPort telnet;
    QByteArray answers = telnet.opening();
    for (qsizetype at = 0; at < wire.size(); at += qsizetype(pieceSize)) {
        const QByteArray taken = telnet.take(wire.mid(at, qsizetype(pieceSize)), answers);
        if (taken.size() > qsizetype(pieceSize) || telnet.held() > veluna::TelnetComPort::kLongestSubnegotiation
            || answers.size() > kMostAnswers)
            std::abort();
    }

    // The same bytes as data: escaped, they come back unchanged.
    veluna::TelnetComPort carrier;
    const QByteArray escaped = veluna::TelnetComPort::escape(wire);
    QByteArray carried, ignored;
    for (qsizetype at = 0; at < escaped.size(); at += qsizetype(pieceSize))
        carried += carrier.take(escaped.mid(at, qsizetype(pieceSize)), ignored);
    if (carried != wire || !ignored.isEmpty())
        std::abort();
    return 0;
}
