#pragma once
// A progress bar on standard error, drawn only when it is a terminal.
#include <QString>

namespace veluna::cli {

struct Terminal;

class ProgressBar {
public:
    ProgressBar(const Terminal &terminal, int maximum);
    ~ProgressBar(); // the line is cleared
    ProgressBar(const ProgressBar &) = delete;
    ProgressBar &operator=(const ProgressBar &) = delete;

    void show(int value, const QString &caption);
    // Lets a message through on a line of its own.
    void interrupt();
    // The same for the bar drawn last, if it still stands (for the log).
    static void interruptDrawn();

private:
    const Terminal &terminal_;
    int maximum_;
    bool drawn_ = false;
};

} // namespace veluna::cli
