#pragma once
// Whoever runs a series of commands (a memory read, a restore, a list's
// writes): a window or the terminal. The series opens the port through its
// side, asks its question there, shows where it stands, lets the operator
// stop it between waits, and hands it what the series came to, as data
// that the side words for its own screen.
#include "core/commands/commandrequest.h"

#include <QString>

namespace veluna {

class SeriesSide {
public:
    virtual ~SeriesSide() = default;
    // The port is open or has just been opened; false: nothing is tried.
    virtual bool openPort() = 0;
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

// A side that also takes what its series came to.
template <typename Report> class SeriesSideOf : public SeriesSide {
public:
    virtual void conclude(const Report &report) = 0;
};

} // namespace veluna
