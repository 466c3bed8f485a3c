#include "filerow.h"

#include "windows/widgets/twips.h"
#include "windows/widgets/widgets.h"

#include <QPushButton>
#include <algorithm>
#include <span>

namespace veluna {

namespace {

// The row below the text field, as wide as it (twips); a line of it adds
// kLineTwips to the window's height.
constexpr int kRowLeft = 120;
constexpr int kRowRight = 5775;
constexpr int kRowTop = 6255;
constexpr int kRowHeight = 375;
constexpr int kLineTwips = 480;
constexpr int kLeastGapPixels = 2;

int rowWidth(double dpi)
{
    return twipsToPixels(kRowRight, dpi) - twipsToPixels(kRowLeft, dpi);
}

} // namespace

FileRow::FileRow(RowJobParts parts) : parts_(std::move(parts)) {}

FileRow::~FileRow() = default;

QPushButton *FileRow::add(std::unique_ptr<RowJob> job)
{
    const RowJob::Button shape = job->button();
    QPushButton *button
        = makeButton(QLatin1String(shape.name), readWindowText(shape.caption), &parts_.window, shape.widthTwips);
    button->setAccessibleDescription(readWindowText(shape.description));
    QObject::connect(button, &QPushButton::clicked, &parts_.window, [running = job.get()] { running->run(); });
    jobs_.push_back(std::move(job));
    buttons_.push_back(button);
    return button;
}

void FileRow::place(int widthTwips)
{
    const double dpi = logicalDpiOf(&parts_.window);
    // Captions wider than designed may take the margin right of the text
    // field, not more.
    const int room = twipsToPixels(widthTwips, dpi) - twipsToPixels(kRowLeft, dpi);
    lines_ = 0;
    for (std::size_t first = 0; first < buttons_.size(); ++lines_) {
        // As many buttons as their captions leave room for; one at least.
        std::size_t end = first + 1;
        for (int needed = captionWidth(buttons_[first]); end < buttons_.size(); ++end) {
            needed += kLeastGapPixels + captionWidth(buttons_[end]);
            if (needed > room)
                break;
        }
        placeLine(first, end, lines_, dpi);
        first = end;
    }
    lines_ = std::max(lines_, 1);
}

int FileRow::heightTwips() const
{
    return lines_ * kLineTwips;
}

void FileRow::placeLine(std::size_t first, std::size_t end, int line, double dpi)
{
    const std::span<QPushButton *const> buttons(buttons_.data() + first, end - first);
    int widths = 0; // as wide as designed or as the caption needs
    int captions = 0; // as wide as the captions need
    for (const QPushButton *button : buttons) {
        widths += button->minimumWidth();
        captions += captionWidth(button);
    }
    const int count = int(buttons.size());
    const int gaps = count - 1;
    const int room = rowWidth(dpi);
    // Captions longer than designed (another language) may leave no room
    // for the designed widths: then each button is as wide as its caption,
    // and the room left is shared out among the buttons.
    const bool designedFits = widths + gaps * kLeastGapPixels <= room;
    const int share = designedFits ? 0 : std::max(0, room - captions - gaps * kLeastGapPixels) / count;
    int gap = designedFits && gaps > 0 ? std::max(kLeastGapPixels, (room - widths) / gaps) : kLeastGapPixels;
    if (line == 0)
        firstGap_ = gap;
    else
        gap = std::min(gap, std::max(kLeastGapPixels, firstGap_)); // under the line above, not spread across
    const QRect designed = twipsRect(kRowLeft, kRowTop + line * kLineTwips, 0, kRowHeight, dpi);
    int left = designed.left();
    for (QPushButton *button : buttons) {
        if (!designedFits)
            button->setMinimumWidth(captionWidth(button) + share);
        button->setGeometry(left, designed.top() + lowered_, button->minimumWidth(), designed.height());
        left = button->geometry().right() + 1 + gap;
    }
}

void FileRow::lower(int down)
{
    for (QPushButton *button : buttons_)
        button->move(button->x(), button->y() - lowered_ + down);
    lowered_ = down;
}

} // namespace veluna
