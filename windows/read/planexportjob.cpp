#include "planjobs.h"

#include "filedialogs.h"
#include "core/images/boxtext.h"
#include "core/images/memoryimages.h"
#include "core/plan/planexport.h"
#include "core/plan/plantexts.h"

#include "windows/widgets/messageboxes.h"

#include <QDebug>
#include <QDir>

namespace veluna {

namespace {

constexpr char kExportTitle[] = QT_TRANSLATE_NOOP("veluna::form3", "导出站点方案");

// The file a site's name proposes: the name without what a path would take.
QString proposedFile(const QString &folder, const QString &site)
{
    QString name = site.trimmed();
    for (QChar &c : name)
        if (QStringLiteral("/\\:*?\"<>|").contains(c) || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    if (name.isEmpty())
        name = readWindowText(QT_TRANSLATE_NOOP("veluna::form3", "站点方案"));
    return QDir(folder).filePath(name + QStringLiteral(".xlsx"));
}

} // namespace

RowJob::Button ExportPlanJob::button() const
{
    return {"Command14", QT_TRANSLATE_NOOP("veluna::form3", "导出方案…"),
            QT_TRANSLATE_NOOP("veluna::form3", "把主机内容写成站点方案"), 1230};
}

void ExportPlanJob::run()
{
    MessageBoxes &boxes = parts_.boxes();
    BoxesOver over(boxes, &parts_.window);
    if (!parts_.images.mainread)
        return showBox(boxes, nothingRead());
    const QString title = readWindowText(kExportTitle);
    const auto site = parts_.dialogs->askText(&parts_.window, title,
                                              readWindowText(QT_TRANSLATE_NOOP("veluna::form3", "站点的名称：")), parts_.siteName);
    if (!site)
        return;
    const QString path = parts_.dialogs->savePlan(&parts_.window, proposedFile(parts_.files.folder(), *site));
    if (path.isEmpty())
        return;
    parts_.files.chose(path);
    const plan::PlanExport exported = plan::exportPlan(parts_.images.mainram, site->trimmed());
    if (const auto reason = plan::writePlan(path, exported)) {
        qWarning().noquote() << "cannot write the plan to" << path << ":" << *reason;
        return boxes.error(plantexts::exportFailed(path, *reason));
    }
    parts_.siteName = site->trimmed();
    qInfo().noquote() << "plan of" << exported.pagers << "pagers and" << exported.bindings << "bindings written to" << path;
    QStringList lines{plantexts::exported(exported, path)};
    lines += exported.unnamed;
    boxes.plain(lines.join(QLatin1Char('\n')), title);
}

} // namespace veluna
