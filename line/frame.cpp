/*
 * Builds request and reply frames around a shared body, whose last byte is its checksum.
 */
#include "frame.h"

namespace veluna::frame {

std::uint8_t checksum(QByteArrayView body)
{
    unsigned sum = 0;
    for (char c : body)
        sum += static_cast<std::uint8_t>(c);
    // Body 01 10 00 sums to 0x11, giving 0xEE.
    return static_cast<std::uint8_t>(~sum);
}

QByteArray body(std::uint8_t direction, std::uint8_t command, QByteArrayView payload)
{
    QByteArray out;
    out.reserve(payload.size() + kBodyOverhead);
    // The length is one byte, so a payload may have at most 255 bytes.
    out.append(char(direction)).append(char(command)).append(char(payload.size()));
    out.append(payload);
    out.append(char(checksum(out)));
    return out;
}

QByteArray request(std::uint8_t command, QByteArrayView payload)
{
    return kRequestLeadIn.toByteArray() + body(kRequest, command, payload);
}

QByteArray reply(std::uint8_t command, QByteArrayView payload)
{
    return kReplyLeadIn.toByteArray() + body(kReply, command, payload);
}

} // namespace veluna::frame
