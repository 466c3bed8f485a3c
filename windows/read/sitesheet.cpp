/*
 * Turns a host's memory images into one HTML text and lays it out on paper or in a PDF. html()
 * joins the record tables, and both writePdf() and printWithDialog() set up a device and end in
 * printOn(), so their content is the same. The sheet keeps only a reference to the images: they
 * must outlive it, and html() reads them anew on each call.
 */
#include "sitesheet.h"

#include "core/images/displayrecords.h"
#include "core/images/memoryimages.h"

#include <QCoreApplication>
#include <QFile>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

namespace veluna {

namespace {

// The context must be the one the texts below are marked with; under another name translate()
// finds nothing and gives the source text back.
QString tr(const char *text)
{
    return QCoreApplication::translate("veluna::SiteSheet", text);
}

constexpr char kTitle[] = QT_TRANSLATE_NOOP("veluna::SiteSheet", "站点设置表");
constexpr char kDateLine[] = QT_TRANSLATE_NOOP("veluna::SiteSheet", "日期：%1");
constexpr char kPagers[] = QT_TRANSLATE_NOOP("veluna::SiteSheet", "传呼机（%1个）");
constexpr char kBindings[] = QT_TRANSLATE_NOOP("veluna::SiteSheet", "餐桌呼叫器（%1个）");
constexpr char kSettings[] = QT_TRANSLATE_NOOP("veluna::SiteSheet", "设置");
constexpr char kNone[] = QT_TRANSLATE_NOOP("veluna::SiteSheet", "没有");

constexpr int kPdfResolution = 300;
constexpr double kMarginMm = 15;

// One table with its headings in <thead>, so that they repeat on each page.
QString tableHtml(const display::Records &records)
{
    if (records.rows.empty())
        return QStringLiteral("<p>%1</p>").arg(tr(kNone));
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\"><thead><tr>");
    for (const QString &column : records.columns)
        html += QStringLiteral("<th align=\"left\">%1</th>").arg(column.toHtmlEscaped());
    html += QStringLiteral("</tr></thead>");
    for (const display::Record &row : records.rows) {
        html += QStringLiteral("<tr>");
        // Both places are filled by one arg() call, so a cell whose own text holds "%1" or "%2"
        // comes out as it stands.
        for (const display::RecordCell &cell : row)
            html += QStringLiteral("<td%1>%2</td>")
                        .arg(cell.number ? QStringLiteral(" align=\"right\"") : QString(), cell.text.toHtmlEscaped());
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

} // namespace

SiteSheet::SiteSheet(const MemoryImages &images, QString siteName, QDate date)
    : images_(images), siteName_(std::move(siteName)), date_(date)
{
}

QString SiteSheet::html() const
{
    const display::Records pagers = display::pagerRecords(images_);
    const display::Records bindings = display::bindingRecords(images_);
    QString html = QStringLiteral("<html><body>");
    QString title = tr(kTitle);
    if (!siteName_.isEmpty())
        title = siteName_.toHtmlEscaped() + QStringLiteral(" — ") + title;
    html += QStringLiteral("<h2>%1</h2><p>%2</p>").arg(title, tr(kDateLine).arg(date_.toString(Qt::ISODate)));
    // The count is of rows without the headings: an empty list reads （0个） with 没有 under it.
    html += QStringLiteral("<h3>%1</h3>").arg(tr(kPagers).arg(pagers.rows.size())) + tableHtml(pagers);
    html += QStringLiteral("<h3>%1</h3>").arg(tr(kBindings).arg(bindings.rows.size())) + tableHtml(bindings);
    html += QStringLiteral("<h3>%1</h3>").arg(tr(kSettings)) + tableHtml(display::hostSettingRecords(images_));
    return html + QStringLiteral("</body></html>");
}

void SiteSheet::printOn(QPagedPaintDevice &device) const
{
    // The document gets no page size of its own, so print() breaks it into pages to fit the
    // device; size and margins must be set before this.
    QTextDocument document;
    document.setHtml(html());
    document.print(&device);
}

std::optional<QString> SiteSheet::writePdf(const QString &path) const
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return file.errorString();
    {
        // The writer holds a pointer to the file, so this scope ends its life before the file is
        // closed.
        QPdfWriter writer(&file);
        writer.setResolution(kPdfResolution);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter);
        writer.setTitle(tr(kTitle));
        writer.setCreator(QStringLiteral("Veluna"));
        printOn(writer);
    }
    // close() writes out what is still buffered, so the error is read after it and a failure of
    // that last write is reported too.
    file.close();
    if (file.error() != QFileDevice::NoError)
        return file.errorString();
    return std::nullopt;
}

bool SiteSheet::printWithDialog(QWidget *over) const
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter);
    printer.setDocName(tr(kTitle));
    QPrintDialog dialog(&printer, over);
    dialog.setWindowTitle(tr(kTitle));
    // The dialog works on the same printer, so what the operator changes there replaces the
    // presets above. True tells that the dialog was accepted.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    printOn(printer);
    return true;
}

} // namespace veluna
