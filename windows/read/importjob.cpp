#include "importjob.h"

#include "checkafterwriting.h"
#include "dialogseries.h"
#include "filedialogs.h"
#include "refusedlist.h"
#include "tablewalkjob.h"
#include "core/lists/listkind.h"
#include "core/series/listimport.h"
#include "core/series/planscope.h"
#include "core/texts/filetexts.h"
#include "core/series/restoretexts.h"
#include "core/series/walktexts.h"
#include "core/texts/language.h"

#include "windows/widgets/commandroad.h"
#include "windows/widgets/messageboxes.h"

namespace veluna {

namespace {

namespace texts = sitelist::texts;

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
        if (kind_ != sitelist::ListKind::Pagers)
            return DialogSeriesSide::ask(question);
        return DialogSeriesSide::ask({question.kind, question.title, walktexts::withListFound(kind_, question.text)});
    }

private:
    sitelist::ListKind kind_;
};

} // namespace

RowJob::Button ImportListJob::button() const
{
    return {"Command9", QT_TRANSLATE_NOOP("veluna::form3", "导入…"),
            QT_TRANSLATE_NOOP("veluna::form3", "从CSV文件导入传呼机并写入主机"), 795};
}

void ImportListJob::run()
{
    CommandRoad &road = parts_.road;
    const CommandRoad::Running running(road);
    BoxesOver over(road.boxes(), &parts_.window);
    const QString path = parts_.dialogs->openSiteList(&parts_.window, parts_.files.folder());
    if (path.isEmpty())
        return;
    parts_.files.chose(path);
    // Which list the file is, by its header; one that tells neither goes
    // to the pager list's reader, which names what is wrong with it.
    const sitelist::ListKind kind = sitelist::readListKind(path);
    if (kind == sitelist::ListKind::Tables)
        return walkTableList(parts_, path);
    if (kind == sitelist::ListKind::Mixed)
        return road.boxes().error(texts::listFound(kind));
    FoundListSide side(parts_.window, road, kind, [this](const ImportReport &report) { showImported(report); });
    importPagers(road.link(), path, side);
}

void ImportListJob::showImported(const ImportReport &report)
{
    switch (report.stage) {
    case WritesStage::Refused:
        return showRefusedList(parts_, report.path, report.list, {QT_TRANSLATE_NOOP("veluna", "无法导入%1：%2"), QT_TRANSLATE_NOOP("veluna", "没有导入：%1有 %2 行有误")});
    case WritesStage::PortClosed:
    case WritesStage::Cancelled:
        return;
    case WritesStage::Ran:
        break;
    }
    const QString title = translated(texts::kImportTitle);
    const QString summary = restoretexts::summary(report.plan, report.tally, title);
    const CheckOffer offer{
        .checkable = !report.tally.cancelled,
        .meant = [&list = report.list](QByteArrayView host) { return withListedPagers(host, list); },
        .written = writtenBy(report.plan),
        .meantName = filetexts::fileLine(report.path),
    };
    showSummaryOfferingCheck(parts_, summary, title, !report.tally.allWritten(), offer);
}

} // namespace veluna
