#pragma once
// How a device command judges what came back: its waits, and its table of
// replies (payload length and first payload byte -> box, title, text, focus).
#include "core/texts/boxtexts.h"

#include <cstdint>
#include <span>

namespace veluna {

enum class OutcomeBox { None, Error, Plain };
// Where the focus goes after the box: the command's home control, or it stays.
enum class Focus { Stay, Home };

// What a command comes to: the box it shows and where the focus goes.
struct Outcome {
    OutcomeBox box = OutcomeBox::None;
    // Source texts (marked QT_TRANSLATE_NOOP), shown with translated().
    const char *title = "";
    const char *text = "";
    Focus focus = Focus::Stay;
    bool success = false;   // the host did what was asked
    bool operator==(const Outcome &) const = default;
};

constexpr Outcome errorBox(const char *text, Focus focus = Focus::Stay)
{
    return {.box = OutcomeBox::Error, .title = kErrorTitle, .text = text, .focus = focus};
}
// The host did it: a plain box titled "OK".
constexpr Outcome successBox(const char *text, Focus focus = Focus::Stay)
{
    return {.box = OutcomeBox::Plain, .title = kOkTitle, .text = text, .focus = focus, .success = true};
}
constexpr Outcome plainBox(const char *title, const char *text, Focus focus = Focus::Stay)
{
    return {.box = OutcomeBox::Plain, .title = title, .text = text, .focus = focus};
}

// A reply row that takes any payload length or any first byte.
inline constexpr int kAny = -1;

struct ReplyCase {
    int length = kAny;
    int firstByte = kAny;
    Outcome outcome;
};

// One command as its window runs it.
struct CommandRules {
    std::uint8_t command = 0;
    std::uint8_t tries = 1;
    std::uint8_t waitsecs = 1;
    Outcome timeout;
    std::span<const ReplyCase> replies; // the first row that fits; the last fits any reply
    Outcome failure;                    // any fault while the command runs
};

// The outcome of the exchange: the timeout when nothing was accepted.
const Outcome &judgeReply(const CommandRules &rules, bool replied, int length, std::uint8_t firstByte);

} // namespace veluna
