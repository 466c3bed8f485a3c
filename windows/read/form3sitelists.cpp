// The read window's site lists: a site's pagers imported from a CSV file or
// a workbook and written to the host, and the chosen list of the host image
// exported to either.
#include "form3.h"

#include "filedialogs.h"

#include "windows/widgets/commandroad.h"
#include "windows/widgets/listcombo.h"
#include "core/images/memoryimages.h"
#include "dialogseries.h"
#include "core/images/imagetexts.h"
#include "core/series/listimport.h"
#include "core/series/restoretexts.h"
#include "core/texts/boxtexts.h"
#include "core/texts/language.h"
#include "core/images/typeddisplay.h"
#include "windows/widgets/messageboxes.h"
#include "core/lists/exportedlists.h"
#include "core/lists/pagerlist.h"
#include "core/lists/sitelistexport.h"
#include "core/lists/sitelisttexts.h"
#include "core/lists/listkind.h"
#include "core/lists/tablelist.h"
#include "core/series/tablewalk.h"
#include "core/series/walktexts.h"
#include "core/texts/language.h"
#include "bindingwindow.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>

namespace veluna {

namespace {

namespace texts = sitelist::texts;

// Bad rows the box lists; the text box and the log list them all.
constexpr int kBadRowsInBox = 10;

QString utf8(const char *text)
{
    return QString::fromUtf8(text);
}

// A pager import's side whose question says first which list the file is.
class FoundListSide : public DialogSeriesSide<ImportReport> {
public:
    FoundListSide(QWidget &window, CommandRoad &road, sitelist::ListKind kind,
                  std::function<void(const ImportReport &)> conclude)
        : DialogSeriesSide(window, road, std::move(conclude)), kind_(kind)
    {
    }
    bool ask(const Question &question) override
    {
        // Command9_Click has already dealt with table and mixed lists, so what is not a pager list
        // here is a file whose header told neither; its question is passed on unchanged.
        if (kind_ != sitelist::ListKind::Pagers)
            return DialogSeriesSide::ask(question);
        // Only the text is changed, to name the list found; the question keeps its kind and title.
        return DialogSeriesSide::ask({question.kind, question.title, walktexts::withListFound(kind_, question.text)});
    }

private:
    sitelist::ListKind kind_;
};

} // namespace

void form3::Command9_Click()
{
    // Taken before the file dialog opens, so the command road is held while the user is still
    // choosing.
    const CommandRoad::Running running(road_);
    BoxesOver over(boxes_, this);
    const QString path = dialogs_->openSiteList(this, fileFolder());
    if (path.isEmpty())
        return;
    lastFolder_ = QFileInfo(path).absolutePath();
    // Which list the file is, by its header; one that tells neither goes
    // to the pager list's reader, which names what is wrong with it.
    const sitelist::ListKind kind = sitelist::readListKind(path);
    // A table list leaves for its own walk here and does not reach importPagers, which writes
    // pagers only.
    if (kind == sitelist::ListKind::Tables)
        return walkTableList(path);
    // A file with both lists is turned away before anything is sent to the host.
    if (kind == sitelist::ListKind::Mixed)
        return boxes_.error(texts::listFound(kind));
    // The side gets the kind for its question and the callback for the outcome, as in the restore.
    FoundListSide side(*this, road_, kind, [this](const ImportReport &report) { showImported(report); });
    importPagers(link_, path, side);
}

void form3::walkTableList(const QString &path)
{
    // Lives on the stack for the whole walk and its closing report; walkTables talks to it through
    // window.side(), so it must not go away earlier.
    BindingWindow window(road_, images_, *dialogs_, serviceKeyNotice_, fileFolder(), this);
    const WalkReport report = walkTables(link_, path, {}, window.side());
    const sitelist::TableList &list = report.list;
    switch (report.end) {
    case WalkEnd::Refused:
        // A refusal has two causes. A problem with the file as a whole is named first; without
        // one, the refusal is put down to the bad rows, which are then listed.
        if (!list.fileProblem.isEmpty()) {
            qWarning().noquote() << "cannot walk" << report.path << ":" << list.fileProblem;
            return boxes_.error(texts::fileProblem(report.path, list.fileProblem));
        }
        qWarning().noquote() << "not walked:" << report.path << "has" << list.badRowCount << "bad rows";
        return showBadRows(list);
    // Nothing is added for these two, and the labels stay as they are.
    case WalkEnd::PortClosed:
    case WalkEnd::Cancelled:
        return;
    // These four ends share one path: the binding window shows how the walk ended, whether or not
    // the list was worked through.
    case WalkEnd::Finished:
    case WalkEnd::Stopped:
    case WalkEnd::MemoryFull:
    case WalkEnd::PortGone:
        break;
    }
    window.showEnd();
    showStatus(); // 读取核对 may have read the host
    // Closed while it ran: the summary over this window.
    if (window.closedDuringWalk()) {
        const QString title = translated(texts::kImportTablesTitle);
        const QString summary = walktexts::summary(report);
        // A plain box only when the report says that all were bound; an early stop with tables
        // left over comes as an error box.
        report.allBound() ? boxes_.plain(summary, title) : boxes_.error(summary, title);
    }
}

void form3::showImported(const ImportReport &report)
{
    const sitelist::PagerList &list = report.list;
    switch (report.stage) {
    case WritesStage::Refused:
        // The same order as for a table list: the file's own problem first, then its bad rows.
        if (!list.fileProblem.isEmpty()) {
            qWarning().noquote() << "cannot import" << report.path << ":" << list.fileProblem;
            return boxes_.error(texts::fileProblem(report.path, list.fileProblem));
        }
        qWarning().noquote() << "not imported:" << report.path << "has" << list.badRowCount << "bad rows";
        return showBadRows(list);
    case WritesStage::PortClosed:
    case WritesStage::Cancelled:
        return;
    case WritesStage::Ran:
        break;
    }
    const QString title = translated(texts::kImportTitle);
    // The tally goes in twice: once for the wording of the summary, once for the choice between a
    // plain and an error box.
    showSummary(restoretexts::summary(report.plan, report.tally, title), report.tally, title);
}

void form3::showBadRows(const sitelist::PagerList &list)
{
    showBadRowLines(texts::badRowsHeading(list), texts::badRowLines(list), list.badRowCount);
}

void form3::showBadRows(const sitelist::TableList &list)
{
    showBadRowLines(texts::badRowsHeading(list), texts::badRowLines(list), list.badRowCount);
}

// The bad rows named (the first thousand; the rest counted) in the text box
// and the log, the first of them in the box.
void form3::showBadRowLines(const QString &heading, QStringList lines, int count)
{
    // Taken before the extra line is appended, since it has to count only the rows that are named.
    // With 1200 bad rows and 1000 named, the added line stands for 200.
    const int named = int(lines.size());
    if (count > named)
        lines.append(texts::moreBadRows(count - named));
    // The added line goes into the log as well, so the log also tells that there were more.
    for (const QString &line : lines)
        qWarning().noquote() << " " << line;
    takeSize(true);
    showHeading(display::Heading::None);
    setText1(heading + QStringLiteral("\r\n") + lines.join(QStringLiteral("\r\n")));
    // The box stays short while the text field has the full list: with 12 bad rows it shows the
    // first 10 and says that 2 more are in the window.
    QString text = heading + QLatin1Char('\n') + lines.mid(0, kBadRowsInBox).join(QLatin1Char('\n'));
    // Counted from all bad rows, not from the named ones, so 1200 bad rows give 1190 here.
    if (count > kBadRowsInBox)
        text += QLatin1Char('\n') + tr("……另有 %1 行，见窗口中的列表。").arg(count - kBadRowsInBox);
    boxes_.error(text);
}

void form3::Command10_Click()
{
    BoxesOver over(boxes_, this);
    const QString title = translated(texts::kExportTitle);
    // Null when the chosen item is not a list that can be exported. That is no fault, so it gets a
    // plain box, and it is checked before the host image is asked for.
    const sitelist::ExportedList *chosen = sitelist::exportedListOfItem(selectedIndex(Combo1));
    if (!chosen)
        return boxes_.plain(texts::notExportable(), title);
    if (!images_.mainread)
        return boxes_.error(translated(imagetexts::kNoHostImage));
    // The list is built from the host image before the dialog opens; the file gets these contents
    // however long the user takes to choose a name.
    const sitelist::Exported exported = chosen->write(images_.mainram);
    // The proposed name carries the list's own name and the local time to the minute, so exports
    // made in different minutes do not propose the same file.
    const QString name = QStringLiteral("veluna-%1-%2.csv")
                             .arg(QLatin1String(chosen->name),
                                  QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmm")));
    const QString path = dialogs_->saveSiteList(this, QDir(fileFolder()).filePath(name));
    if (path.isEmpty())
        return;
    lastFolder_ = QFileInfo(path).absolutePath();
    // As with the image files, a returned value is the reason why writing failed.
    if (const auto reason = sitelist::writeExported(path, exported)) {
        qWarning().noquote() << "cannot export to" << path << ":" << *reason;
        return boxes_.error(texts::exportFailed(path, *reason));
    }
    qInfo().noquote() << "exported" << exported.records << chosen->name << "to" << path;
    QString text = texts::exported(translated(chosen->word), exported.records, path);
    // Values without a name were written by their code. The export still counts as done, so they
    // go into the log one by one and as a note in the plain box.
    if (!exported.unnamed.isEmpty()) {
        for (const QString &value : exported.unnamed)
            qWarning().noquote() << "  written by its code:" << value;
        text += QStringLiteral("\n\n") + texts::unnamed(exported);
    }
    boxes_.plain(text, translated(kOkTitle));
}

} // namespace veluna
