#pragma once
// The client side of a Telnet connection with the COM-PORT option
// (RFC 2217): it asks for binary transfer, sets the far serial port to the
// line's 9600 baud, 8 data bits, no parity, 1 stop bit once the server
// agrees to the option, answers the server's negotiations, and carries the
// data with each 0xFF byte doubled. Pure code: bytes in, bytes out.
#include <QByteArray>
#include <array>
#include <cstdint>
#include <set>

namespace veluna {

// Serial line settings as the COM-PORT option numbers them.
struct ComPortSettings {
    std::uint32_t baudRate = 9600;
    std::uint8_t dataSize = 8;
    std::uint8_t parity = 1;    // NONE
    std::uint8_t stopSize = 1;  // 1 stop bit
    bool operator==(const ComPortSettings &) const = default;
};

class TelnetComPort {
public:
    using LineSettings = ComPortSettings;
    // The host unit's line: 9600 8N1.
    static constexpr LineSettings kLine{};

    // What the client sends once connected.
    QByteArray opening();
    // Data for the wire.
    static QByteArray escape(const QByteArray &data);
    // Takes bytes from the wire and hands back the data among them; the
    // replies the server's negotiations call for are appended to `answers`.
    QByteArray take(const QByteArray &wire, QByteArray &answers);
    // The server has confirmed every setting; `confirmed` what it said.
    bool lineSet() const { return confirmedFields_ == kEveryField; }
    const LineSettings &confirmed() const { return confirmed_; }
    // Bytes held for a subnegotiation not yet ended.
    qsizetype held() const { return sub_.size(); }

    // The longest subnegotiation kept: more than any the line settings
    // need; a longer one is read to its end and ignored.
    static constexpr qsizetype kLongestSubnegotiation = 64;

private:
    void negotiate(std::uint8_t verb, std::uint8_t option, QByteArray &answers);
    void say(std::uint8_t verb, std::uint8_t option, QByteArray &out);
    void subnegotiation();
    void keepInSub(char byte);

    enum class State { Data, Command, Option, Sub, SubCommand };
    State state_ = State::Data;
    std::uint8_t verb_ = 0;
    QByteArray sub_;
    std::set<std::pair<std::uint8_t, std::uint8_t>> said_;  // (verb, option) sent
    bool settingsSent_ = false;
    bool subTooLong_ = false;
    LineSettings confirmed_{0, 0, 0, 0};
    // One bit for each of the four settings the server has confirmed.
    static constexpr std::uint8_t kEveryField = 0x0F;
    std::uint8_t confirmedFields_ = 0;
};

} // namespace veluna
