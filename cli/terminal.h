#pragma once
// The program's standard streams as the commands use them: results on
// `out`, help, progress, notices and errors on `err`, answers from `in`.
#include <QString>
#include <iosfwd>

namespace veluna::cli {

struct Terminal {
    std::ostream &out;
    std::ostream &err;
    std::istream &in;
    bool inputIsTerminal = false; // a question can be answered
    bool errorIsTerminal = false; // a progress bar can be drawn

    // One line of text, UTF-8, line ends of the text as "\n".
    void result(const QString &text) const;
    void message(const QString &text) const;
};

// CR LF and lone CR as "\n".
QString unixLines(const QString &text);
// The text on one line: its line breaks as blanks.
QString oneLine(const QString &text);

} // namespace veluna::cli
