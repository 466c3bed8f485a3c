#pragma once
// The terminal's side of the road: questions asked on the terminal (or
// answered by --yes), refusals and the bad-checksum report on standard
// error, the notice's words there while the host waits for a key, and the
// outcome's text on one line of standard output.
#include "portchoice.h"
#include "terminal.h"

#include "core/commands/road.h"

#include <optional>

namespace veluna::cli {

class TerminalSide : public RoadSide {
public:
    TerminalSide(const Terminal &terminal, SerialLink &link, PortChoice port, bool yes,
                 std::optional<QString> notice = std::nullopt);

    bool openPort() override;
    bool portLast() const override { return true; }
    bool ask(const Question &question) override;
    void refuse(const Refusal &refusal) override;
    void showNotice() override;
    void badChecksum() override;
    void conclude(const Outcome &outcome) override;

    // The exit status of what the command came to.
    int statusOf(const CommandResult &result) const;

private:
    const Terminal &terminal_;
    SerialLink &link_;
    PortChoice port_;
    bool yes_;
    std::optional<QString> notice_;
    bool portFailed_ = false;
};

// Asks `question` on the terminal: true when it is answered OK (or
// dismissed, for a note); false when cancelled or when no terminal can
// answer it (and `yes` does not).
bool askOnTerminal(const Terminal &terminal, const Question &question, bool yes);

} // namespace veluna::cli
