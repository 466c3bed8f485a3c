#include "restorejob.h"

#include "checkafterwriting.h"
#include "dialogseries.h"
#include "core/images/memoryimages.h"
#include "core/series/planscope.h"
#include "core/series/readbacktexts.h"
#include "core/series/restore.h"
#include "core/series/restorecommands.h"
#include "core/texts/filetexts.h"
#include "core/series/restoretexts.h"
#include "core/texts/language.h"

#include "windows/widgets/commandroad.h"
#include "windows/widgets/messageboxes.h"

namespace veluna {

RowJob::Button RestoreJob::button() const
{
    return {"Command8", QT_TRANSLATE_NOOP("veluna::form3", "恢复到主机"),
            QT_TRANSLATE_NOOP("veluna::form3", "把主机内容写回主机"), 1230};
}

void RestoreJob::run()
{
    CommandRoad &road = parts_.road;
    const CommandRoad::Running running(road);
    BoxesOver over(road.boxes(), &parts_.window);
    DialogSeriesSide<RestoreReport> side(parts_.window, road,
                                         [this](const RestoreReport &report) { showRestored(report); });
    restoreHost(road.link(), parts_.images, side);
}

void RestoreJob::showRestored(const RestoreReport &report)
{
    MessageBoxes &boxes = parts_.boxes();
    const QString title = translated(restoretexts::kTitle);
    switch (report.stage) {
    case WritesStage::Refused:
        return boxes.error(restoretexts::refusal(report));
    case WritesStage::PortClosed:
    case WritesStage::Cancelled:
        return;
    case WritesStage::Ran:
        break;
    }
    const RestorePlan &plan = report.plan;
    if (!plan.keyPressNeeded.empty()) {
        // The bindings that wait for a key press, listed in the text field.
        const display::TypedText tables
            = display::typedDisplay(display::tableCallerItem(), keyPressImage(parts_.images, plan));
        parts_.view.showText(tables.heading,
                             translated(restoretexts::kKeyPressListHeading) + QStringLiteral("\r\n") + tables.text);
    }
    QString summary = readbacktexts::restoreSummary(report);
    if (!plan.keyPressNeeded.empty())
        summary += QLatin1Char('\n') + restoretexts::keyPressNeeded(plan)
                   + readWindowText(QT_TRANSLATE_NOOP("veluna::form3", "，见窗口中的列表。"));
    const QString opened = parts_.files.openedFile(ImageKind::Host);
    const QByteArray image = deviceImage(parts_.images, ImageKind::Host);
    const CheckOffer offer{
        .checkable = !report.tally.cancelled,
        .meant = [image](QByteArrayView) { return image; },
        // What the whole restore writes, whatever a restore of what differs left alone.
        .written = writtenBy(hostRestorePlan(parts_.images.mainram)),
        .meantName = opened.isEmpty() ? readWindowText(QT_TRANSLATE_NOOP("veluna::form3", "窗口中的主机内容"))
                                      : filetexts::fileLine(opened),
    };
    showSummaryOfferingCheck(parts_, summary, title, !report.succeeded(), offer);
}

} // namespace veluna
