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
    int widths = 0; // as wide as designed or as the caption needs
    int captions = 0; // as wide as the captions need
    for (const QPushButton *button : buttons_) {
        widths += button->minimumWidth();
        captions += captionWidth(button);
    }
    const int count = int(buttons_.size());
    if (count == 0)
        return;
    const int gaps = count - 1;
    const int rowWidth = twipsToPixels(kRowRight, dpi) - twipsToPixels(kRowLeft, dpi);
    // Captions longer than designed (another language) may leave no room
    // for the designed widths: then each button is as wide as its caption,
    // and the room left is shared out among the buttons.
    const bool designedFits = widths + gaps * kLeastGapPixels <= rowWidth;
    const int share
        = designedFits ? 0 : std::max(0, rowWidth - captions - gaps * kLeastGapPixels) / count;
    const int gap = designedFits && gaps > 0 ? std::max(kLeastGapPixels, (rowWidth - widths) / gaps) : kLeastGapPixels;
    const QRect designed = twipsRect(kRowLeft, kRowTop, 0, kRowHeight, dpi);
    int left = designed.left();
    for (QPushButton *button : buttons_) {
        if (!designedFits)
            button->setMinimumWidth(captionWidth(button) + share);
        button->setGeometry(left, designed.top(), button->minimumWidth(), designed.height());
        left = button->geometry().right() + 1 + gap;
    }
}

} // namespace veluna
