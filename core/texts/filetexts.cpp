/*
 * Words a file's path and a failure to open it; a relative path is completed from the current
 * directory.
 */
#include "filetexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace veluna::filetexts {

QString fileLine(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

QString openFailed(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("veluna", "打开文件失败！\n%1\n%2").arg(fileLine(path), reason);
}

} // namespace veluna::filetexts
