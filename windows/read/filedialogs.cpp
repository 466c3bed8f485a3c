#include "filedialogs.h"

#include "core/lists/listkind.h"
#include "core/lists/sitelisttexts.h"
#include "core/texts/language.h"
#include "windows/widgets/screenpaint.h"
#include "windows/widgets/twips.h"

#include <QCoreApplication>

#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <array>

namespace veluna {

namespace {

QString filters()
{
    return QCoreApplication::translate("veluna", "内存内容 (*.bin);;所有文件 (*)");
}

// The site lists' kinds of file, the workbook first; the first suffix of
// each is the one a name without its own is given.
struct SiteListFilter {
    const char *filter;
    const char *suffix;
};
// The first entry is also the kind offered before the operator has chosen one.
constexpr std::array<SiteListFilter, 2> kSiteListFilters = {{
    {QT_TRANSLATE_NOOP("veluna", "表格文件 (*.xlsx)"), "xlsx"},
    {QT_TRANSLATE_NOOP("veluna", "CSV 文件 (*.csv *.txt)"), "csv"},
}};

QString planFilters()
{
    return QCoreApplication::translate("veluna", "站点方案 (*.xlsx);;所有文件 (*)");
}

QStringList siteListFilters()
{
    QStringList all;
    for (const SiteListFilter &filter : kSiteListFilters)
        all.append(translated(filter.filter));
    all.append(QCoreApplication::translate("veluna", "所有文件 (*)"));
    return all;
}

} // namespace

// Matching is on the whole translated text, so `filter` must be worded as the dialog lists it;
// anything else, 所有文件 included, gives an empty suffix.
QString siteListSuffix(const QString &filter)
{
    for (const SiteListFilter &known : kSiteListFilters)
        if (filter == translated(known.filter))
            return QString::fromLatin1(known.suffix);
    return {};
}

// Only the last suffix is exchanged: with the CSV filter, "lists/north.a.xlsx" becomes
// "lists/north.a.csv". A filter without a suffix leaves the path as it is.
QString withSiteListSuffix(const QString &path, const QString &filter)
{
    const QString suffix = siteListSuffix(filter);
    if (suffix.isEmpty())
        return path;
    const QFileInfo file(path);
    return file.dir().filePath(file.completeBaseName() + QLatin1Char('.') + suffix);
}

QtFileDialogs::QtFileDialogs() : siteListFilter_(translated(kSiteListFilters.front().filter)) { }

QString QtFileDialogs::saveFile(QWidget *over, const QString &proposed)
{
    return QFileDialog::getSaveFileName(over, QCoreApplication::translate("veluna", "保存读取的内容"), proposed,
                                        filters());
}

QString QtFileDialogs::openFile(QWidget *over, const QString &folder)
{
    return QFileDialog::getOpenFileName(over, QCoreApplication::translate("veluna", "打开内容文件"), folder, filters());
}

// The kind last chosen is offered again, and names the proposed file; a
// name typed without a suffix takes the chosen kind's, so that the export
// writes what the dialog showed.
QString QtFileDialogs::saveSiteList(QWidget *over, const QString &proposed)
{
    QFileDialog dialog(over, QCoreApplication::translate("veluna", "导出列表"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(siteListFilters());
    dialog.selectNameFilter(siteListFilter_);
    dialog.setDefaultSuffix(siteListSuffix(siteListFilter_));
    const QString named = withSiteListSuffix(proposed, siteListFilter_);
    dialog.setDirectory(QFileInfo(named).absolutePath());
    dialog.selectFile(QFileInfo(named).fileName());
    // The default suffix set above belongs to the remembered kind; without this, a bare name typed
    // after switching to CSV would still get "xlsx".
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString &filter) { dialog.setDefaultSuffix(siteListSuffix(filter)); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    siteListFilter_ = dialog.selectedNameFilter();
    return dialog.selectedFiles().front();
}

namespace {

// The import's title for the list a file holds: a table list's own, a
// pager list's otherwise.
QString importTitleOf(const QString &path)
{
    const bool tables = QFileInfo(path).isFile() && sitelist::readListKind(path) == sitelist::ListKind::Tables;
    return translated(tables ? sitelist::texts::kImportTablesTitle : sitelist::texts::kImportTitle);
}

} // namespace

QString QtFileDialogs::openSiteList(QWidget *over, const QString &folder)
{
    QFileDialog dialog(over, translated(sitelist::texts::kImportTitle), folder);
    dialog.setObjectName(QStringLiteral("siteListImport"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilters(siteListFilters());
    dialog.selectNameFilter(siteListFilter_);
    // The title follows the file chosen: which list it is.
    QObject::connect(&dialog, &QFileDialog::currentChanged, &dialog,
                     [&dialog](const QString &path) { dialog.setWindowTitle(importTitleOf(path)); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    siteListFilter_ = dialog.selectedNameFilter();
    return dialog.selectedFiles().front();
}

// A plan is a workbook: a name typed without its suffix takes it.
QString QtFileDialogs::savePlan(QWidget *over, const QString &proposed)
{
    QFileDialog dialog(over, QCoreApplication::translate("veluna", "导出站点方案"));
    dialog.setObjectName(QStringLiteral("planExport"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(planFilters().split(QStringLiteral(";;")));
    dialog.setDefaultSuffix(QStringLiteral("xlsx"));
    dialog.setDirectory(QFileInfo(proposed).absolutePath());
    dialog.selectFile(QFileInfo(proposed).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front();
}

QString QtFileDialogs::openPlan(QWidget *over, const QString &folder)
{
    return QFileDialog::getOpenFileName(over, QCoreApplication::translate("veluna", "打开站点方案"), folder, planFilters());
}

std::optional<QString> FileDialogs::askText(QWidget *over, const QString &title, const QString &label,
                                            const QString &proposed)
{
    // A field as wide as the series' progress dialog: the dialog's title
    // whole in the title bar, a long name in sight.
    constexpr int kFieldWidthTwips = 4800;
    QInputDialog dialog(over);
    dialog.setObjectName(QStringLiteral("textAsked"));
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setTextValue(proposed);
    if (auto *field = dialog.findChild<QLineEdit *>())
        field->setMinimumWidth(twipsToPixels(kFieldWidthTwips, logicalDpiOf(over)));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

} // namespace veluna
