/*
 * Compares a chosen file with the image of the same kind held by the window and lists the
 * differences in the text field. The run goes from the images held, through the file dialog and
 * the reading of the file, to the comparison. It ends early when no image is held, the dialog is
 * cancelled or the file cannot be read.
 */
#include "comparejob.h"

#include "filedialogs.h"
#include "imagefilejobs.h"
#include "core/images/comparewording.h"
#include "core/images/imagecompare.h"
#include "core/images/imagefile.h"
#include "core/images/memoryimages.h"
#include "core/texts/filetexts.h"

#include "windows/widgets/messageboxes.h"

#include <QCoreApplication>
#include <QDebug>

namespace veluna {

namespace {

// The window's image of a kind, if it holds one.
bool holds(const MemoryImages &images, ImageKind kind)
{
    // Any kind but Host is answered for the receiver.
    return kind == ImageKind::Host ? images.mainread : images.subread;
}

bool fromFile(const MemoryImages &images, ImageKind kind)
{
    return kind == ImageKind::Host ? images.hostFromFile : images.receiverFromFile;
}

} // namespace

RowJob::Button CompareImageJob::button() const
{
    return {"Command11", QT_TRANSLATE_NOOP("veluna::form3", "对比…"),
            QT_TRANSLATE_NOOP("veluna::form3", "把文件与读取的内容对比"), 795};
}

void CompareImageJob::run()
{
    MessageBoxes &boxes = parts_.boxes();
    const MemoryImages &images = parts_.images;
    BoxesOver over(boxes, &parts_.window);
    const bool host = holds(images, ImageKind::Host), receiver = holds(images, ImageKind::Receiver);
    if (!host && !receiver)
        return showBox(boxes, nothingRead());
    const QString path = parts_.dialogs->openFile(&parts_.window, parts_.files.folder());
    if (path.isEmpty())
        return;
    parts_.files.chose(path);
    // A file of a kind the window holds.
    const imagefile::Opened opened = host && receiver ? imagefile::read(path)
                                                      : imagefile::read(path, host ? ImageKind::Host : ImageKind::Receiver);
    // No kind means the file was not taken; the reason goes to both the log and the box.
    if (!opened.kind) {
        qWarning().noquote() << QCoreApplication::translate("veluna", "无法对比%1：%2").arg(path, opened.reason);
        return boxes.error(filetexts::openFailed(path, opened.reason));
    }
    // With both images held, the file decides the kind; with one, that kind was asked for.
    const ImageKind kind = *opened.kind;
    const compare::Comparison comparison = compare::compareImages(kind, opened.bytes, deviceImage(images, kind));
    const QString openedFrom = parts_.files.openedFile(kind);
    // The held side is named by its file only if it came from one and the name is known; otherwise
    // it is named as a read image.
    const QString held = fromFile(images, kind) && !openedFrom.isEmpty() ? filetexts::fileLine(openedFrom)
                                                                         : compare::readImageName(kind);
    qInfo().noquote() << QCoreApplication::translate("veluna", "已把%1与%2内容对比：%3处差异").arg(path, imageWord(kind)).arg(comparison.count());
    parts_.view.showText(display::Heading::None, compare::comparisonText(comparison, filetexts::fileLine(path), held));
}

} // namespace veluna
