/*
 * Turns exported sheets into the bytes of an .xlsx file with libxlsxwriter. `workbookOf` makes a
 * temporary folder, has a `Writer` add the sheets in order, closes it and reads the finished file
 * back. The close must come before the read, since the library puts the file together when the
 * workbook is closed. The first step to fail ends the run with its reason and no bytes.
 */
#include "xlsxwrite.h"

#include "xlsxcells.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <xlsxwriter.h>

namespace veluna::sitelist {

namespace {

// Added to the widest text of each column: a widest text of 6 units gives a column of 8.
constexpr int kWidthMargin = 2;

// Takes whole code points, so the ideographs beyond U+FFFF count as wide too. Halfwidth katakana,
// from U+FF61, fall between two ranges and count as one unit.
bool wide(char32_t c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

QString failure(lxw_error error)
{
    return QCoreApplication::translate("veluna", "无法写入表格文件：%1").arg(QString::fromUtf8(lxw_strerror(error)));
}

// Owns the open workbook. `book_` is null when the library could not make it or once `close` has
// run, and `add` and `close` check for that first.
class Writer {
public:
    Writer(const QString &path, const QString &tmpdir)
        : tmpdir_(QFile::encodeName(tmpdir))
    {
        lxw_workbook_options options{};
        options.tmpdir = tmpdir_.data();
        book_ = workbook_new_opt(QFile::encodeName(path).constData(), &options);
    }
    // Runs before the temporary folder goes, since the writer is declared after it.
    ~Writer()
    {
        if (book_)
            workbook_close(book_); // after a failure: only to free it
    }

    // Nothing when the whole sheet is added, else the reason.
    std::optional<QString> add(const ExportedSheet &sheet)
    {
        if (!book_)
            return failure(LXW_ERROR_CREATING_TMPFILE);
        lxw_worksheet *cells = workbook_add_worksheet(book_, sheet.name.toUtf8().constData());
        // Formats belong to the workbook, which frees them when it is closed.
        lxw_format *heading = workbook_add_format(book_);
        format_set_bold(heading);
        lxw_format *text = workbook_add_format(book_);
        // "@" is the spreadsheet's text format: a cell under it keeps what is typed as it stands.
        format_set_num_format(text, "@");
        if (!cells)
            return failure(LXW_ERROR_SHEETNAME_ALREADY_USED);

        // One width for each heading; a row longer than the headings makes the list grow.
        std::vector<int> widths(std::size_t(sheet.headings.size()), 0);
        auto widen = [&](int column, const QString &value) {
            if (std::size_t(column) >= widths.size())
                widths.resize(std::size_t(column) + 1, 0);
            widths[std::size_t(column)] = std::max(widths[std::size_t(column)], textWidth(value));
        };
        for (int column = 0; column < sheet.headings.size(); ++column) {
            if (lxw_error error = worksheet_write_string(cells, 0, lxw_col_t(column), sheet.headings[column].toUtf8().constData(), heading))
                return failure(error);
            widen(column, sheet.headings[column]);
        }
        // Row 0 holds the headings, so `sheet.rows[0]` goes to row 1 of the sheet.
        for (std::size_t row = 0; row < sheet.rows.size(); ++row) {
            const QStringList &values = sheet.rows[row];
            for (int column = 0; column < values.size(); ++column) {
                if (lxw_error error = writeCell(cells, lxw_row_t(row + 1), column, values[column], sheet, text))
                    return failure(error);
                widen(column, values[column]);
            }
        }
        // The column's own format reaches the cells below the last row. A column past the end of
        // `sheet.numeric` counts as text.
        for (std::size_t column = 0; column < widths.size(); ++column) {
            const bool numeric = column < sheet.numeric.size() && sheet.numeric[column];
            worksheet_set_column(cells, lxw_col_t(column), lxw_col_t(column), widths[column] + kWidthMargin, numeric ? nullptr : text);
        }
        return std::nullopt;
    }

    // Nothing when the whole workbook is written, else the reason.
    std::optional<QString> close()
    {
        if (!book_)
            return failure(LXW_ERROR_CREATING_TMPFILE);
        lxw_error closed = workbook_close(book_);
        // The library frees the workbook even when closing fails, so the pointer is dropped before
        // the result is looked at; otherwise the destructor would free it again.
        book_ = nullptr;
        if (closed != LXW_NO_ERROR)
            return failure(closed);
        return std::nullopt;
    }

private:
    static lxw_error writeCell(lxw_worksheet *cells, lxw_row_t row, int column, const QString &value,
                               const ExportedSheet &sheet, lxw_format *text)
    {
        const bool numeric = std::size_t(column) < sheet.numeric.size() && sheet.numeric[std::size_t(column)];
        // A number is written when `wholeNumber` hands back the very text it was given. A value
        // that would come back in another form stays text, even in a numeric column.
        if (numeric)
            if (const auto whole = wholeNumber(value); whole && *whole == value)
                return worksheet_write_number(cells, row, lxw_col_t(column), value.toDouble(), nullptr);
        return worksheet_write_string(cells, row, lxw_col_t(column), value.toUtf8().constData(), text);
    }

    QByteArray tmpdir_;
    lxw_workbook *book_ = nullptr;
};

} // namespace

int textWidth(const QString &text)
{
    // Counted over UCS-4, so a surrogate pair is one character: "餐桌A1" is 2 + 2 + 1 + 1 = 6.
    int width = 0;
    for (const char32_t c : text.toUcs4())
        width += wide(c) ? 2 : 1;
    return width;
}

WrittenWorkbook workbookOf(const ExportedSheet &sheet)
{
    return workbookOf(std::span(&sheet, 1));
}

WrittenWorkbook workbookOf(std::span<const ExportedSheet> sheets)
{
    // libxlsxwriter writes to a file; the workbook is made in a private
    // folder and read back, so that the caller writes it whole or not at all.
    QTemporaryDir folder;
    if (!folder.isValid())
        return {.reason = failure(LXW_ERROR_CREATING_TMPFILE)};
    const QString path = folder.filePath(QStringLiteral("list.xlsx"));
    {
        Writer writer(path, folder.path());
        for (const ExportedSheet &sheet : sheets)
            if (const auto reason = writer.add(sheet))
                return {.reason = *reason};
        if (const auto reason = writer.close())
            return {.reason = *reason};
    }
    QFile made(path);
    if (!made.open(QIODevice::ReadOnly))
        return {.reason = failure(LXW_ERROR_CREATING_XLSX_FILE)};
    // The bytes are in memory by now, so the folder can be removed on return.
    return {.bytes = made.readAll()};
}

} // namespace veluna::sitelist
