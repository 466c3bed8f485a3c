// The binding window at the walk's end: the summary, the walked list
// exported with each caller code, the host read back and checked.
#include "bindingwindow.h"

#include "filedialogs.h"

#include "core/images/memoryimages.h"
#include "core/lists/sitelistexport.h"
#include "core/lists/sitelisttexts.h"
#include "core/series/readseries.h"
#include "core/series/walkcheck.h"
#include "core/series/walkunheld.h"
#include "core/series/walktexts.h"
#include "core/texts/boxtexts.h"
#include "core/texts/language.h"
#include "windows/widgets/commandroad.h"
#include "windows/widgets/messageboxes.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>

namespace veluna {

// The read of 读取核对: its progress in the window, its boxes over it.
class BindingWindow::ReadSide : public SeriesSideOf<ReadReport> {
public:
    explicit ReadSide(BindingWindow &window) : window_(window) {}
    // Reading takes the same way to the port as the program's other commands.
    bool openPort() override { return window_.road_.openPort(); }
    // Answers yes to any question, so the read goes on without asking the operator.
    bool ask(const Question &) override { return true; }
    void begin(int maximum, const QString &caption) override
    {
        window_.positionText->setText(caption);
        window_.readProgress->setRange(0, maximum);
        window_.readProgress->setValue(0);
        window_.readProgress->show();
        // Paints at once instead of waiting for the event loop, so the caption and bar are up to
        // date before the read goes on.
        window_.repaint();
    }
    void progress(int value, const QString &) override
    {
        window_.readProgress->setValue(value);
        window_.readProgress->repaint();
    }
    void badChecksum() override { window_.road_.showBadChecksum(); }
    void conclude(const ReadReport &report) override
    {
        window_.readProgress->hide();
        window_.positionText->clear();
        // A box appears only for a read that ended incomplete. The stage is tested first because
        // report.read is dereferenced for the text.
        if (report.stage == ReadReport::Stage::Ended && !report.complete())
            window_.road_.boxes().error(translated(endingText(*report.read, report.ending)));
    }

private:
    BindingWindow &window_;
};

void BindingWindow::setEndControls(bool enabled)
{
    for (QPushButton *control : {retryButton, exportButton, checkButton, closeButton})
        control->setEnabled(enabled);
    // Export and close come back unconditionally. Retry needs at least one unanswered row, and
    // checking needs a walked report with rows in it.
    if (enabled) {
        retryButton->setEnabled(!unansweredRows(report_).empty());
        checkButton->setEnabled(report_.walked() && !report_.rows.empty());
    }
}

void BindingWindow::showEnd()
{
    if (closedDuringWalk_ || road_.closeKept() || !isVisible())
        return;
    // Holds the caller here until something quits the loop. It lives on the stack, so loop_ is
    // cleared before returning and never points to a dead loop.
    QEventLoop loop;
    loop_ = &loop;
    showSummary();
    // Showing the summary can run other code, such as an error box or the receivers of ended(). If
    // the window was closed meanwhile, a quit() sent before exec() would have no effect and the
    // wait would not end.
    if (isVisible())
        loop.exec();
    loop_ = nullptr;
}

// The rows that had no reply, walked again from the summary; the summary
// again after them. The window's loop at the end waits meanwhile.
void BindingWindow::retryUnanswered()
{
    // This runs inside the loop showEnd started. The pointer is kept and put back after the walk,
    // whatever loop_ holds by then.
    QEventLoop *endLoop = loop_;
    atEnd_ = false;
    for (QPushButton *atTheEnd : {retryButton, exportButton, checkButton, closeButton})
        atTheEnd->hide();
    for (QPushButton *walkOnly : {bindButton, skipButton, stopButton})
        walkOnly->show();
    tableText->show();
    pagerText->show();
    // Set just around the walk, so the window can tell a running walk from the summary.
    walking_ = true;
    retryNoReplies(road_.link(), report_, side());
    walking_ = false;
    loop_ = endLoop;
    // With the window gone nobody can press its close button, so the waiting end loop is quit here
    // to let showEnd return.
    if (closedDuringWalk_ || road_.closeKept() || !isVisible()) {
        if (loop_)
            loop_->quit();
        return;
    }
    // No new loop is started; the one from showEnd is still waiting and serves this summary too.
    showSummary();
}

void BindingWindow::showSummary()
{
    atEnd_ = true;
    // Redraws the whole list from the report, so rows changed by a retry show their present
    // result.
    for (std::size_t index = 0; index < report_.rows.size(); ++index)
        showRow(report_.rows[index], index);
    for (QPushButton *walkOnly : {bindButton, skipButton, stopButton})
        walkOnly->hide();
    for (QPushButton *atTheEnd : {retryButton, exportButton, checkButton, closeButton})
        atTheEnd->show();
    // Comes after the buttons are shown and before the focus is set, as their state depends on the
    // report just completed.
    setEndControls(true);
    tableText->hide();
    pagerText->hide();
    positionText->clear();
    instruction->setText(walktexts::summary(report_));
    closeButton->setFocus();
    // Hiding and showing controls only posts layout requests. Delivering them now lets the repaint
    // show the final arrangement before an error box can cover it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    repaint();
    // The walk ended by the host or the line: the command's own message.
    if (report_.end == WalkEnd::MemoryFull || report_.end == WalkEnd::PortGone) {
        QString text = report_.endText;
        // The port's own reason, where there is one, goes on a second line under the general
        // message.
        if (!report_.portReason.isEmpty())
            text += QLatin1Char('\n') + report_.portReason;
        road_.boxes().error(text);
    }
    // Sent with each summary, so again after each retry that leaves the window open.
    emit ended();
}

void BindingWindow::exportRecord()
{
    // The time goes to the minute, so two exports within one minute propose the same name.
    const QString name = QStringLiteral("veluna-tables-bound-%1.csv")
                             .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmm")));
    const QString path = dialogs_.saveSiteList(this, QDir(folder_).filePath(name));
    // No path means nothing was chosen; the remembered folder stays as it was.
    if (path.isEmpty())
        return;
    // Remembered before writing, so the next dialog starts in this folder even if the export
    // fails.
    folder_ = QFileInfo(path).absolutePath();
    const sitelist::Exported exported = exportedWalk(report_);
    // A returned value is the reason for a failure; an empty one means the file was written.
    if (const auto reason = sitelist::writeExported(path, exported)) {
        qWarning().noquote() << QCoreApplication::translate("veluna", "无法把绑定结果导出到%1：%2").arg(path, *reason);
        return road_.boxes().error(sitelist::texts::exportFailed(path, *reason));
    }
    qInfo().noquote() << QCoreApplication::translate("veluna", "已把绑定结果的%1行导出到%2").arg(exported.records).arg(path);
    road_.boxes().plain(sitelist::texts::exported(translated(sitelist::texts::kTableCallersWord), exported.records, path),
                        translated(kOkTitle));
}

void BindingWindow::checkOnHost()
{
    // The buttons are off while the host is read, so none of them can start a second action on the
    // line or the report. They come back whether or not the read completes.
    setEndControls(false);
    ReadSide side(*this);
    const ReadReport read = readMemory(road_.link(), reads::kHost, images_, side);
    setEndControls(true);
    // An incomplete read can't be compared, so the record and the list stay unchanged; ReadSide
    // has already reported a read that ended early.
    if (!read.complete())
        return;
    const QByteArray host = deviceImage(images_, ImageKind::Host);
    const WalkCheck check = checkWalk(report_, host);
    // Worded before takeLateBindings alters the report, so it describes the rows as the check
    // found them. rowsNotHeld comes after, and so looks at the updated rows.
    QString text = walktexts::checkResult(report_, check);
    takeLateBindings(report_, check); // the record, its export included, takes the host's codes
    const std::vector<std::size_t> notHeld = rowsNotHeld(report_, host);
    markMismatches(check, notHeld);
    if (!notHeld.empty())
        text += QLatin1Char('\n') + rowsNotHeldText(report_, notHeld);
    // The summary is made anew here, because codes taken over from the host may have changed it.
    instruction->setText(walktexts::summary(report_) + QStringLiteral("\n\n") + text);
    const QString title = tr("读取核对");
    // The same text goes into a plain box or an error box; plain needs both a passed check and no
    // row missing on the host.
    check.passed() && notHeld.empty() ? road_.boxes().plain(text, title) : road_.boxes().error(text, title);
}

// The rows the host does not hold as they were bound, and the unbound ones
// it holds nothing for, marked in the list.
void BindingWindow::markMismatches(const WalkCheck &check, const std::vector<std::size_t> &notHeld)
{
    // Rows are drawn from the report again before marking, which brings in codes just taken from
    // the host.
    for (std::size_t index = 0; index < report_.rows.size(); ++index)
        showRow(report_.rows[index], index);
    // Adds to the state cell's text instead of replacing it, so a row in both lists carries both
    // notes, the mismatch first. The cell's item must already exist.
    const auto mark = [this](std::size_t row, const QString &why) {
        QTableWidgetItem *state = rowList->item(int(row), kStateColumn);
        state->setText(state->text() + why);
        state->setForeground(QColor(176, 0, 0));
    };
    for (const WalkMismatch &mismatch : check.mismatches)
        mark(mismatch.row, tr("（与主机不一致）"));
    for (const std::size_t row : notHeld)
        mark(row, tr("（主机中没有）"));
}

} // namespace veluna
