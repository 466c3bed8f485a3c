/*
 * Writes the list that belongs to the chosen item of the view to a CSV file, taking its records
 * from the host image in memory. The item picks the exporter, the exporter produces the content,
 * and only then is a path asked for. Nothing is written if the item has no list, no host image is
 * held or the dialog is cancelled.
 */
#include "exportjob.h"

#include "filedialogs.h"
#include "core/images/imagetexts.h"
#include "core/images/memoryimages.h"
#include "core/lists/exportedlists.h"
#include "core/lists/sitelistexport.h"
#include "core/lists/sitelisttexts.h"
#include "core/texts/boxtexts.h"
#include "core/texts/language.h"

#include "windows/widgets/messageboxes.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>

namespace veluna {

namespace texts = sitelist::texts;

RowJob::Button ExportListJob::button() const
{
    return {"Command10", QT_TRANSLATE_NOOP("veluna::form3", "导出…"),
            QT_TRANSLATE_NOOP("veluna::form3", "把传呼号或餐桌号列表导出到CSV文件"), 795};
}

void ExportListJob::run()
{
    MessageBoxes &boxes = parts_.boxes();
    const MemoryImages &images = parts_.images;
    BoxesOver over(boxes, &parts_.window);
    const QString title = translated(texts::kExportTitle);
    const sitelist::ExportedList *chosen = sitelist::exportedListOfItem(parts_.view.chosenItem());
    if (!chosen)
        return boxes.plain(texts::notExportable(), title);
    // Looked at after the item, so an item without a list gets its plain notice even when no image
    // is held.
    if (!images.mainread)
        return boxes.error(translated(imagetexts::kNoHostImage));
    const sitelist::Exported exported = chosen->write(images.mainram);
    // The proposed name carries the time to the minute: 09:05 ends it in "-0905.csv".
    const QString name = QStringLiteral("veluna-%1-%2.csv")
                             .arg(QLatin1String(chosen->name),
                                  QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmm")));
    const QString path = parts_.dialogs->saveSiteList(&parts_.window, QDir(parts_.files.folder()).filePath(name));
    if (path.isEmpty())
        return;
    parts_.files.chose(path);
    // A value here is the reason for a failure; none means the file was written.
    if (const auto reason = sitelist::writeExported(path, exported)) {
        qWarning().noquote() << QCoreApplication::translate("veluna", "无法导出到%1：%2").arg(path, *reason);
        return boxes.error(texts::exportFailed(path, *reason));
    }
    qInfo().noquote() << QCoreApplication::translate("veluna", "已把%1个%2导出到%3").arg(exported.records).arg(translated(chosen->word), path);
    QString text = texts::exported(translated(chosen->word), exported.records, path);
    // Values written by their code do not fail the export: each is logged, and the closing box
    // mentions them below the count.
    if (!exported.unnamed.isEmpty()) {
        for (const QString &value : exported.unnamed)
            qWarning().noquote() << QCoreApplication::translate("veluna", "  按代码写出：%1").arg(value);
        text += QStringLiteral("\n\n") + texts::unnamed(exported);
    }
    boxes.plain(text, translated(kOkTitle));
}

} // namespace veluna
