/*
 * Asks for file paths through Qt's static dialogs, offering .bin files first; a cancelled dialog
 * gives an empty string, which callers must check for.
 */
#include "filedialogs.h"

#include <QFileDialog>

namespace veluna {

namespace {

QString filters()
{
    return QStringLiteral("内存内容 (*.bin);;所有文件 (*)");
}

} // namespace

QString QtFileDialogs::saveFile(QWidget *over, const QString &proposed)
{
    return QFileDialog::getSaveFileName(over, QStringLiteral("保存读取的内容"), proposed, filters());
}

QString QtFileDialogs::openFile(QWidget *over, const QString &folder)
{
    return QFileDialog::getOpenFileName(over, QStringLiteral("打开内容文件"), folder, filters());
}

} // namespace veluna
