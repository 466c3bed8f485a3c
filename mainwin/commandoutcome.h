#pragma once
// What a device command of the main window tells the operator: the refusal
// of a bad field, and the outcome of its exchange judged from the command's
// table (reply length and first payload byte -> box, title, text, focus).
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <span>

namespace veluna {

// Texts and titles that several commands share.
inline constexpr char kErrorTitle[] = "错误";
inline constexpr char kOkTitle[] = "OK";
inline constexpr char kNoteTitle[] = "注意";
inline constexpr char kTimeoutText[] = "超时没有返回数据!!";
inline constexpr char kWrongLengthText[] = "返回数据长度错误";

enum class OutcomeBox { None, Error, Plain };

struct Outcome {
    OutcomeBox box;
    const char *title; // UTF-8
    const char *text;  // UTF-8
    bool focusHome;    // back to the group's first box; false: it stays
};

// A reply row that takes any payload length or any first byte.
inline constexpr int kAny = -1;

struct ReplyCase {
    int length;
    int firstByte;
    Outcome outcome;
};

// One command as its group runs it.
struct CommandRules {
    std::uint8_t command;
    std::uint8_t tries;
    std::uint8_t waitsecs;
    Outcome timeout;
    std::span<const ReplyCase> replies; // the first row that fits; the last fits any reply
    Outcome failure;                    // any fault while the command runs
};

// The outcome of the exchange: the timeout when nothing was accepted.
const Outcome &judgeReply(const CommandRules &rules, bool replied, int length, std::uint8_t firstByte);

// A field that stops a command before anything is sent: an error box with
// `text`, then the focus on member `box` of the group's boxes.
struct Refusal {
    int box;
    QString text;
    bool operator==(const Refusal &) const = default;
};

// A request payload, or the refusal that stops it.
struct BuiltRequest {
    QByteArray payload;
    std::optional<Refusal> refusal;
};

inline BuiltRequest refused(int box, const char *text)
{
    return {{}, Refusal{box, QString::fromUtf8(text)}};
}

} // namespace veluna
