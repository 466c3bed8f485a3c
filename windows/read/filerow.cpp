#include "filerow.h"

#include "windows/widgets/twips.h"
#include "windows/widgets/widgets.h"

#include <QPushButton>
#include <algorithm>

namespace veluna {

namespace {

// The row below the text field, as wide as it (twips).
constexpr int kRowLeft = 120;
constexpr int kRowRight = 5775;
constexpr int kRowTop = 6255;
constexpr int kRowHeight = 375;
constexpr int kLeastGapPixels = 2;
// From one line of the row to the next, where its captions need two.
constexpr int kLineStepTwips = 435;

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

void FileRow::place()
{
    const double dpi = logicalDpiOf(&parts_.window);
    const int rowWidth = twipsToPixels(kRowRight, dpi) - twipsToPixels(kRowLeft, dpi);
    // The buttons on as many lines as their captions need, each line as
    // wide as the text field.
    std::vector<std::vector<QPushButton *>> lines(1);
    int used = 0;
    for (QPushButton *button : buttons_) {
        const int needs = captionWidth(button) + (lines.back().empty() ? 0 : kLeastGapPixels);
        if (!lines.back().empty() && used + needs > rowWidth) {
            lines.emplace_back();
            used = 0;
        }
        used += captionWidth(button) + (lines.back().empty() ? 0 : kLeastGapPixels);
        lines.back().push_back(button);
    }
    lines_ = int(lines.size());
    const QRect designed = twipsRect(kRowLeft, kRowTop, 0, kRowHeight, dpi);
    const int lineStep = twipsToPixels(kLineStepTwips, dpi);
    for (std::size_t line = 0; line < lines.size(); ++line)
        placeLine(lines[line], designed.left(), designed.top() + int(line) * lineStep, rowWidth, designed.height());
}

int FileRow::lineCount() const
{
    return lines_;
}

int FileRow::lineStep(double dpi)
{
    return twipsToPixels(kLineStepTwips, dpi);
}

void FileRow::placeLine(const std::vector<QPushButton *> &buttons, int left, int top, int rowWidth, int height)
{
    int widths = 0;   // as wide as designed or as the caption needs
    int captions = 0; // as wide as the captions need
    for (const QPushButton *button : buttons) {
        widths += button->minimumWidth();
        captions += captionWidth(button);
    }
    const int count = int(buttons.size());
    if (count == 0)
        return;
    const int gaps = count - 1;
    // Captions longer than designed (another language) may leave no room
    // for the designed widths: then each button is as wide as its caption,
    // and the room left is shared out among the buttons.
    const bool designedFits = widths + gaps * kLeastGapPixels <= rowWidth;
    const int share = designedFits ? 0 : std::max(0, rowWidth - captions - gaps * kLeastGapPixels) / count;
    const int gap = designedFits && gaps > 0 ? std::max(kLeastGapPixels, (rowWidth - widths) / gaps) : kLeastGapPixels;
    for (QPushButton *button : buttons) {
        if (!designedFits)
            button->setMinimumWidth(captionWidth(button) + share);
        button->setGeometry(left, top + lowered_, button->minimumWidth(), height);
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
