// The read window's site-list dialogs, the system's own (offscreen): they
// offer 表格文件 (*.xlsx) and CSV, name the proposed file for the kind last
// chosen, and give a name typed without a suffix the chosen kind's.
#include "support/qtprinters.h"

#include "windows/read/filedialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>

namespace veluna::test {
namespace {

const QString kWorkbooks = QStringLiteral("表格文件 (*.xlsx)");
const QString kCsv = QStringLiteral("CSV 文件 (*.csv *.txt)");

struct Seen {
    QStringList filters;
    QString filter;
    QString file;
};

// Runs `open` while answering the dialog it shows: what it offered, then
// the filter chosen and the name typed (either may be empty: left as it is).
QString answered(const std::function<QString()> &open, Seen &seen, const QString &filter, const QString &typed)
{
    QTimer::singleShot(0, [&seen, filter, typed] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        seen = {dialog->nameFilters(), dialog->selectedNameFilter(), dialog->selectedFiles().value(0)};
        if (!filter.isEmpty()) {
            dialog->selectNameFilter(filter);
            emit dialog->filterSelected(filter); // as the operator's choice does
        }
        if (!typed.isEmpty())
            dialog->selectFile(typed);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    return open();
}

TEST(SiteListDialogs, TheWorkbookAndCsvAreOfferedAndTheChoiceIsKept)
{
    QTemporaryDir dir;
    QtFileDialogs dialogs;
    const QString proposed = dir.filePath(QStringLiteral("veluna-pagers-20260101-1200.csv"));
    auto save = [&] { return dialogs.saveSiteList(nullptr, proposed); };
    Seen seen;

    // The workbook first; the proposed name takes its suffix.
    EXPECT_EQ(answered(save, seen, QString(), QString()), dir.filePath(QStringLiteral("veluna-pagers-20260101-1200.xlsx")));
    EXPECT_EQ(seen.filters, QStringList({kWorkbooks, kCsv, QStringLiteral("所有文件 (*)")}));
    EXPECT_EQ(seen.filter, kWorkbooks);

    // CSV chosen, a name typed without a suffix: it takes .csv, and CSV is
    // offered first the next time, for the next export and for an import.
    EXPECT_EQ(answered(save, seen, kCsv, QStringLiteral("site")), dir.filePath(QStringLiteral("site.csv")));
    EXPECT_EQ(answered(save, seen, QString(), QString()), proposed);
    EXPECT_EQ(seen.filter, kCsv);
    EXPECT_EQ(seen.file, proposed);
    const QString existing = dir.filePath(QStringLiteral("site.xlsx"));
    QFile(existing).open(QIODevice::WriteOnly);
    auto open = [&] { return dialogs.openSiteList(nullptr, dir.path()); };
    EXPECT_EQ(answered(open, seen, kWorkbooks, existing), existing);
    EXPECT_EQ(seen.filter, kCsv);

    // A suffix typed is kept whatever the filter: the export writes what it says.
    EXPECT_EQ(answered(save, seen, QString(), QStringLiteral("other.csv")), dir.filePath(QStringLiteral("other.csv")));
    EXPECT_EQ(seen.filter, kWorkbooks);
}

} // namespace
} // namespace veluna::test
