#pragma once
// What a command's payload builder makes of the window's fields: the
// payload, or what stops it before anything is sent, and what the operator
// is asked first.
#include "commandrules.h"

#include "core/texts/language.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace veluna {

// A refusal that leaves the focus where it is.
inline constexpr int kNoField = -1;

// A field that stops a command before anything is sent: an error box with
// `text`, then the focus on member `field` of the command's fields. The
// helpers below take a table's source text and hold it in the interface's
// language, as the refusal's box and a list's bad row show it.
struct Refusal {
    int field = kNoField;
    QString text;
    bool operator==(const Refusal &) const = default;
};

// Asked after the port is open and before anything else: a confirmation
// (Cancel ends the command quietly) or a note the operator dismisses.
struct Question {
    enum class Kind { Confirm, Note };
    Kind kind = Kind::Confirm;
    QString title;
    QString text;
    bool operator==(const Question &) const = default;
};

struct BuiltRequest {
    QByteArray payload;
    std::optional<Refusal> refusal;
    // No request can be made: the command's own failure box, nothing sent.
    bool failed = false;
    std::optional<Question> question;
    // Rules of this request when they differ from the command's own.
    const CommandRules *rules = nullptr;
};

inline BuiltRequest sending(QByteArray payload, const CommandRules *rules = nullptr)
{
    return {.payload = std::move(payload), .rules = rules};
}
inline BuiltRequest refused(int field, const char *text)
{
    return {.refusal = Refusal{field, translated(text)}};
}
inline BuiltRequest failedRequest()
{
    return {.failed = true};
}
inline Question confirmation(const char *title, const char *text)
{
    return {Question::Kind::Confirm, translated(title), translated(text)};
}
inline Question note(const char *title, const char *text)
{
    return {Question::Kind::Note, translated(title), translated(text)};
}

} // namespace veluna
