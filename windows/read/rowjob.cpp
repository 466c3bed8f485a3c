#include "rowjob.h"

#include "windows/widgets/commandroad.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace veluna {

QString readWindowText(const char *source)
{
    return QCoreApplication::translate("veluna::form3", source);
}

QString ChosenFiles::folder() const
{
    return lastFolder_.isEmpty() ? QDir::homePath() : lastFolder_;
}

void ChosenFiles::chose(const QString &path)
{
    lastFolder_ = QFileInfo(path).absolutePath();
}

QString ChosenFiles::openedFile(ImageKind kind) const
{
    return opened_[int(kind)];
}

void ChosenFiles::opened(ImageKind kind, const QString &path)
{
    opened_[int(kind)] = path;
}

MessageBoxes &RowJobParts::boxes() const
{
    return road.boxes();
}

} // namespace veluna
