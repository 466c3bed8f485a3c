/*
 * Separates line data from Telnet negotiation, one byte at a time, and gets the far serial port
 * set. opening() makes the offers; take() then walks the received bytes through the states,
 * passing finished option requests to negotiate() and finished subnegotiations to
 * subnegotiation(). The server's DO for the COM-PORT option releases the settings, and its
 * confirmations fill confirmed_ and the bit mask that lineSet() reads. Parser state lives in the
 * object, so a command may be split between two calls. Nothing resets what was said or confirmed,
 * so each connection needs a new object.
 */
#include "telnetcomport.h"

#include <algorithm>

namespace veluna {

namespace {

// take() recognises the four verbs by the range kWill to kDont, so they must stay consecutive.
enum : std::uint8_t {
    kSe = 240, kSb = 250, kWill = 251, kWont = 252, kDo = 253, kDont = 254, kIac = 255,
};
enum : std::uint8_t { kBinary = 0, kSuppressGoAhead = 3, kComPort = 44 };
// COM-PORT commands, client to server; the server answers each plus 100.
enum : std::uint8_t { kSetBaudRate = 1, kSetDataSize = 2, kSetParity = 3, kSetStopSize = 4, kSetControl = 5 };
constexpr std::uint8_t kServerReply = 100;
constexpr std::uint8_t kNoFlowControl = 1;

// Options this side does (DO asked of us) and lets the server do (WILL).
constexpr std::array<std::uint8_t, 3> kOursToDo = {kBinary, kSuppressGoAhead, kComPort};
// COM-PORT is absent because this side is the one that offers it; a server's own WILL for it is
// answered DONT.
constexpr std::array<std::uint8_t, 2> kTheirsToDo = {kBinary, kSuppressGoAhead};

template <std::size_t N>
bool among(std::uint8_t option, const std::array<std::uint8_t, N> &options)
{
    return std::find(options.begin(), options.end(), option) != options.end();
}

// Only the value needs escaping, since the option and command bytes are never 0xFF. Setting 9600
// baud (0x2580) gives FF FA 2C 01 00 00 25 80 FF F0.
void subnegotiate(QByteArray &out, std::uint8_t command, const QByteArray &value)
{
    out += char(kIac);
    out += char(kSb);
    out += char(kComPort);
    out += char(command);
    out += TelnetComPort::escape(value);
    out += char(kIac);
    out += char(kSe);
}

QByteArray bigEndian(std::uint32_t value)
{
    QByteArray bytes;
    for (int shift : {24, 16, 8, 0})
        bytes += char(value >> shift);
    return bytes;
}

} // namespace

// said_ is also the record negotiate() consults to learn what this side had agreed to.
void TelnetComPort::say(std::uint8_t verb, std::uint8_t option, QByteArray &out)
{
    // Each answer once: an agreement acknowledged is not answered again.
    if (!said_.insert({verb, option}).second)
        return;
    out += char(kIac);
    out += char(verb);
    out += char(option);
}

QByteArray TelnetComPort::opening()
{
    QByteArray out;
    // These offers are entered in said_, so a server's DO or WILL that accepts one draws no second
    // answer and the two sides cannot echo each other forever.
    say(kWill, kComPort, out);
    say(kWill, kBinary, out);
    say(kDo, kBinary, out);
    say(kWill, kSuppressGoAhead, out);
    say(kDo, kSuppressGoAhead, out);
    return out;
}

QByteArray TelnetComPort::escape(const QByteArray &data)
{
    QByteArray out;
    out.reserve(data.size());
    for (char byte : data) {
        out += byte;
        // The cast matters where char is signed: 0xFF would be -1 and never equal 255. The bytes
        // 41 FF become 41 FF FF.
        if (std::uint8_t(byte) == kIac)
            out += byte;
    }
    return out;
}

void TelnetComPort::negotiate(std::uint8_t verb, std::uint8_t option, QByteArray &answers)
{
    switch (verb) {
    case kDo:
        say(among(option, kOursToDo) ? kWill : kWont, option, answers);
        // The settings wait for the server's DO, and the flag keeps a repeated DO from sending
        // them again. say() runs first, so WILL precedes them even if it had not been sent before.
        if (option == kComPort && !settingsSent_) {
            settingsSent_ = true;
            subnegotiate(answers, kSetBaudRate, bigEndian(kLine.baudRate));
            subnegotiate(answers, kSetDataSize, QByteArray(1, char(kLine.dataSize)));
            subnegotiate(answers, kSetParity, QByteArray(1, char(kLine.parity)));
            subnegotiate(answers, kSetStopSize, QByteArray(1, char(kLine.stopSize)));
            subnegotiate(answers, kSetControl, QByteArray(1, char(kNoFlowControl)));
        }
        break;
    case kWill:
        say(among(option, kTheirsToDo) ? kDo : kDont, option, answers);
        break;
    // A refusal is answered only where this side had agreed: the default
    // state needs no acknowledgement.
    case kDont:
        if (said_.count({kWill, option}))
            say(kWont, option, answers);
        break;
    case kWont:
        if (said_.count({kDo, option}))
            say(kDont, option, answers);
        break;
    }
}

void TelnetComPort::subnegotiation()
{
    // Three bytes are the least that hold option, command and one value byte, which makes value[0]
    // valid in the cases below.
    if (subTooLong_ || sub_.size() < 3 || std::uint8_t(sub_[0]) != kComPort)
        return;
    const std::uint8_t command = std::uint8_t(sub_[1]);
    const QByteArray value = sub_.mid(2);
    // A setting confirmed again (a server may repeat itself) counts once.
    auto confirm = [this, command](auto &field, auto received) {
        field = received;
        // Replies 101 to 104 map to bits 0 to 3: for 103, 103 - 100 - 1 = 2 sets 0x04, and all
        // four make 0x0F. A bit says that the server answered, not that it chose the wanted value;
        // the caller compares confirmed() with kLine.
        confirmedFields_ |= std::uint8_t(1u << (command - kServerReply - kSetBaudRate));
    };
    switch (command) {
    case kServerReply + kSetBaudRate:
        // A baud rate of another size sets no bit, so the line does not count as set. The unsigned
        // casts stop a byte such as 0x80 from spreading its sign over the higher bytes.
        if (value.size() == 4)
            confirm(confirmed_.baudRate, std::uint32_t(std::uint8_t(value[0])) << 24 | std::uint32_t(std::uint8_t(value[1])) << 16
                                             | std::uint32_t(std::uint8_t(value[2])) << 8 | std::uint8_t(value[3]));
        break;
    case kServerReply + kSetDataSize:
        confirm(confirmed_.dataSize, std::uint8_t(value[0]));
        break;
    case kServerReply + kSetParity:
        confirm(confirmed_.parity, std::uint8_t(value[0]));
        break;
    case kServerReply + kSetStopSize:
        confirm(confirmed_.stopSize, std::uint8_t(value[0]));
        break;
    default:
        break; // modem and line state notices: nothing to do on this line
    }
}

void TelnetComPort::keepInSub(char byte)
{
    // Bytes past the limit are dropped but still consumed up to IAC SE, so they cannot slip into
    // the line data.
    if (sub_.size() < kLongestSubnegotiation)
        sub_ += byte;
    else
        subTooLong_ = true;
}

QByteArray TelnetComPort::take(const QByteArray &wire, QByteArray &answers)
{
    QByteArray data;
    for (char c : wire) {
        const std::uint8_t byte = std::uint8_t(c);
        switch (state_) {
        case State::Data:
            if (byte == kIac)
                state_ = State::Command;
            else
                data += c;
            break;
        case State::Command:
            // A doubled 0xFF is one data byte, the reverse of escape().
            if (byte == kIac) {
                data += c;
                state_ = State::Data;
            } else if (byte >= kWill && byte <= kDont) {
                verb_ = byte;
                state_ = State::Option;
            } else if (byte == kSb) {
                sub_.clear();
                subTooLong_ = false;
                state_ = State::Sub;
            } else {
                state_ = State::Data; // a command without an option (NOP, GA, ...)
            }
            break;
        case State::Option:
            negotiate(verb_, byte, answers);
            state_ = State::Data;
            break;
        case State::Sub:
            if (byte == kIac)
                state_ = State::SubCommand;
            else
                keepInSub(c);
            break;
        case State::SubCommand:
            if (byte == kSe) {
                // Must run before sub_ is cleared, as it reads the collected bytes there.
                subnegotiation();
                sub_.clear();
                state_ = State::Data;
            } else {
                keepInSub(c); // IAC IAC: one 0xFF in the value
                state_ = State::Sub;
            }
            break;
        }
    }
    return data;
}

} // namespace veluna
