#pragma once
// Where the read window asks the operator for a file: one interface, so
// that tests can answer in place of a dialog.
#include <QString>
#include <optional>

class QWidget;

namespace veluna {

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The file to write, starting from `proposed` (a full path); empty when
    // the operator cancels. An existing file is confirmed by the dialog.
    virtual QString saveFile(QWidget *over, const QString &proposed) = 0;
    // The file to read, starting in `folder`; empty when the operator cancels.
    virtual QString openFile(QWidget *over, const QString &folder) = 0;
    // The same for a site list (a workbook or CSV; the export writes what
    // the path's suffix says).
    virtual QString saveSiteList(QWidget *over, const QString &proposed) { return saveFile(over, proposed); }
    virtual QString openSiteList(QWidget *over, const QString &folder) { return openFile(over, folder); }
    // The same for a site plan (a workbook).
    virtual QString savePlan(QWidget *over, const QString &proposed) { return saveFile(over, proposed); }
    virtual QString openPlan(QWidget *over, const QString &folder) { return openFile(over, folder); }
    // A short text asked in a small input dialog (a site's name), starting
    // from `proposed`; none when the operator cancels.
    virtual std::optional<QString> askText(QWidget *over, const QString &title, const QString &label,
                                           const QString &proposed);
};

// The system's file dialogs. The site lists' dialogs offer 表格文件
// (*.xlsx) and CSV, and keep the kind last chosen for the next one.
class QtFileDialogs : public FileDialogs {
public:
    QtFileDialogs();
    QString saveFile(QWidget *over, const QString &proposed) override;
    QString openFile(QWidget *over, const QString &folder) override;
    QString saveSiteList(QWidget *over, const QString &proposed) override;
    QString openSiteList(QWidget *over, const QString &folder) override;
    QString savePlan(QWidget *over, const QString &proposed) override;
    QString openPlan(QWidget *over, const QString &folder) override;

private:
    QString siteListFilter_;
};

// The suffix a site-list filter gives a name ("xlsx"); empty for 所有文件.
QString siteListSuffix(const QString &filter);
// `path` with the suffix of `filter` in place of its own.
QString withSiteListSuffix(const QString &path, const QString &filter);

} // namespace veluna
