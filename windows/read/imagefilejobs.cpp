#include "imagefilejobs.h"

#include "filedialogs.h"
#include "core/images/imagefile.h"
#include "core/images/imagetexts.h"
#include "core/images/memoryimages.h"
#include "core/texts/boxtexts.h"
#include "core/texts/filetexts.h"
#include "core/texts/language.h"

#include "windows/widgets/messageboxes.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>

namespace veluna {

QString imageWord(ImageKind kind)
{
    return kind == ImageKind::Host ? translated(QT_TRANSLATE_NOOP3("veluna", "主机", "an image in the log"))
                                   : translated(QT_TRANSLATE_NOOP3("veluna", "接收器", "an image in the log"));
}

RowJob::Button SaveImageJob::button() const
{
    return {"Command6", QT_TRANSLATE_NOOP("veluna::form3", "保存…"),
            QT_TRANSLATE_NOOP("veluna::form3", "保存读取的内容到文件"), 795};
}

void SaveImageJob::run()
{
    MessageBoxes &boxes = parts_.boxes();
    BoxesOver over(boxes, &parts_.window);
    if (!parts_.images.latestCompleted)
        return showBox(boxes, nothingRead());
    const ImageKind kind = *parts_.images.latestCompleted;
    const QString proposed
        = QDir(parts_.files.folder()).filePath(imagefile::proposedName(kind, QDateTime::currentDateTime()));
    const QString path = parts_.dialogs->saveFile(&parts_.window, proposed);
    if (path.isEmpty())
        return;
    parts_.files.chose(path);
    if (const auto reason = imagefile::write(path, deviceImage(parts_.images, kind))) {
        qWarning().noquote() << QCoreApplication::translate("veluna", "无法保存%1：%2").arg(path, *reason);
        return boxes.error(imagetexts::saveFailed(kind, path, *reason));
    }
    qInfo().noquote() << QCoreApplication::translate("veluna", "已把%1内容保存到%2").arg(imageWord(kind), path);
    boxes.plain(imagetexts::saved(kind, path), translated(kOkTitle));
}

RowJob::Button OpenImageJob::button() const
{
    return {"Command7", QT_TRANSLATE_NOOP("veluna::form3", "打开…"),
            QT_TRANSLATE_NOOP("veluna::form3", "从文件打开读取的内容"), 795};
}

void OpenImageJob::run()
{
    MessageBoxes &boxes = parts_.boxes();
    BoxesOver over(boxes, &parts_.window);
    const QString path = parts_.dialogs->openFile(&parts_.window, parts_.files.folder());
    if (path.isEmpty())
        return;
    parts_.files.chose(path);
    const imagefile::Opened opened = imagefile::read(path);
    if (!opened.kind) {
        qWarning().noquote() << QCoreApplication::translate("veluna", "无法打开%1：%2").arg(path, opened.reason);
        return boxes.error(filetexts::openFailed(path, opened.reason));
    }
    takeFromFile(parts_.images, *opened.kind, opened.bytes);
    parts_.files.opened(*opened.kind, path);
    qInfo().noquote() << QCoreApplication::translate("veluna", "已打开%1，作为%2内容").arg(path, imageWord(*opened.kind));
    parts_.view.clearText();
    boxes.plain(imagetexts::openedFromFile(*opened.kind), translated(kOkTitle));
    parts_.view.showStatus();
}

} // namespace veluna
