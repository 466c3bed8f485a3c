// The read window's files and its restore: the latest completed read saved
// to a file, a file opened as if just read, the host image written back.
#include "form3.h"

#include "filedialogs.h"
#include "core/imagefile.h"
#include "core/memoryimages.h"
#include "core/boxtext.h"
#include "core/restore.h"
#include "core/typeddisplay.h"

#include "commands/commandroad.h"
#include "commands/screenpaint.h"
#include "commands/widgets.h"
#include "common/messageboxes.h"
#include "common/twips.h"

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

// The row below the text field, from its left edge (twips); a button is at
// least as wide as designed and as its caption needs.
constexpr int kRowLeft = 120;
constexpr int kRowTop = 6255;
constexpr int kRowHeight = 375;
constexpr int kRowGap = 120;
struct RowButton {
    const char *name;
    const char *caption;
    const char *accessibleName;
    int width;
};
// The order matters: buildFileRow pairs these entries by index with its list of button members, so
// a new entry needs its member at the same place there.
constexpr RowButton kRow[] = {
    {"Command6", "保存…", "保存读取的内容到文件", 1095},
    {"Command7", "打开…", "从文件打开读取的内容", 1095},
    {"Command8", "恢复到主机", "把主机内容写回主机", 1455},
};

const char *deviceWord(ImageKind kind)
{
    return kind == ImageKind::Host ? "主机" : "分机";
}

QString fileLine(const QString &path)
{
    // Gives the full path with the platform's separators, so the message shows exactly where the
    // file lies.
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

} // namespace

void form3::buildFileRow()
{
    const double dpi = logicalDpiOf(this);
    QPushButton **buttons[] = {&Command6, &Command7, &Command8};
    int left = twipsToPixels(kRowLeft, dpi);
    for (std::size_t i = 0; i < std::size(kRow); ++i) {
        const RowButton &row = kRow[i];
        QPushButton *button = makeButton(QLatin1String(row.name), QString::fromUtf8(row.caption), this);
        button->setAccessibleName(QString::fromUtf8(row.accessibleName));
        const QRect designed = twipsRect(kRowLeft, kRowTop, row.width, kRowHeight, dpi);
        // A caption wider than the design widens its button, so the left edge is carried along
        // from button to button instead of being taken from fixed positions.
        button->setGeometry(left, designed.top(), std::max(designed.width(), button->sizeHint().width()),
                            designed.height());
        // QRect's right() is the last pixel inside, hence the + 1. At 96 dpi the first button
        // starts at 8 and is 73 wide if its caption fits; right() is 80, and the next one starts
        // at 81 + 8 = 89.
        left = button->geometry().right() + 1 + twipsToPixels(kRowGap, dpi);
        *buttons[i] = button;
    }
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
    connect(Command8, &QPushButton::clicked, this, [this] { Command8_Click(); });
}

QString form3::fileFolder() const
{
    // Save and open share this folder; the home folder serves until one of them has been used.
    return lastFolder_.isEmpty() ? QDir::homePath() : lastFolder_;
}

void form3::Command6_Click()
{
    BoxesOver over(boxes_, this);
    // Saving works on the kind of the latest completed read, so without one there is nothing to
    // name or write.
    if (!images_.latestCompleted)
        return showBox(kNothingRead);
    const ImageKind kind = *images_.latestCompleted;
    const QString proposed = QDir(fileFolder()).filePath(imagefile::proposedName(kind, QDateTime::currentDateTime()));
    const QString path = dialogs_->saveFile(this, proposed);
    if (path.isEmpty())
        return;
    // Remembered before the write is tried, so the next dialog starts in this folder even if the
    // write fails.
    lastFolder_ = QFileInfo(path).absolutePath();
    const QString device = QString::fromUtf8(deviceWord(kind));
    // write returns a reason only when it fails; an empty result means the file was saved.
    if (const auto reason = imagefile::write(path, deviceImage(images_, kind))) {
        qWarning().noquote() << "cannot save" << path << ":" << *reason;
        return boxes_.error(QStringLiteral("保存%1内容失败！\n%2\n%3").arg(device, fileLine(path), *reason));
    }
    qInfo().noquote() << "saved the" << (kind == ImageKind::Host ? "host" : "receiver") << "image to" << path;
    boxes_.plain(QStringLiteral("%1内容已保存到文件：\n%2").arg(device, fileLine(path)), QStringLiteral("OK"));
}

