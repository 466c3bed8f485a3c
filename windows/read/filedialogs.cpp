#include "filedialogs.h"

#include "core/lists/sitelisttexts.h"

#include <QFileDialog>

namespace veluna {

namespace {

QString filters()
{
    return QStringLiteral("内存内容 (*.bin);;所有文件 (*)");
}

QString siteListFilters()
{
    return QStringLiteral("CSV 文件 (*.csv *.txt);;所有文件 (*)");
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

QString QtFileDialogs::saveSiteList(QWidget *over, const QString &proposed)
{
    return QFileDialog::getSaveFileName(over, QStringLiteral("导出列表"), proposed, siteListFilters());
}

QString QtFileDialogs::openSiteList(QWidget *over, const QString &folder)
{
    return QFileDialog::getOpenFileName(over, QString::fromUtf8(sitelist::texts::kImportTitle), folder, siteListFilters());
}

} // namespace veluna
