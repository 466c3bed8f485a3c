#include "listimport.h"

#include "restorecommands.h"

#include "core/lists/sitelisttexts.h"
#include "core/texts/language.h"

#include <QDebug>

namespace veluna {

RestorePlan pagerWrites(const sitelist::PagerList &list)
{
    RestorePlan plan{.logWord = "import"};
    for (const sitelist::ListedPager &pager : list.pagers)
        plan.steps.push_back(pagerWriteStep(pager.number, pager.fields));
    return plan;
}

ImportReport importPagers(SerialLink &link, const QString &path, SeriesSideOf<ImportReport> &side)
{
    ImportReport report{.path = path, .list = sitelist::readPagerList(path)};
    if (report.list.good()) {
        report.plan = pagerWrites(report.list);
        const QString title = translated(sitelist::texts::kImportTitle);
        const Question question{Question::Kind::Confirm, title, sitelist::texts::confirmation(report.list)};
        qInfo().noquote() << "importing" << report.list.pagers.size() << "pagers from" << path;
        WritesRun run = runWrites(link, report.plan, question, side);
        report.stage = run.stage;
        report.tally = std::move(run.tally);
    }
    side.conclude(report);
    return report;
}

} // namespace veluna
