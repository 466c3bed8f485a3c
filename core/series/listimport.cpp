/*
 * Imports a pager list as a series of host writes. importPagers reads and checks the whole list,
 * makes a step of each pager with pagerWrites and runs them after one question. If a check is
 * asked for and the writes ran, withListedPagers lays the list's records over the host image read
 * back, which gives the image to compare with.
 */
#include "listimport.h"

#include "planscope.h"
#include "restorecommands.h"

#include "core/commands/pagerrecord.h"
#include "common/memorymap.h"

#include "core/lists/sitelisttexts.h"
#include "core/texts/language.h"

#include <QCoreApplication>
#include <QDebug>

namespace veluna {

RestorePlan pagerWrites(const sitelist::PagerList &list)
{
    RestorePlan plan{.logWord = QT_TRANSLATE_NOOP3("veluna", "导入", "names a run in the log")};
    for (const sitelist::ListedPager &pager : list.pagers) {
        // The step's build is replaced below by one that holds its own copy of the payload, so the
        // plan can be run without the list.
        RestoreStep step = pagerWriteStep(pager.number, pager.fields);
        // The list's check built each request already: sent as built.
        step.build = [payload = pager.payload] { return sending(payload); };
        plan.steps.push_back(std::move(step));
    }
    return plan;
}

QByteArray withListedPagers(QByteArrayView host, const sitelist::PagerList &list)
{
    QByteArray meant = host.toByteArray();
    for (const sitelist::ListedPager &pager : list.pagers) {
        const std::optional<PagerRecord> &record = pager.record;
        if (!record) // a list is checked whole before it is written: not met
            continue;
        // As many bytes go in as are taken out, so the image keeps its length and the records
        // behind this one their positions.
        meant.replace(memmap::host::pagerRecord(pager.number), int(record->size()),
                      QByteArray(reinterpret_cast<const char *>(record->data()), int(record->size())));
    }
    return meant;
}

ImportReport importPagers(SerialLink &link, const QString &path, SeriesSideOf<ImportReport> &side, ImportOptions options)
{
    ImportReport report{.path = path, .list = sitelist::readPagerList(path)};
    // A list that is not good skips the port and the question: stage keeps its default, Refused,
    // and the report still reaches conclude.
    if (report.list.good()) {
        report.plan = pagerWrites(report.list);
        const QString title = translated(sitelist::texts::kImportTitle);
        const Question question{Question::Kind::Confirm, title, sitelist::texts::confirmation(report.list)};
        qInfo().noquote() << QCoreApplication::translate("veluna", "从%2导入%1个传呼机").arg(report.list.pagers.size()).arg(path);
        WritesRun run = runWrites(link, report.plan, question, side);
        report.stage = run.stage;
        report.tally = std::move(run.tally);
        if (options.check && run.stage == WritesStage::Ran) {
            // Holds the list by reference, which is enough because report outlives the check made
            // in this block.
            const MeantImage meant = [&list = report.list](QByteArrayView host) { return withListedPagers(host, list); };
            report.check = run.tally.cancelled ? CheckReport{}
                                               : checkAfterWriting(link, side, title, meant, writtenBy(report.plan));
        }
    }
    side.conclude(report);
    return report;
}

} // namespace veluna
