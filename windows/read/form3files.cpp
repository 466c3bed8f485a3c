// The read window's files and its restore: the latest completed read saved
// to a file, a file opened as if just read, a file compared with the image
// of its kind, the host image written back.
#include "form3.h"

#include "filedialogs.h"
#include "core/images/comparewording.h"
#include "core/images/imagecompare.h"
#include "core/images/imagefile.h"
#include "core/images/memoryimages.h"
#include "core/images/boxtext.h"
#include "dialogseries.h"
#include "core/images/imagetexts.h"
#include "core/series/planscope.h"
#include "core/series/readbacktexts.h"
#include "core/series/restore.h"
#include "core/series/restoretexts.h"
#include "core/texts/boxtexts.h"
#include "core/texts/filetexts.h"
#include "core/texts/language.h"
#include "core/images/typeddisplay.h"

#include "windows/widgets/commandroad.h"
#include "windows/widgets/screenpaint.h"
#include "windows/widgets/widgets.h"
#include "windows/widgets/messageboxes.h"
#include "windows/widgets/twips.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>

namespace veluna {

namespace {

// The row below the text field, as wide as it (twips); a button is at
// least as wide as designed and as its caption needs, the room left shared
// out between them.
constexpr int kRowLeft = 120;
constexpr int kRowRight = 5775;
constexpr int kRowTop = 6255;
constexpr int kRowHeight = 375;
// In pixels, unlike the twips above, so this least gap does not grow with the screen's dpi.
constexpr int kLeastGapPixels = 2;
// One entry holds what buildFileRow needs for a button: its texts, its designed width in twips,
// the window's member that receives the pointer and the handler its click runs.
struct RowButton {
    const char *name;
    const char *caption; // shown with the window's tr()
    const char *description; // for a screen reader; the caption is the name
    int width;
    QPushButton *form3::*button;
    void (form3::*click)();
};
// The order here is the order on screen, left to right, and the count of entries sets the number
// of gaps. The designed widths add up to 5205 of the row's 5655 twips, so a wider or additional
// button soon leaves no room for the designed layout.
const RowButton kRow[] = {
    {"Command6", QT_TRANSLATE_NOOP("veluna::form3", "保存…"),
     QT_TRANSLATE_NOOP("veluna::form3", "保存读取的内容到文件"), 795, &form3::Command6, &form3::Command6_Click},
    {"Command7", QT_TRANSLATE_NOOP("veluna::form3", "打开…"),
     QT_TRANSLATE_NOOP("veluna::form3", "从文件打开读取的内容"), 795, &form3::Command7, &form3::Command7_Click},
    {"Command11", QT_TRANSLATE_NOOP("veluna::form3", "对比…"),
     QT_TRANSLATE_NOOP("veluna::form3", "把文件与读取的内容对比"), 795, &form3::Command11, &form3::Command11_Click},
    {"Command9", QT_TRANSLATE_NOOP("veluna::form3", "导入…"),
     QT_TRANSLATE_NOOP("veluna::form3", "从CSV文件导入传呼机并写入主机"), 795, &form3::Command9,
     &form3::Command9_Click},
    {"Command10", QT_TRANSLATE_NOOP("veluna::form3", "导出…"),
     QT_TRANSLATE_NOOP("veluna::form3", "把传呼号或餐桌号列表导出到CSV文件"), 795, &form3::Command10,
     &form3::Command10_Click},
    {"Command8", QT_TRANSLATE_NOOP("veluna::form3", "恢复到主机"),
     QT_TRANSLATE_NOOP("veluna::form3", "把主机内容写回主机"), 1230, &form3::Command8, &form3::Command8_Click},
};

// Untranslated on purpose of use: it goes into log lines, while the boxes take their wording from
// the text modules.
const char *kindWord(ImageKind kind)
{
    return kind == ImageKind::Host ? "host" : "receiver";
}

// The window's image of a kind, if it holds one.
bool holds(const MemoryImages &images, ImageKind kind)
{
    return kind == ImageKind::Host ? images.mainread : images.subread;
}

// Tells whether the held image came from a file rather than from a read; Command11_Click names the
// image by it.
bool fromFile(const MemoryImages &images, ImageKind kind)
{
    return kind == ImageKind::Host ? images.hostFromFile : images.receiverFromFile;
}

} // namespace

// Two passes over kRow: the first makes the buttons and adds up their widths, the second places
// them, because neither gap nor share is known before the last caption has been measured.
void form3::buildFileRow()
{
    const double dpi = logicalDpiOf(this);
    int widths = 0; // as wide as designed or as the caption needs
    int captions = 0; // as wide as the captions need
    for (const RowButton &row : kRow) {
        QPushButton *button = makeButton(QLatin1String(row.name), tr(row.caption), this, row.width);
        button->setAccessibleDescription(tr(row.description));
        widths += button->minimumWidth();
        captions += captionWidth(button);
        this->*row.button = button;
        // The handler's member pointer is copied into the lambda, so the connection does not
        // depend on the loop's row.
        connect(button, &QPushButton::clicked, this, [this, click = row.click] { (this->*click)(); });
    }
    const int gaps = int(std::size(kRow)) - 1;
    // Each edge is converted to pixels before the subtraction, so the width matches the rounded
    // edges. At 96 dpi, 15 twips to a pixel, this is 385 - 8 = 377.
    const int rowWidth = twipsToPixels(kRowRight, dpi) - twipsToPixels(kRowLeft, dpi);
    // Captions longer than designed (another language) may leave no room
    // for the designed widths: then each button is as wide as its caption,
    // and the room left is shared out among the buttons.
    const bool designedFits = widths + gaps * kLeastGapPixels <= rowWidth;
    // Held at zero when the captions alone overfill the row, so a button does not become narrower
    // than its caption. With 377 pixels, captions of 340 and five gaps of 2, 27 are left and each
    // of the six buttons gets 4; the remaining 3 stay empty at the right.
    const int share
        = designedFits ? 0 : std::max(0, rowWidth - captions - gaps * kLeastGapPixels) / int(std::size(kRow));
    // With the designed widths, the spare room goes into the gaps instead: at 96 dpi the buttons
    // take 5 * 53 + 82 = 347 pixels, and the 30 left make five gaps of 6.
    const int gap = designedFits ? std::max(kLeastGapPixels, (rowWidth - widths) / gaps) : kLeastGapPixels;
    // Only the left, top and height are used; the zero width is a placeholder, since each button
    // brings its own.
    const QRect designed = twipsRect(kRowLeft, kRowTop, 0, kRowHeight, dpi);
    int left = designed.left();
    for (const RowButton &row : kRow) {
        QPushButton *button = this->*row.button;
        // The minimum has to be set before the geometry, which takes its width from it.
        if (!designedFits)
            button->setMinimumWidth(captionWidth(button) + share);
        button->setGeometry(left, designed.top(), button->minimumWidth(), designed.height());
        // QRect::right() is the last pixel inside the button, hence the 1 before the gap.
        left = button->geometry().right() + 1 + gap;
    }
}

QString form3::fileFolder() const
{
    return lastFolder_.isEmpty() ? QDir::homePath() : lastFolder_;
}

void form3::Command6_Click()
{
    BoxesOver over(boxes_, this);
    // Asked before the dialog opens, so the user does not choose a file name with nothing to save.
    if (!images_.latestCompleted)
        return showBox(nothingRead());
    const ImageKind kind = *images_.latestCompleted;
    const QString proposed = QDir(fileFolder()).filePath(imagefile::proposedName(kind, QDateTime::currentDateTime()));
    const QString path = dialogs_->saveFile(this, proposed);
    if (path.isEmpty())
        return;
    // Remembered as soon as a file is chosen, even if writing it then fails; the next dialog
    // starts in this folder.
    lastFolder_ = QFileInfo(path).absolutePath();
    // A returned value is the reason for a failure; an empty one means the file was written.
    if (const auto reason = imagefile::write(path, deviceImage(images_, kind))) {
        qWarning().noquote() << "cannot save" << path << ":" << *reason;
        return boxes_.error(imagetexts::saveFailed(kind, path, *reason));
    }
    qInfo().noquote() << "saved the" << kindWord(kind) << "image to" << path;
    boxes_.plain(imagetexts::saved(kind, path), translated(kOkTitle));
}

void form3::Command7_Click()
{
    BoxesOver over(boxes_, this);
    const QString path = dialogs_->openFile(this, fileFolder());
    if (path.isEmpty())
        return;
    lastFolder_ = QFileInfo(path).absolutePath();
    const imagefile::Opened opened = imagefile::read(path);
    // A file without a recognised kind ends here, before images_, openedFile_ or the text field
    // has been touched.
    if (!opened.kind) {
        qWarning().noquote() << "cannot open" << path << ":" << opened.reason;
        return boxes_.error(filetexts::openFailed(path, opened.reason));
    }
    takeFromFile(images_, *opened.kind, opened.bytes);
    // The kind's number is the index into openedFile_, so the values of ImageKind have to stay
    // within its two places.
    openedFile_[int(*opened.kind)] = path;
    qInfo().noquote() << "opened" << path << "as the" << kindWord(*opened.kind) << "image";
    // What the box showed was of the image before.
    Text1->clear();
    showHeading(display::Heading::None);
    boxes_.plain(imagetexts::openedFromFile(*opened.kind), translated(kOkTitle));
    // The labels follow after the box, the same order as at the end of a read.
    showStatus();
}

void form3::Command11_Click()
{
    BoxesOver over(boxes_, this);
    // Without an image of either kind there is nothing to compare with. With both, the file itself
    // decides which one it is compared with; with one, the reader is told to expect that kind.
    const bool host = holds(images_, ImageKind::Host), receiver = holds(images_, ImageKind::Receiver);
    if (!host && !receiver)
        return showBox(nothingRead());
    const QString path = dialogs_->openFile(this, fileFolder());
    if (path.isEmpty())
        return;
    lastFolder_ = QFileInfo(path).absolutePath();
    // A file of a kind the window holds.
    const imagefile::Opened opened = host && receiver ? imagefile::read(path)
                                                      : imagefile::read(path, host ? ImageKind::Host : ImageKind::Receiver);
    if (!opened.kind) {
        qWarning().noquote() << "cannot compare" << path << ":" << opened.reason;
        return boxes_.error(filetexts::openFailed(path, opened.reason));
    }
    const ImageKind kind = *opened.kind;
    const compare::Comparison comparison = compare::compareImages(kind, opened.bytes, deviceImage(images_, kind));
    // The flag is tested first because a path alone does not prove that the image still comes from
    // that file: Command7_Click sets the path and nothing in this handler clears it. Without a
    // path the image gets its general name.
    const QString held = fromFile(images_, kind) && !openedFile_[int(kind)].isEmpty() ? filetexts::fileLine(openedFile_[int(kind)])
                                                                                      : compare::readImageName(kind);
    qInfo().noquote() << "compared" << path << "with the" << kindWord(kind) << "image:" << comparison.count()
                      << "differences";
    // The text field is out of sight in the compact size, so the window is expanded before the
    // result goes in.
    takeSize(true);
    showHeading(display::Heading::None);
    setText1(compare::comparisonText(comparison, filetexts::fileLine(path), held));
}

void form3::Command8_Click()
{
    // Declared first and therefore destroyed last, after the side and the box guard, so it covers
    // the whole restore.
    const CommandRoad::Running running(road_);
    BoxesOver over(boxes_, this);
    // The outcome comes back through this callback, not as a return value; showRestored then does
    // the reporting.
    DialogSeriesSide<RestoreReport> side(*this, road_, [this](const RestoreReport &report) { showRestored(report); });
    restoreHost(link_, images_, side);
}

void form3::showRestored(const RestoreReport &report)
{
    const QString title = translated(restoretexts::kTitle);
    // A refusal has its own box. A closed port or a cancelled run adds no summary here, and only a
    // run that took place goes on to the text below.
    switch (report.stage) {
    case WritesStage::Refused:
        return boxes_.error(restoretexts::refusal(report));
    case WritesStage::PortClosed:
    case WritesStage::Cancelled:
        return;
    case WritesStage::Ran:
        break;
    }
    const RestorePlan &plan = report.plan;
    if (!plan.keyPressNeeded.empty()) {
        // The bindings that wait for a key press, listed in the text field.
        const display::TypedText tables = display::typedDisplay(display::tableCallerItem(), keyPressImage(images_, plan));
        takeSize(true);
        showHeading(tables.heading);
        setText1(translated(restoretexts::kKeyPressListHeading) + QStringLiteral("\r\n") + tables.text);
    }
    // The note pointing to the list in the window hangs on the same condition as the list itself,
    // so the two have to change together.
    QString summary = readbacktexts::restoreSummary(report);
    if (!plan.keyPressNeeded.empty())
        summary += QLatin1Char('\n') + restoretexts::keyPressNeeded(plan) + tr("，见窗口中的列表。");
    if (report.succeeded())
        boxes_.plain(summary, title);
    else
        boxes_.error(summary, title);
}

// Judges by the tally alone, whereas showRestored asks its report whether it succeeded.
void form3::showSummary(const QString &summary, const RestoreTally &tally, const QString &title)
{
    if (tally.allWritten())
        boxes_.plain(summary, title);
    else
        boxes_.error(summary, title);
}

} // namespace veluna
