#pragma once
// A host image as a sheet to leave at the site: the site's name where one
// is known, the date, the pagers, the table callers' bindings with their
// codes and pagers, and the settings, in the interface's language. Short
// tables stand on one page; long ones run on over pages, each page with
// the table's headings.
#include <QDate>
#include <optional>
#include <QString>

class QPagedPaintDevice;
class QWidget;

namespace veluna {

struct MemoryImages;

class SiteSheet {
public:
    explicit SiteSheet(const MemoryImages &images, QString siteName = {}, QDate date = QDate::currentDate());

    // The sheet as rich text (what is laid out on the pages).
    QString html() const;
    // Lays the sheet out on `device` (a printer, a PDF writer), page by page.
    void printOn(QPagedPaintDevice &device) const;
    // Writes the sheet as a PDF file; the reason when it cannot.
    std::optional<QString> writePdf(const QString &path) const;
    // Qt's print dialog over `over`; false when it was cancelled.
    bool printWithDialog(QWidget *over) const;

private:
    const MemoryImages &images_;
    QString siteName_;
    QDate date_;
};

} // namespace veluna
