#include "sitelistexport.h"

#include "callercode.h"
#include "pagerlist.h"
#include "sitelistfile.h"
#include "sitelisttexts.h"
#include "xlsxwrite.h"

#include "common/codetables.h"
#include "core/texts/codenames.h"
#include "core/texts/language.h"
#include "common/memorymap.h"
#include "core/images/imagefile.h"
#include "core/commands/pagerrecord.h"
#include "core/images/typeddisplay.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <array>

namespace veluna::sitelist {

namespace {

using namespace memmap;
using Image = MemoryImages::Image;

const QString kLineEnd = QStringLiteral("\r\n");
const QString kSeparator = QStringLiteral(",");

QString hex(int value, int digits)
{
    // Pads but does not cut: 5 in two digits gives 05, while 0x123 would keep all three.
    return QString::number(value, 16).toUpper().rightJustified(digits, QLatin1Char('0'));
}

// A code that no list names, as it is written in its cell.
QString byCode(int code, int digits)
{
    return QCoreApplication::translate("veluna", "代码0x%1").arg(hex(code, digits));
}

// A code's name in the interface's language.
std::optional<QString> listed(CodeNames table, int code)
{
    if (code < 0 || std::size_t(code) >= table.size())
        return std::nullopt;
    return shownName(table[std::size_t(code)]);
}

QString noPager()
{
    return translated(texts::kNoPager);
}

// One row of cells of one record, and what in it no list names.
struct Row {
    QStringList cells;
    QStringList unnamed;
};

Row pagerRow(const Image &host, int number)
{
    const pager::WriteFields fields = pagerFields(host, number);
    const std::uint8_t kind = host[host::pagerRecord(number) + pagerrec::kKind];
    const QString who = QCoreApplication::translate("veluna", "传呼号 %1：").arg(number);
    Row row;
    if (std::ranges::any_of(fields.address, [](QChar digit) { return !digit.isDigit(); }))
        row.unnamed.append(who + QCoreApplication::translate("veluna", "地址码%1含有非数字").arg(fields.address));
    auto model = listed(codes::kPagerModels, fields.model);
    auto rate = listed(codes::kPagerRates, fields.rate);
    // One unlisted half makes both cells hold the same code, taken from the kind byte, so neither
    // shows a name beside an unknown; the pair is reported once.
    if (!model || !rate) {
        model = rate = byCode(pagerrec::modelCode(kind), 2);
        row.unnamed.append(who + QCoreApplication::translate("veluna", "机型和速率%1").arg(*model));
    }
    auto tone = listed(codes::kTones, fields.tone);
    if (!tone) {
        tone = byCode(fields.tone, 1);
        row.unnamed.append(who + QCoreApplication::translate("veluna", "音调%1").arg(*tone));
    }
    // In the order of the import's columns.
    row.cells = {fields.number, fields.address, *model, *listed(codes::kPolarities, fields.polarity), *rate, *tone};
    return row;
}

QString pagerOfTable(std::uint8_t slot)
{
    return tablerec::isNoPager(slot) ? noPager() : QString::number(slot);
}

// A table number or pager of 0 is reported but keeps its row. Table 0 is reported by the record's
// place, counted from 1 (index 0 is 第 1 条), because the number itself tells nothing.
Row tableRow(const Image &host, int index)
{
    const std::uint8_t *record = host.data() + host::tableRecord(index);
    const int table = tablerec::tableNumber(record[tablerec::kTableHigh], record[tablerec::kTableLow]);
    CallerCode callerCode{};
    std::copy_n(record + tablerec::kCallerCode, callerCode.size(), callerCode.begin());
    // Three bytes apart: a spreadsheet keeps the code as text.
    Row row{.cells = {QString::number(table), callerCodeText(callerCode)}};
    // The table caller window writes tables from 1 and pagers from 1.
    if (table == 0)
        row.unnamed.append(QCoreApplication::translate("veluna", "第 %1 条餐桌呼叫器：餐桌号0").arg(index + 1));
    for (int slot = 0; slot < tablerec::kPagerSlots; ++slot) {
        const std::uint8_t pager = record[tablerec::kPagers + slot];
        row.cells.append(pagerOfTable(pager));
        if (pager == 0)
            row.unnamed.append(
                QCoreApplication::translate("veluna", "餐桌号 %1：对应传呼号%2为0").arg(table).arg(slot + 1));
    }
    return row;
}

// The list as CSV text and as a workbook's cells, row by row.
struct Sheet {
    QString text;
    Exported exported;
    Sheet(const SheetNames &names, const QStringList &headings, std::vector<bool> numeric)
    {
        exported.sheet = {QString::fromUtf8(names.chinese), headings, {}, std::move(numeric)};
        text += headings.join(kSeparator) + kLineEnd;
    }
    void add(const Row &row)
    {
        text += row.cells.join(kSeparator) + kLineEnd;
        exported.sheet.rows.push_back(row.cells);
        ++exported.records;
        exported.unnamed += row.unnamed;
    }
    // Call it once, after the last row: it moves the member out, and the Sheet is left without its
    // contents.
    Exported done()
    {
        exported.bytes = encodeText(text);
        return std::move(exported);
    }
};

} // namespace

Exported exportPagers(const Image &host)
{
    QStringList headings;
    for (int i = 0; i < kColumnCount; ++i)
        headings.append(heading(Column(i)));
    // The pager number is a number; the address keeps its zeros as text.
    Sheet sheet(kPagerSheet, headings, {true, false, false, false, false, false});
    // An empty record gives no row, so the numbers in the file may have gaps: with only 1 and 3 in
    // use, two rows are written and records is 2.
    for (int number = 1; number <= host::kPagerCount; ++number)
        if (!pagerrec::isEmpty(host[host::pagerRecord(number) + pagerrec::kKind]))
            sheet.add(pagerRow(host, number));
    return sheet.done();
}

// The table list's headings: the typed display's, in the interface's
// language. Its names stand two blanks apart or more; a single blank joins
// the words of an English name ("Pager 1").
static QStringList tableHeadings()
{
    static const QRegularExpression kApart(QStringLiteral("\\s{2,}|(?<![A-Za-z])\\s|\\s(?![A-Za-z0-9])"));
    return translated(display::kTableHeading).split(kApart, Qt::SkipEmptyParts);
}

Exported exportTableCallers(const Image &host)
{
    // The table and pager numbers are numbers, the caller code text.
    Sheet sheet(kTableSheet, tableHeadings(), {true, false, true, true, true});
    // Only as many records as the image's count gives are written; what lies behind them is not
    // read.
    const int count = host::tableRecordsInUse(host[host::kTableCount]);
    for (int index = 0; index < count; ++index)
        sheet.add(tableRow(host, index));
    return sheet.done();
}

Exported exportTableRecords(std::span<const TableRecord> records)
{
    Sheet sheet(kTableSheet, tableHeadings(), {true, false, true, true, true});
    for (const TableRecord &record : records) {
        Row row{.cells = {QString::number(record.table), record.callerCode ? callerCodeText(*record.callerCode) : QString()}};
        for (const std::optional<int> &pager : record.pagers)
            row.cells.append(pager ? QString::number(*pager) : noPager());
        sheet.add(row);
    }
    return sheet.done();
}

ListFormat formatOfPath(const QString &path)
{
    // Only the ending counts, in any case: LIST.XLSX is a workbook, list.xls is CSV.
    return path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive) ? ListFormat::Workbook : ListFormat::Csv;
}

std::optional<QString> writeExported(const QString &path, const Exported &exported)
{
    return writeExported(path, exported, formatOfPath(path));
}

std::optional<QString> writeExported(const QString &path, const Exported &exported, ListFormat format)
{
    if (format == ListFormat::Csv)
        return imagefile::write(path, exported.bytes);
    // Asks about the path before the workbook is built, so a path that cannot be written is told
    // without that work.
    if (const auto problem = imagefile::writeProblem(path))
        return problem;
    const WrittenWorkbook book = workbookOf(exported.sheet);
    // Returns before the write, so a workbook that could not be built never reaches the file.
    if (!book.reason.isEmpty())
        return book.reason;
    return imagefile::write(path, book.bytes);
}

} // namespace veluna::sitelist