void form3::Command7_Click()
{
    BoxesOver over(boxes_, this);
    const QString path = dialogs_->openFile(this, fileFolder());
    if (path.isEmpty())
        return;
    lastFolder_ = QFileInfo(path).absolutePath();
    const imagefile::Opened opened = imagefile::read(path);
    // A file without a recognised kind is turned away here, before takeFromFile, so the images in
    // memory stay as they were.
    if (!opened.kind) {
        qWarning().noquote() << "cannot open" << path << ":" << opened.reason;
        return boxes_.error(QStringLiteral("打开文件失败！\n%1\n%2").arg(fileLine(path), opened.reason));
    }
    takeFromFile(images_, *opened.kind, opened.bytes);
    qInfo().noquote() << "opened" << path << "as the" << (*opened.kind == ImageKind::Host ? "host" : "receiver")
                      << "image";
    // What the box showed was of the image before.
    Text1->clear();
    showHeading(display::Heading::None);
    boxes_.plain(QStringLiteral("从文件读取%1内容成功！").arg(QString::fromUtf8(deviceWord(*opened.kind))),
                 QStringLiteral("OK"));
    showStatus();
}

void form3::Command8_Click()
{
    BoxesOver over(boxes_, this);
    // Only a host image can be written back; a receiver image alone does not get past this check.
    if (!images_.mainread)
        return boxes_.error(QStringLiteral("还没有读取主机内容，操作无效！"));
    // The planner is tested first, so the port is not opened when no plan could be made.
    if (!planner_ || !road_.openPort())
        return;
    // The plan is made before the question, because the confirmation text is drawn from it. No
    // restore command goes out until the operator agrees.
    const RestorePlan plan = planner_(images_.mainram);
    const QString title = QString::fromUtf8(restoretexts::kTitle);
    if (!boxes_.confirm(restoretexts::confirmation(plan), title))
        return;
    const RestoreTally tally = restoreWithProgress(plan);
    if (!plan.keyPressNeeded.empty()) {
        // The bindings that wait for a key press, listed in the text field.
        const display::TypedText tables = display::typedDisplay(display::tableCallerItem(), images_);
        takeSize(true);
        showHeading(tables.heading);
        setText1(QString::fromUtf8(restoretexts::kKeyPressListHeading) + QStringLiteral("\r\n") + tables.text);
    }
    const QString summary = restoretexts::summary(plan, tally);
    // One entry with any other verdict is enough for the error box. An empty tally compares 0 with
    // 0 and gets the plain one.
    if (tally.count(RestoreVerdict::Written) == int(tally.entries.size()))
        boxes_.plain(summary, title);
    else
        boxes_.error(summary, title);
}

// The dialog is painted before each command's wait and takes its Cancel
// button between commands; it keeps the other windows from input.
RestoreTally form3::restoreWithProgress(const RestorePlan &plan)
{
    const int total = int(plan.steps.size());
    QProgressDialog progress(this);
    progress.setObjectName(QStringLiteral("restoreProgress"));
    progress.setWindowTitle(QString::fromUtf8(restoretexts::kTitle));
    progress.setCancelButtonText(QStringLiteral("取消"));
    progress.setRange(0, total);
    progress.setWindowModality(Qt::ApplicationModal);
    // By default the dialog would wait a few seconds before appearing; zero makes it due at once,
    // even for a short plan.
    progress.setMinimumDuration(0);
    // Left on, these two would reset and hide the dialog as soon as the value reached the total;
    // it now stays until the function returns and destroys it.
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setMinimumWidth(twipsToPixels(4800, logicalDpiOf(this)));
    showExposed(&progress, std::chrono::milliseconds(1000));

    // The order counts: processEvents delivers a waiting click on Cancel, and only then is
    // wasCanceled read. The step number is also the count of steps already behind, so the bar
    // stands at 0 before the first one.
    const auto goOn = [&](int step) {
        progress.setValue(step);
        progress.setLabelText(restoretexts::progress(plan, step));
        QCoreApplication::processEvents();
        progress.repaint();
        return !progress.wasCanceled();
    };
    BoxesOver over(boxes_, this); // the checksum box, the one a wait can show
    // Lives just as long as this function's restore run and sends a bad checksum to the road's own
    // box.
    QuietSide side(link_, [this] { road_.showBadChecksum(); });
    RestoreTally tally = runRestore(link_, side, plan, goOn);
    // goOn is given step indexes, the last being total - 1, so the full bar has to be set here.
    progress.setValue(total);
    return tally;
}

} // namespace veluna
