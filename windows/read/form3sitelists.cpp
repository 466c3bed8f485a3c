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

} // namespace

void form3::Command9_Click()
{
    const CommandRoad::Running running(road_);
    BoxesOver over(boxes_, this);
    const QString path = dialogs_->openSiteList(this, fileFolder());
    if (path.isEmpty())
        return;
    lastFolder_ = QFileInfo(path).absolutePath();
    DialogSeriesSide<ImportReport> side(*this, road_, [this](const ImportReport &report) { showImported(report); });
    importPagers(link_, path, side);
}

void form3::showImported(const ImportReport &report)
{
    const sitelist::PagerList &list = report.list;
    switch (report.stage) {
    case WritesStage::Refused:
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
    showSummary(restoretexts::summary(report.plan, report.tally, title), report.tally, title);
}

// The bad rows named (the first thousand; the rest counted) in the text box
// and the log, the first of them in the box.
void form3::showBadRows(const sitelist::PagerList &list)
{
    QStringList lines = texts::badRowLines(list);
    const int named = int(lines.size());
    if (list.badRowCount > named)
        lines.append(texts::moreBadRows(list.badRowCount - named));
    for (const QString &line : lines)
        qWarning().noquote() << " " << line;
    const QString heading = texts::badRowsHeading(list);
    takeSize(true);
    showHeading(display::Heading::None);
    setText1(heading + QStringLiteral("\r\n") + lines.join(QStringLiteral("\r\n")));
    QString text = heading + QLatin1Char('\n') + lines.mid(0, kBadRowsInBox).join(QLatin1Char('\n'));
    if (list.badRowCount > kBadRowsInBox)
        text += QLatin1Char('\n') + tr("……另有 %1 行，见窗口中的列表。").arg(list.badRowCount - kBadRowsInBox);
    boxes_.error(text);
}

void form3::Command10_Click()
{
    BoxesOver over(boxes_, this);
    const QString title = translated(texts::kExportTitle);
    const sitelist::ExportedList *chosen = sitelist::exportedListOfItem(selectedIndex(Combo1));
    if (!chosen)
        return boxes_.plain(texts::notExportable(), title);
    if (!images_.mainread)
        return boxes_.error(translated(imagetexts::kNoHostImage));
    const sitelist::Exported exported = chosen->write(images_.mainram);
    const QString name = QStringLiteral("veluna-%1-%2.csv")
                             .arg(QLatin1String(chosen->name),
                                  QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmm")));
    const QString path = dialogs_->saveSiteList(this, QDir(fileFolder()).filePath(name));
    if (path.isEmpty())
        return;
    lastFolder_ = QFileInfo(path).absolutePath();
    if (const auto reason = sitelist::writeExported(path, exported)) {
        qWarning().noquote() << "cannot export to" << path << ":" << *reason;
        return boxes_.error(texts::exportFailed(path, *reason));
    }
    qInfo().noquote() << "exported" << exported.records << chosen->name << "to" << path;
    QString text = texts::exported(translated(chosen->word), exported.records, path);
    if (!exported.unnamed.isEmpty()) {
        for (const QString &value : exported.unnamed)
            qWarning().noquote() << "  written by its code:" << value;
        text += QStringLiteral("\n\n") + texts::unnamed(exported);
    }
    boxes_.plain(text, translated(kOkTitle));
}

} // namespace veluna
