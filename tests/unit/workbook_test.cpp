// Workbooks (.xlsx) read as site lists: the cell mapping over workbooks
// that real producers saved (tests/data/workbooks, made by its
// make-fixtures.sh), and the rows going through the CSV lists' checks.
#include "support/qtprinters.h"
#include "support/testfiles.h"

#include "core/lists/csvrows.h"
#include "core/lists/pagerlist.h"
#include "core/lists/sitelistfile.h"
#include "core/lists/xlsxcells.h"
#include "core/lists/xlsxrows.h"

#include <gtest/gtest.h>
#include <ostream>
#include <tuple>

namespace veluna::sitelist {

// Stands in the namespace of CsvRow, since the comparison of two vectors finds it only through the
// element's own namespace; in veluna::test it would not be seen.
bool operator==(const CsvRow &a, const CsvRow &b)
{
    return a.line == b.line && a.fields == b.fields;
}
// Joins the fields with the same bar that row() splits at, so a failure prints in the form the
// expected rows are written in.
void PrintTo(const CsvRow &row, std::ostream *out)
{
    *out << "{" << row.line << ": " << row.fields.join(QLatin1Char('|')).toStdString() << "}";
}
// The text is part of the comparison, so the tests fix the wording of a refusal along with its row
// number.
bool operator==(const RefusedRow &a, const RefusedRow &b)
{
    return a.line == b.line && a.text == b.text;
}
void PrintTo(const RefusedRow &row, std::ostream *out)
{
    *out << "{" << row.line << ": " << row.text.toStdString() << "}";
}

} // namespace veluna::sitelist

