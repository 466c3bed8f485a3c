/*
 * Keeps one line of the error stream redrawn in place while work goes on. show() records its bar
 * as the one drawn last; interrupt(), which the destructor also runs, wipes the line and drops
 * that record, so interruptDrawn() does not reach a destroyed bar.
 */
#include "progressbar.h"

#include "terminal.h"

#include <algorithm>
#include <ostream>

namespace veluna::cli {

namespace {
constexpr int kBarCells = 30;
constexpr char kClearLine[] = "\r\033[K";
ProgressBar *drawnBar = nullptr;
} // namespace

// A maximum below 1 becomes 1, since show() divides by it.
ProgressBar::ProgressBar(const Terminal &terminal, int maximum) : terminal_(terminal), maximum_(std::max(maximum, 1)) {}

ProgressBar::~ProgressBar()
{
    interrupt();
}

void ProgressBar::show(int value, const QString &caption)
{
    if (!terminal_.errorIsTerminal)
        return;
    // Clamped for the cells alone: 5 of 20 fills 5 * 30 / 20 = 7.
    const int filled = std::clamp(value, 0, maximum_) * kBarCells / maximum_;
    const std::string bar = std::string(std::size_t(filled), '#') + std::string(std::size_t(kBarCells - filled), '-');
    terminal_.err << kClearLine << '[' << bar << "] " << value << '/' << maximum_ << ' ' << caption.toStdString()
                  << std::flush;
    drawn_ = true;
    drawnBar = this;
}

void ProgressBar::interrupt()
{
    if (drawn_)
        terminal_.err << kClearLine << std::flush;
    drawn_ = false;
    if (drawnBar == this)
        drawnBar = nullptr;
}

void ProgressBar::interruptDrawn()
{
    if (drawnBar)
        drawnBar->interrupt();
}

} // namespace veluna::cli
