/*
 * Composes the operator's messages about saving and opening images, with the device word put into
 * the translated sentence.
 */
#include "imagetexts.h"

#include "core/texts/filetexts.h"

#include <QCoreApplication>

namespace veluna::imagetexts {

QString deviceWord(ImageKind kind)
{
    return kind == ImageKind::Host ? QCoreApplication::translate("veluna", "主机")
                                   : QCoreApplication::translate("veluna", "分机");
}

QString saveFailed(ImageKind kind, const QString &path, const QString &reason)
{
    // The three texts go in by one call, so a %1 inside a path or reason is not taken for a
    // placeholder.
    return QCoreApplication::translate("veluna", "保存%1内容失败！\n%2\n%3")
        .arg(deviceWord(kind), filetexts::fileLine(path), reason);
}

QString saved(ImageKind kind, const QString &path)
{
    return QCoreApplication::translate("veluna", "%1内容已保存到文件：\n%2")
        .arg(deviceWord(kind), filetexts::fileLine(path));
}

QString openedFromFile(ImageKind kind)
{
    return QCoreApplication::translate("veluna", "从文件读取%1内容成功！").arg(deviceWord(kind));
}

} // namespace veluna::imagetexts
