#pragma once
// Whoever runs a series of commands (a memory read, a restore, a list's
// writes): a window or the terminal. The series opens the port through its
// side, asks its question there, shows where it stands, lets the operator
// stop it between waits, and hands it what the series came to, as data
// that the side words for its own screen.
#include "core/commands/commandrequest.h"

#include <QString>
#include <functional>

namespace veluna {

class SeriesSide {
public:
    virtual ~SeriesSide() = default;
    // The port is open or has just been opened; false: nothing is tried.
    virtual bool openPort() = 0;
    // The port is opened after the question, not before it: a side that
    // refuses without the port first (the terminal, which may have nobody
    // to answer) keeps the port free until something is to be sent.
    virtual bool portLast() const { return false; }
    // The series' question, before anything is sent; false: nothing is sent.
    virtual bool ask(const Question &question) = 0;
    // A question with a choice the operator may change while answering it
    // (a check box): `choice` comes in as given and goes out as taken. A
    // side that offers no choice asks the question, a choice taken shown
    // under it as a ticked box.
    struct Choice {
        QString text;
        bool chosen = false;
    };
    virtual bool askChoosing(const Question &question, Choice &choice)
    {
        if (!choice.chosen)
            return ask(question);
        Question named = question;
        named.text += QStringLiteral("\n\u2611 ") + choice.text;
        return ask(named);
    }
    // The series starts; its progress runs up to `maximum`.
    virtual void begin(int maximum, const QString &caption) = 0;
    // Where the series stands.
    virtual void progress(int value, const QString &caption) = 0;
    // Asked between waits, after a progress: true stops the series there.
    virtual bool stopAsked() { return false; }
    // During a wait, at most once a period: a frame with a bad checksum.
    virtual void badChecksum() = 0;
};

// The port and the series' question, in the side's order.
enum class PortAndQuestion {
    PortClosed, // the port stayed closed: nothing is sent
    Cancelled,  // the question was answered No: nothing is sent
    Ready,      // the port is open and the question answered OK
};
inline PortAndQuestion openAndAsk(SeriesSide &side, const std::function<bool()> &ask)
{
    if (!side.portLast() && !side.openPort())
        return PortAndQuestion::PortClosed;
    if (!ask())
        return PortAndQuestion::Cancelled;
    if (side.portLast() && !side.openPort())
        return PortAndQuestion::PortClosed;
    return PortAndQuestion::Ready;
}

// A side that also takes what its series came to.
template <typename Report> class SeriesSideOf : public SeriesSide {
public:
    virtual void conclude(const Report &report) = 0;
};

} // namespace veluna
