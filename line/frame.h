#pragma once
// Frames on the line to the host unit.
//   request: 55 55 AA | 01 command N payload... | checksum
//   reply:   55 AA    | 02 command L payload... | checksum
// The checksum is the complement of the byte sum of the body (direction
// byte through the last payload byte).
#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>

namespace veluna::frame {

inline constexpr std::uint8_t kLead = 0x55;
inline constexpr std::uint8_t kSync = 0xAA;
inline constexpr std::uint8_t kRequest = 0x01;
inline constexpr std::uint8_t kReply = 0x02;
inline constexpr QByteArrayView kRequestLeadIn{"\x55\x55\xAA", 3};
inline constexpr QByteArrayView kReplyLeadIn{"\x55\xAA", 2};
// Offsets inside a body.
inline constexpr int kDirection = 0;
inline constexpr int kCommand = 1;
inline constexpr int kLength = 2;
inline constexpr int kPayload = 3;
// Header bytes of a body (direction, command, length) and the checksum.
inline constexpr int kBodyOverhead = 4;

// Complement of the sum of `body` modulo 256.
std::uint8_t checksum(QByteArrayView body);

// Body without the lead-in: direction, command, length, payload, checksum.
QByteArray body(std::uint8_t direction, std::uint8_t command, QByteArrayView payload);
// Whole frames, lead-in included.
QByteArray request(std::uint8_t command, QByteArrayView payload = {});
QByteArray reply(std::uint8_t command, QByteArrayView payload = {});

// A request taken apart.
struct Request {
    std::uint8_t command = 0;
    QByteArray payload;
};

// A reply taken apart.
struct Reply {
    std::uint8_t command = 0;
    QByteArray payload;

    int length() const { return int(payload.size()); }
    // Payload byte `index`; 0 outside the payload.
    std::uint8_t byte(int index) const
    {
        return index >= 0 && index < payload.size() ? std::uint8_t(payload[index]) : 0;
    }
};

} // namespace veluna::frame
