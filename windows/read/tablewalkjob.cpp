/*
 * Runs a table list's walk through a binding window and sorts its end three ways: a refused list
 * is shown as such, a closed port or a cancel ends quietly, and the other ends show their result.
 */
#include "tablewalkjob.h"

#include "bindingwindow.h"
#include "refusedlist.h"
#include "core/series/tablewalk.h"
#include "core/series/walktexts.h"
#include "core/texts/language.h"

#include "windows/widgets/commandroad.h"
#include "windows/widgets/messageboxes.h"

namespace veluna {

void walkTableList(RowJobParts &parts, const QString &path)
{
    BindingWindow window(parts.road, parts.images, *parts.dialogs, parts.serviceKeyNotice, parts.files.folder(),
                         &parts.window);
    const WalkReport report = walkTables(parts.road.link(), path, {}, window.side());
    switch (report.end) {
    case WalkEnd::Refused:
        return showRefusedList(parts, report.path, report.list, {QT_TRANSLATE_NOOP("veluna", "无法逐个绑定%1：%2"), QT_TRANSLATE_NOOP("veluna", "没有逐个绑定：%1有 %2 行有误")});
    case WalkEnd::PortClosed:
    // Nothing more is shown for these two, and the read window's status is not refreshed.
    case WalkEnd::Cancelled:
        return;
    case WalkEnd::Finished:
    case WalkEnd::Stopped:
    case WalkEnd::MemoryFull:
    case WalkEnd::PortGone:
        break;
    }
    window.showEnd();
    parts.view.showStatus(); // 读取核对 may have read the host
    // Closed while it ran: the summary over the read window.
    if (window.closedDuringWalk()) {
        // The summary box is plain only when allBound() holds; a walk that ended early or left a
        // caller unbound must not look like a success.
        MessageBoxes &boxes = parts.boxes();
        const QString title = translated(sitelist::texts::kImportTablesTitle);
        const QString summary = walktexts::summary(report);
        report.allBound() ? boxes.plain(summary, title) : boxes.error(summary, title);
    }
}

} // namespace veluna
