/*
 * Turns a list file, given as a path or as bytes, into rows that the list readers can walk. The
 * leading content decides the route: an OLE file is refused, a ZIP goes to the workbook reader,
 * and the rest is decoded as text. A workbook's rows are parsed at once and held, while a text is
 * kept whole and split on each call of eachRow or firstRow, with fromText choosing between them.
 * Failure travels as a non-empty reason, so callers check it before they use the rows.
 */
#include "sitelistfile.h"

#include "sitelisttexts.h"
#include "xlsxzip.h"

#include "common/regularfile.h"

#include <QCoreApplication>
#include <QStringDecoder>

namespace veluna::sitelist {

namespace {

constexpr QChar kByteOrderMark(0xFEFF);

// The whole of `bytes` in that encoding, or nothing when any of it is not.
std::optional<QString> strictly(QStringConverter::Encoding encoding, QByteArrayView bytes)
{
    // Stateless makes a sequence cut off at the end of the bytes an error; a stateful decoder
    // would hold it back for more input and report none.
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

std::optional<QString> strictlyGb18030(QByteArrayView bytes)
{
    QStringDecoder decoder("GB18030", QStringConverter::Flag::Stateless);
    // GB18030 is asked for by name, and whether Qt has it depends on its build; without it the
    // text counts as undecodable.
    if (!decoder.isValid())
        return std::nullopt;
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

QString tooLarge(qint64 size, qsizetype limit)
{
    return QCoreApplication::translate("veluna", "文件大小为 %1 字节，超过 %2 MB（%3 字节）")
        .arg(size)
        .arg(limit / (1024 * 1024))
        .arg(limit);
}

} // namespace

ListRows listRowsOfBytes(QByteArrayView bytes, const SheetNames &sheet)
{
    if (looksLikeOle(bytes))
        return {.reason = texts::workbookProblem({WorkbookFault::OldWorkbook, QString()})};
    if (looksLikeZip(bytes)) {
        WorkbookRows book = workbookRows(bytes, sheet);
        if (book.problem)
            return {.reason = texts::workbookProblem(*book.problem)};
        return {.rows = std::move(book.rows), .sheet = std::move(book.sheet)};
    }
    const FileText text = decodeText(bytes);
    if (!text.reason.isEmpty())
        return {.reason = text.reason};
    return {.text = text.text, .fromText = true};
}

CsvEnd ListRows::eachRow(const std::function<void(const CsvRow &)> &take) const
{
    // Quote errors in a text show up only during this walk, so the CsvEnd matters even after a
    // successful open.
    if (fromText)
        return readCsvRows(text, take);
    for (const CsvRow &row : rows.rows)
        take(row);
    return rows;
}

std::optional<CsvRow> ListRows::firstRow() const
{
    if (fromText)
        return firstCsvRow(text);
    if (rows.rows.empty())
        return std::nullopt;
    return rows.rows.front();
}

ListRows readListRows(const QString &path, const SheetNames &sheet)
{
    const posixfile::RegularRead read = posixfile::readRegular(path, kLargestWorkbook);
    if (!read.reason.isEmpty())
        return {.reason = read.reason};
    // The read allows for the larger limit because the kind is known only from the content: 2 MB
    // of ZIP goes on, 2 MB of text is refused here.
    const qsizetype limit = looksLikeZip(read.bytes) ? kLargestWorkbook : kLargestFile;
    if (read.tooLong(limit))
        return {.reason = tooLarge(read.size, limit)};
    return listRowsOfBytes(read.bytes, sheet);
}

FileText decodeText(QByteArrayView bytes)
{
    const std::optional<QStringConverter::Encoding> utf16 = QStringConverter::encodingForData(bytes);
    std::optional<QString> text;
    if (utf16 == QStringConverter::Utf16LE || utf16 == QStringConverter::Utf16BE)
        text = strictly(*utf16, bytes);
    else
        text = strictly(QStringConverter::Utf8, bytes);
    // GB18030 comes last because it also accepts many UTF-8 byte sequences and would turn them
    // into wrong characters without an error.
    if (!text)
        text = strictlyGb18030(bytes);
    // A NUL is in no text a spreadsheet writes (UTF-16 has them).
    if (!text || text->contains(QChar(0)))
        return {.reason = QCoreApplication::translate("veluna", "文件的编码既不是 UTF-8 也不是 GB18030")};
    // Left in place, the mark would become part of the first cell, and its heading would match no
    // column.
    if (text->startsWith(kByteOrderMark))
        text->remove(0, 1);
    return {.text = *text};
}

QByteArray encodeText(const QString &text)
{
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

} // namespace veluna::sitelist