namespace veluna::test {
namespace {

using sitelist::CsvRow;
using sitelist::RefusedRow;

QByteArray workbook(const char *name)
{
    return fileContents(QStringLiteral(VELUNA_TEST_DATA "/workbooks/") + QString::fromUtf8(name));
}

// Empty parts are kept, so "3|0012345||||" gives six fields, four of them empty. A field that
// contains a bar cannot be written this way.
CsvRow row(int line, const char *fields)
{
    return {line, QString::fromUtf8(fields).split(QLatin1Char('|'))};
}

const char kPagerHeadings[] = "传呼号|地址码|机型|极性|速率|音调";
// The common end of the refusals for dates and booleans; a formula without a value has a sentence
// of its own.
const QString kNotValue = QStringLiteral("，应为文字或数字！");

struct Mapped {
    const char *what;
    const char *file;
    sitelist::SheetNames sheet;
    // The sheet that was really taken. It differs from the names asked for when none of them is in
    // the workbook and the first sheet is read.
    const char *sheetRead;
    std::vector<CsvRow> rows;
    std::vector<RefusedRow> refused;
};

TEST(WorkbookCells, RealProducersWorkbooksGiveTheCellsAsTheSpreadsheetShowsThem)
{
    // Row numbers are those of the spreadsheet: empty row 4 gives no entry, yet the next row is
    // still 5. A row with a refused cell moves to refused as a whole and is missing from rows, as
    // 8 and 10 in the first case. Shorter rows are filled up with empty fields.
    const Mapped cases[] = {
        {"LibreOffice Calc: shared strings, numbers, the Chinese-named sheet of three, a merged title, "
         "an empty row, a 0000000 format, a fraction, a formula's value, a date, a boolean",
         "calc-lists.xlsx", sitelist::kPagerSheet, "传呼机",
         {row(1, "本店传呼机|||||"), row(2, kPagerHeadings), row(3, "1|0012345|数字标准|反|1200|音调1"),
          row(5, "2|1234567|数字新型|正|512|音调2"), row(6, "3|0012345||||"), row(7, "4.5|7654321||||"),
          row(9, "6|1111111||||")},
         {{8, QStringLiteral("C 列是日期或时间") + kNotValue}, {10, QStringLiteral("D 列是逻辑值 TRUE") + kNotValue}}},
        {"LibreOffice Calc: the tables' sheet of the same workbook", "calc-lists.xlsx", sitelist::kTableSheet, "餐桌",
         {row(1, "餐桌号|Pellora特征码|对应传呼号1|对应传呼号2|对应传呼号3"), row(2, "12|0AFF00|1|无|3")},
         {}},
        {"LibreOffice Calc: no sheet of the list's name, so the first", "calc-lists.xlsx", {"其他", "other"}, "说明",
         {row(1, "第二张表是传呼机，第三张表是餐桌")},
         {}},
        {"openpyxl: inline strings, the English-named sheet, a 0000000 format, 5.5, a formula never calculated, "
         "a date, a boolean, a gap, blanks around a text",
         "openpyxl-pagers.xlsx", sitelist::kPagerSheet, "pagers",
         {row(1, kPagerHeadings), row(2, "1|0012345|数字标准|反|1200|音调1"), row(3, "2|1234567|数字新型|正|512|音调2"),
          row(4, "3|0012345||||"), row(5, "4|5.5||||"), row(10, "9|4444444||||")},
         {{6, QStringLiteral("A 列是没有计算结果的公式，请在表格程序中打开并保存后再导入！")},
          {7, QStringLiteral("C 列是日期或时间") + kNotValue},
          {8, QStringLiteral("D 列是逻辑值 FALSE") + kNotValue}}},
    };
    for (const Mapped &c : cases) {
        SCOPED_TRACE(c.what);
        const sitelist::WorkbookRows read = sitelist::workbookRows(workbook(c.file), c.sheet);
        // An ASSERT, as the rows mean nothing once there is a problem; the message reads the
        // problem only when there is one.
        ASSERT_FALSE(read.problem) << int(read.problem->fault) << " " << read.problem->where.toStdString();
        EXPECT_EQ(read.sheet, QString::fromUtf8(c.sheetRead));
        EXPECT_EQ(read.rows.rows, c.rows);
        EXPECT_EQ(read.rows.refused, c.refused);
    }
}

// Our own export reads back as the CSV export of the same list.
TEST(WorkbookCells, TheExportsWorkbookGivesTheRowsOfTheCsvExport)
{
    const sitelist::WorkbookRows read = sitelist::workbookRows(workbook("export-full-host-pagers.xlsx"), sitelist::kPagerSheet);
    ASSERT_FALSE(read.problem);
    EXPECT_EQ(read.sheet, QStringLiteral("传呼机"));
    // The file's first three bytes are left off before it is decoded, because csvRows gets text;
    // pagerListOfBytes further down takes the same file whole.
    const QByteArray csv = fileContents(QStringLiteral(VELUNA_TEST_DATA "/sitelists/full-host-pagers.csv"));
    const sitelist::CsvRows expected = sitelist::csvRows(QString::fromUtf8(csv.mid(3)));
    // The headings and 40 pagers. Without this check two empty results would also be equal.
    ASSERT_EQ(expected.rows.size(), 41u);
    EXPECT_EQ(read.rows.rows, expected.rows);
}

// The cases no fixture producer writes, cell by cell.
TEST(WorkbookCells, ACellShowsWhatTheSpreadsheetShows)
{
    // With a zeroWidth of 7 a whole number is filled up to seven digits, which is how an address
    // such as 0012345 survives being stored as a number.
    const sitelist::NumberFormat plain, padded{.zeroWidth = 7}, date{.date = true};
    // The shared strings by index: "0" picks the first, whose blanks have to be trimmed, and "2"
    // is one past the end.
    const std::vector<QString> strings = {QStringLiteral(" 0012345 "), QStringLiteral("餐桌")};
    struct Case {
        const char *what;
        // The cell's type, its raw value, whether it has a value element, whether it has a
        // formula, and its number format.
        sitelist::SheetCell cell;
        const char *text;
        std::optional<sitelist::CellRefusal> refusal;
        // Set only for a shared string that cannot be looked up. This is separate from a refusal,
        // which concerns a readable cell of the wrong kind.
        bool broken = false;
    };
    using R = sitelist::CellRefusal;
    // Whole numbers lose their spelling, so 5.0 and 5E0 read 5, but only up to 2^53, beyond which
    // a double no longer holds each integer. Padding leaves negative numbers and fractions alone.
    // An empty value counts as a result for a formula of type str, but as not calculated for one
    // without a type. Refused dates, booleans and errors still keep their raw text.
    const Case cases[] = {
        {"5", {"", "5", true, false, plain}, "5"},
        {"5.0 as 5", {"n", "5.0", true, false, plain}, "5"},
        {"5E0 as 5", {"n", "5E0", true, false, plain}, "5"},
        {"-0 as 0", {"n", "-0", true, false, plain}, "0"},
        {"5.5 as written", {"n", "5.5", true, false, plain}, "5.5"},
        {"1E+203 (a caller code 1E0203 a spreadsheet took) as written", {"n", "1E+203", true, false, plain}, "1E+203"},
        {"past 2^53 as written", {"n", "1.8014398509481984E16", true, false, plain}, "1.8014398509481984E16"},
        {"padded by its format", {"n", "42", true, false, padded}, "0000042"},
        {"a longer number than its format", {"n", "123456789", true, false, padded}, "123456789"},
        {"a negative number not padded", {"n", "-42", true, false, padded}, "-42"},
        {"a padded fraction as written", {"n", "4.5", true, false, padded}, "4.5"},
        {"a shared string, trimmed", {"s", "0", true, false, plain}, "0012345"},
        {"a shared string past the table", {"s", "2", true, false, plain}, "", std::nullopt, true},
        {"a shared string by no number", {"s", "x", true, false, plain}, "", std::nullopt, true},
        {"a formula's text", {"str", "A-1", true, true, plain}, "A-1"},
        {"a formula's empty text", {"str", "", true, true, plain}, ""},
        {"a formula's number", {"", "6", true, true, plain}, "6"},
        {"a formula without its value", {"", "", true, true, plain}, "", R::UncalculatedFormula},
        {"a formula without <v>", {"str", "", false, true, plain}, "", R::UncalculatedFormula},
        {"an empty cell", {"", "", false, false, plain}, ""},
        {"a number in a date format", {"n", "45356", true, false, date}, "45356", R::Date},
        {"an ISO date", {"d", "2024-03-05", true, false, plain}, "2024-03-05", R::Date},
        {"a boolean", {"b", "1", true, false, plain}, "1", R::Boolean},
        {"an error", {"e", "#DIV/0!", true, true, plain}, "#DIV/0!", R::Error},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const sitelist::ShownCell shown = sitelist::shownCell(c.cell, strings);
        EXPECT_EQ(shown.text, QString::fromUtf8(c.text));
        EXPECT_EQ(shown.refusal, c.refusal);
        EXPECT_EQ(shown.brokenReference, c.broken);
    }
}

TEST(WorkbookCells, NumberFormatsTellDatesAndZeroPadding)
{
    struct Case {
        const char *code;
        bool date;
        int zeroWidth;
    };
    // Letters count as date parts only outside quotes and when not escaped: "day" in quotes and \d
    // are plain text, while [h] is a time and [Red] is not. The width is the number of zeros in
    // the first section, 4 for [Red]0000, and 0 for formats with decimals, grouping or an
    // exponent.
    const Case codes[] = {
        {"General", false, 0},       {"0000000", false, 7},          {"0", false, 1},
        {"0.00", false, 0},          {"0.00E+00", false, 0},         {"#,##0", false, 0},
        {"@", false, 0},             {"yyyy-mm-dd", true, 0},        {"[$-804]yyyy\"年\"m\"月\"d\"日\"", true, 0},
        {"h:mm AM/PM", true, 0},     {"[h]:mm:ss", true, 0},         {"\"day\"0", false, 1},
        {"[Red]0000;[Blue]-0", false, 4}, {"MM/DD/YY", true, 0},     {"0\\d", false, 1},
    };
    for (const Case &c : codes) {
        SCOPED_TRACE(c.code);
        const sitelist::NumberFormat format = sitelist::formatOfCode(QString::fromUtf8(c.code));
        EXPECT_EQ(format.date, c.date);
        EXPECT_EQ(format.zeroWidth, c.zeroWidth);
    }
    // Built-in formats are known by id alone. The ids lie at the edges: 14 and 22 are dates while
    // 13 and 23 next to them are not, and likewise 36 and 37, 44 and 45, 47 and 48, 49 and 50, 58
    // and 59.
    for (int id : {14, 22, 27, 36, 45, 47, 50, 58, 71, 81})
        EXPECT_TRUE(sitelist::builtInFormat(id).date) << id;
    for (int id : {0, 1, 2, 13, 23, 37, 44, 48, 49, 59})
        EXPECT_FALSE(sitelist::builtInFormat(id).date) << id;
}

TEST(WorkbookCells, ColumnLetters)
{
    const std::pair<int, const char *> columns[] = {{0, "A"}, {2, "C"}, {25, "Z"}, {26, "AA"}, {255, "IV"}, {16383, "XFD"}};
    for (const auto &[column, letters] : columns)
        EXPECT_EQ(sitelist::columnLetters(column), QLatin1String(letters));
}

// The rows then go through exactly the checks of a CSV list.
TEST(WorkbookLists, AWorkbooksRowsAreCheckedAsACsvFilesAre)
{
    // Workbook and CSV go through the same call, which gets bytes and no file name, so the format
    // has to be told from the content.
    const sitelist::PagerList exported = sitelist::pagerListOfBytes(workbook("export-full-host-pagers.xlsx"));
    const QByteArray csv = fileContents(QStringLiteral(VELUNA_TEST_DATA "/sitelists/full-host-pagers.csv"));
    const sitelist::PagerList fromCsv = sitelist::pagerListOfBytes(csv);
    ASSERT_TRUE(exported.good()) << exported.fileProblem.toStdString();
    // Fixes the size before the loop, which would otherwise pass over an empty list without
    // comparing anything.
    ASSERT_EQ(exported.pagers.size(), 40u);
    for (std::size_t i = 0; i < exported.pagers.size(); ++i)
        EXPECT_EQ(exported.pagers[i].payload, fromCsv.pagers[i].payload) << i;

    const sitelist::PagerList mixed = sitelist::readPagerList(QStringLiteral(VELUNA_TEST_DATA "/workbooks/openpyxl-pagers.xlsx"));
    // Rows 2 to 4 are not among the bad rows, and still no pager comes back: a list with bad rows
    // is not taken in part.
    EXPECT_TRUE(mixed.pagers.empty());
    QStringList bad;
    for (const sitelist::BadRow &badRow : mixed.badRows)
        bad.append(badRow.described());
    // Two sources in one list, in row order: row 5 was mapped properly and fails the list's own
    // check, since 5.5 is not seven digits, while rows 6 to 8 were refused by the cell mapping and
    // keep its wording behind the row number.
    EXPECT_EQ(bad, QStringList({QStringLiteral("第 5 行：地址码应为7位数字！"),
                                QStringLiteral("第 6 行：A 列是没有计算结果的公式，请在表格程序中打开并保存后再导入！"),
                                QStringLiteral("第 7 行：C 列是日期或时间，应为文字或数字！"),
                                QStringLiteral("第 8 行：D 列是逻辑值 FALSE，应为文字或数字！")}));
}

} // namespace
} // namespace veluna::test
