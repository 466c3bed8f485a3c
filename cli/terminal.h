#pragma once
// The program's standard streams as the commands use them: results on
// `out`, help, progress, notices and errors on `err`, answers from `in`.
#include <QString>
#include <functional>
#include <iosfwd>
#include <string>

namespace veluna::cli {

struct Terminal {
    std::ostream &out;
    std::ostream &err;
    std::istream &in;
    bool inputIsTerminal = false; // a question can be answered
    bool errorIsTerminal = false; // a progress bar can be drawn
    // Waits until `in` has a line to give; false: a stop was asked
    // meanwhile. None: `in` is read at once.
    std::function<bool()> awaitInput;

    // One line of text, UTF-8, line ends of the text as "\n".
    void result(const QString &text) const;
    void message(const QString &text) const;
};

// The next line typed: false at the end of the input (Ctrl-D) or when a
// stop is asked while it is awaited (Ctrl-C).
bool readLine(const Terminal &terminal, std::string &line);

// CR LF and lone CR as "\n".
QString unixLines(const QString &text);
// The text on one line: its line breaks as blanks.
QString oneLine(const QString &text);

} // namespace veluna::cli
