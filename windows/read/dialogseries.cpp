#include "dialogseries.h"

#include "core/texts/boxtexts.h"
#include "core/texts/language.h"
#include "windows/widgets/commandroad.h"
#include "windows/widgets/messageboxes.h"
#include "windows/widgets/screenpaint.h"
#include "windows/widgets/twips.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace veluna {

namespace {
constexpr int kDialogWidthTwips = 4800;
}

SeriesDialog::SeriesDialog(QWidget &window, CommandRoad &road) : window_(window), road_(road) {}

SeriesDialog::~SeriesDialog() = default;

bool SeriesDialog::openPort()
{
    return road_.openPort();
}

bool SeriesDialog::ask(const Question &question)
{
    return road_.boxes().question(question.text, question.title);
}

bool SeriesDialog::askChoosing(const Question &question, SeriesSide::Choice &choice)
{
    return road_.boxes().questionChoosing(question.text, question.title, choice.text, choice.chosen);
}

// The dialog is painted before each command's wait and takes its Cancel
// button between commands; it keeps the other windows from input.
void SeriesDialog::begin(int maximum, const QString &title)
{
    dialog_ = std::make_unique<QProgressDialog>(&window_);
    QProgressDialog &progress = *dialog_;
    progress.setObjectName(QStringLiteral("restoreProgress"));
    progress.setWindowTitle(title);
    progress.setCancelButtonText(translated(kCancelButton));
    progress.setRange(0, maximum);
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(0);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setMinimumWidth(twipsToPixels(kDialogWidthTwips, logicalDpiOf(&window_)));
    showExposed(&progress, std::chrono::milliseconds(1000));
}

void SeriesDialog::progress(int value, const QString &caption)
{
    dialog_->setValue(value);
    dialog_->setLabelText(caption);
    QCoreApplication::processEvents();
    dialog_->repaint();
}

bool SeriesDialog::stopAsked() const
{
    // A close of the main window stops the series as Cancel does.
    return dialog_->wasCanceled() || road_.closeKept();
}

void SeriesDialog::badChecksum()
{
    BoxesOver over(road_.boxes(), &window_); // the checksum box, the one a wait can show
    road_.showBadChecksum();
}

void SeriesDialog::finish()
{
    if (dialog_)
        dialog_->setValue(dialog_->maximum());
    dialog_.reset();
}

} // namespace veluna
