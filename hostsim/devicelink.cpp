/*
 * Creates the symbolic link on construction and removes it on destruction. A free path gets a
 * plain link, a dangling link is replaced, and anything else makes the constructor throw. After a
 * throw the destructor does not run, so the constructor clears up its own temporary link.
 */
#include "devicelink.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <unistd.h>

namespace veluna::hostsim {

namespace {
[[noreturn]] void fail(const QString &message)
{
    throw std::runtime_error(message.toStdString());
}

// Call it right after the failing call, before another one can change errno.
QString errnoText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}
} // namespace

DeviceLink::DeviceLink(const QString &linkPath, const QString &target) : path_(linkPath), target_(target)
{
    const QByteArray finalPath = QFile::encodeName(linkPath);
    const QByteArray targetPath = QFile::encodeName(target);
    const QFileInfo existing(linkPath);
    // exists() follows links and is false for a dangling one, so the link test has to come first.
    if (!existing.isSymLink()) {
        if (existing.exists())
            fail(QStringLiteral("%1 exists and is not a link; choose another path").arg(linkPath));
        // Fails rather than replaces if something appeared meanwhile.
        if (::symlink(targetPath.constData(), finalPath.constData()) != 0)
            fail(QStringLiteral("cannot make a link at %1: %2").arg(linkPath, errnoText()));
        return;
    }
    if (existing.exists())
        fail(QStringLiteral("%1 is a link to %2, which exists; remove it first").arg(linkPath, existing.symLinkTarget()));
    // A dangling link, left by a run that did not end cleanly: a new link is
    // made beside it and moved over it in one step.
    const QByteArray tempPath = finalPath + ".tmp" + QByteArray::number(qint64(::getpid()));
    if (::symlink(targetPath.constData(), tempPath.constData()) != 0)
        fail(QStringLiteral("cannot make a link at %1: %2").arg(QFile::decodeName(tempPath), errnoText()));
    if (std::rename(tempPath.constData(), finalPath.constData()) != 0) {
        // Taken before unlink(), which may overwrite errno.
        const QString reason = errnoText();
        ::unlink(tempPath.constData());
        fail(QStringLiteral("cannot make a link at %1: %2").arg(linkPath, reason));
    }
}

DeviceLink::~DeviceLink()
{
    const QFileInfo link(path_);
    // A link that now leads elsewhere is left alone.
    if (link.isSymLink() && QFile::symLinkTarget(path_) == QFileInfo(target_).absoluteFilePath())
        ::unlink(QFile::encodeName(path_).constData());
}

} // namespace veluna::hostsim
