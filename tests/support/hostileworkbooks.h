/*
 * Builds broken or oversized workbooks in memory and pairs them with the exact text of the refusal
 * expected for them. The helpers make fragments of sheet or shared-string XML, workbookParts wraps
 * these into the parts of a one-sheet workbook, and zipOf packs them. Some defects go in before
 * packing, by replacing or removing a part; others have to be made in the packed bytes, such as a
 * false size or a changed digit. No state is kept between calls, so each call of the list builds
 * its workbooks anew, the 64 MB sheet included.
 */
#pragma once
// Workbooks an attacker or a broken program could hand the list reader,
// each with the reason the reader must give: the unit tests read them,
// the terminal program's tests import them (nothing may be sent), the
// benchmark measures the bomb.
#include "support/testfiles.h"
#include "support/workbookzip.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace veluna::test {

// A sheet that unpacks to `unpacked` bytes (blanks between two rows)
// while its ZIP entry declares the size of a small sheet.
inline QByteArray zipBomb(qsizetype unpacked)
{
    // Whitespace between rows is well-formed XML, so a reader has to stop at the size and cannot
    // count on a parse error.
    const QByteArray row = "<row r=\"1\"><c r=\"A1\"><v>1</v></c><c r=\"B1\" t=\"inlineStr\"><is><t>1234567</t></is></c></row>";
    QByteArray sheetData = row + QByteArray(unpacked, ' ') + row;
    // A run of one repeated byte deflates to about a thousandth of its length, so 64 MB of blanks
    // pack into some tens of KB.
    QByteArray zip = zipOf(workbookParts(sheetData));
    // This must follow the packing, because libzip writes the true sizes. A reader that trusts the
    // declared 1000 bytes would let the part through; one that counts what it unpacks does not.
    declareUnpackedSize(zip, QStringLiteral("xl/worksheets/sheet1.xml"), 1000);
    return zip;
}

// The entries below are filled by position, so the order of these fields matters.
struct HostileWorkbook {
    // Not owned: it must point to text that outlives the entry, as the string literals below do.
    const char *what;
    QByteArray bytes;
    QString reason; // the whole reason the reader gives
};

// Gives an empty array when `times` is 0.
inline QByteArray repeated(const QByteArray &piece, int times)
{
    QByteArray all;
    all.reserve(piece.size() * times);
    for (int i = 0; i < times; ++i)
        all += piece;
    return all;
}

// The cells carry no `r` attribute, so a reader has to find their columns by counting. `line` only
// sets the row's number: cellsRow(2) is row 1 with the value 1 in A and B.
inline QByteArray cellsRow(int columns, int line = 1)
{
    return "<row r=\"" + QByteArray::number(line) + "\">" + repeated("<c><v>1</v></c>", columns) + "</row>";
}

// One shared string of a blank and `characters` letters, referred to by
// the pager-number cell of `cells` rows, 1234567 beside each: a few KB
// packed, each cell a copy of the string to a reader that copies it.
inline QByteArray sharedStringFlood(int characters, int cells)
{
    QByteArray rows;
    // The 0 in the first cell is an index into the shared strings, not a value; every row points
    // to the same entry.
    for (int row = 1; row <= cells; ++row)
        rows += "<row r=\"" + QByteArray::number(row) + "\"><c t=\"s\"><v>0</v></c><c><v>1234567</v></c></row>";
    // The preserved blank counts as a character, so the string is `characters` + 1 long: 32767
    // gives 32768, just past the bound. With 900,000 characters in 2,000 cells, copying would take
    // 1.8 billion characters, while the part itself stays below 1 MB.
    return zipOf(workbookParts(rows, "<si><t xml:space=\"preserve\"> " + QByteArray(characters, 'x') + "</t></si>"));
}

// Where elements are nested `depth` deep in a workbook.
enum class Nesting { InlineText, SharedText, SharedStringOutsideText };
// Puts the same nested run in an inline string's text, in a shared string's text, or in a shared
// string beside its text.
inline QByteArray nestedElements(Nesting where, int depth)
{
    // Every opened element is closed again, so the XML is balanced and depth is the trouble.
    // 60,000 levels take 7 bytes each, about 420 KB, which stays under the 1 MB bound of a part.
    const QByteArray nested = repeated("<a>", depth) + "1" + repeated("</a>", depth);
    const QByteArray numberCell = "<c r=\"B1\"><v>1234567</v></c>";
    switch (where) {
    case Nesting::InlineText:
        return zipOf(workbookParts("<row r=\"1\"><c t=\"inlineStr\"><is><t>" + nested + "</t></is></c>" + numberCell + "</row>"));
    case Nesting::SharedText:
        return zipOf(workbookParts("<row r=\"1\"><c t=\"s\"><v>0</v></c>" + numberCell + "</row>", "<si><t>" + nested + "</t></si>"));
    case Nesting::SharedStringOutsideText:
        break;
    }
    // Standing after the switch, this return also gives the compiler a value on every path. The
    // nested run and its 1 lie outside the string's text element, which holds 3.
    return zipOf(workbookParts("<row r=\"1\"><c t=\"s\"><v>0</v></c>" + numberCell + "</row>", "<si>" + nested + "<t>3</t></si>"));
}

// `goodWorkbook` must be a complete, non-empty workbook: two entries cut its end off, where a ZIP
// keeps its closing record.
inline std::vector<HostileWorkbook> hostileWorkbooks(const QByteArray &goodWorkbook)
{
    const QByteArray twoCells = cellsRow(2);
    // A1 asks for shared string 0. Removing the part with without() still leaves the relationship
    // that names it, unlike the entry that passes no shared strings at all.
    const QByteArray stringCell = "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\"><v>1234567</v></c></row>";
    // 921,600 bytes: each part stays under 1 MB and two stay under 2 MB, so the third crosses the
    // total. The expected reason names the sheet, so the sheet must be the last of the three to be
    // read.
    const QByteArray blanks900KB(900 * 1024, ' ');
    // replaced() and without() change nothing when no part has the given name, so this must match
    // workbookParts exactly.
    const QString sheet = QStringLiteral("xl/worksheets/sheet1.xml");
    const QByteArray sheetStart = "<worksheet xmlns=\"" + QByteArray(kWorkbookNs) + "\"><sheetData>";
    // A sheet whose bytes are kept as they are, a digit of it changed after
    // its CRC was taken.
    std::vector<Part> stored = workbookParts(twoCells);
    // Undeflated, the sheet's text stands literally in the ZIP, where the replacement below can
    // find it.
    for (Part &part : stored)
        part.stored = true;
    QByteArray badCrc = zipOf(stored);
    // The pattern matches just the row's last cell, and the new text has the same length, so sizes
    // and offsets still hold and the CRC alone disagrees.
    badCrc.replace("<v>1</v></c></row>", "<v>2</v></c></row>");

    // Counts are chosen to pass one bound while keeping within the others. IV is column 256, still
    // allowed, but 400 more rows of that width make over 102,400 cells, past 100,000.
    return {
        {"a ZIP bomb: 64 MB in one part that declares 1000 bytes", zipBomb(qsizetype(64) << 20),
         QStringLiteral("工作簿的“xl/worksheets/sheet1.xml”部分解压后超过 1 MB，没有读取")},
        {"three parts of 900 KB, past 2 MB together",
         zipOf(workbookParts(twoCells + blanks900KB, "<si><t>1</t></si>" + blanks900KB, blanks900KB)),
         QStringLiteral("工作簿解压后超过 2 MB，没有读取（到“xl/worksheets/sheet1.xml”部分为止）")},
        {"a ZIP cut in half", goodWorkbook.left(goodWorkbook.size() / 2),
         QStringLiteral("文件是损坏的表格文件（ZIP 压缩包不完整或有误）")},
        {"a ZIP without its last byte", goodWorkbook.chopped(1), QStringLiteral("文件是损坏的表格文件（ZIP 压缩包不完整或有误）")},
        {"a part whose CRC is wrong", badCrc, QStringLiteral("表格文件已损坏：“xl/worksheets/sheet1.xml”部分无法解压")},
        {"a part with a DTD and entities",
         zipOf(replaced(workbookParts(twoCells), sheet,
                        "<?xml version=\"1.0\"?><!DOCTYPE worksheet [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>" +
                            sheetStart + "<row><c t=\"inlineStr\"><is><t>&b;</t></is></c></row></sheetData></worksheet>")),
         QStringLiteral("工作簿的“xl/worksheets/sheet1.xml”部分含有文档类型声明（DTD），没有读取")},
        {"a part with an external entity",
         zipOf(replaced(workbookParts(twoCells), QStringLiteral("xl/workbook.xml"),
                        "<!DOCTYPE workbook SYSTEM \"file:///etc/passwd\"><workbook/>")),
         QStringLiteral("工作簿的“xl/workbook.xml”部分含有文档类型声明（DTD），没有读取")},
        {"100,000 columns", zipOf(workbookParts(cellsRow(100000))), QStringLiteral("工作表“Sheet1”第 1 行的值超过 256 列")},
        {"a value in column XFD", zipOf(workbookParts("<row r=\"3\"><c r=\"XFD3\"><v>1</v></c></row>")),
         QStringLiteral("工作表“Sheet1”第 3 行的值超过 256 列")},
        {"10,001 rows", zipOf(workbookParts(repeated("<row><c><v>1</v></c></row>", 10001))),
         QStringLiteral("工作表“Sheet1”有值的行超过 10000 行（到第 10001 行为止）")},
        {"400 rows as wide as one with a value in IV",
         zipOf(workbookParts("<row><c r=\"IV1\"><v>1</v></c></row>" + repeated("<row><c><v>1</v></c></row>", 400))),
         QStringLiteral("“Sheet1”的单元格或字符串超过 100000 个")},
        {"the shared strings missing", zipOf(without(workbookParts(stringCell, "<si><t>1</t></si>"), QStringLiteral("xl/sharedStrings.xml"))),
         QStringLiteral("工作簿缺少“xl/sharedStrings.xml”部分")},
        {"shared strings used but never named", zipOf(workbookParts(stringCell)),
         QStringLiteral("工作簿缺少“xl/sharedStrings.xml”部分")},
        {"a shared string past the table", zipOf(workbookParts(stringCell, QByteArray(""))),
         QStringLiteral("工作簿的“xl/worksheets/sheet1.xml”部分有误（第 1 行）")},
        {"the sheet missing", zipOf(without(workbookParts(twoCells), sheet)),
         QStringLiteral("工作簿缺少“xl/worksheets/sheet1.xml”部分")},
        {"a sheet that is no XML", zipOf(replaced(workbookParts(twoCells), sheet, "PK\x03\x04 not a sheet")),
         QStringLiteral("工作簿的“xl/worksheets/sheet1.xml”部分有误（第 1 行）")},
        {"a sheet cut short", zipOf(replaced(workbookParts(twoCells), sheet, sheetStart + "\n<row><c><v>1</v>")),
         QStringLiteral("工作簿的“xl/worksheets/sheet1.xml”部分有误（第 2 行）")},
        {"a sheet that is a chart", zipOf(replaced(workbookParts(twoCells), sheet, "<chartsheet/>")),
         QStringLiteral("工作簿的“xl/worksheets/sheet1.xml”部分有误（第 1 行）")},
        {"a workbook without sheets",
         zipOf(replaced(workbookParts(twoCells), QStringLiteral("xl/workbook.xml"), "<workbook><sheets/></workbook>")),
         QStringLiteral("工作簿中没有工作表")},
        {"a ZIP of other files", zipOf({{"readme.txt", "hello"}}),
         QStringLiteral("文件是 ZIP 压缩包，但其中没有工作簿；请在表格程序中另存为 .xlsx 或 CSV 文件后再导入")},
        {"a document that is no workbook",
         zipOf(replaced(workbookParts(twoCells), QStringLiteral("xl/workbook.xml"), "<document/>")),
         QStringLiteral("文件是 ZIP 压缩包，但其中没有工作簿；请在表格程序中另存为 .xlsx 或 CSV 文件后再导入")},
        {"one shared string of a blank and 900,000 characters, in 2,000 cells", sharedStringFlood(900000, 2000),
         QStringLiteral("工作簿的“xl/sharedStrings.xml”部分有超过 32767 个字符的文字（第 1 行），没有读取")},
        {"a shared string one character past a cell's bound", sharedStringFlood(32767, 1),
         QStringLiteral("工作簿的“xl/sharedStrings.xml”部分有超过 32767 个字符的文字（第 1 行），没有读取")},
        // A cell too long is named by its sheet, row and column.
        {"an inline string of 40,000 characters in B3",
         zipOf(workbookParts("<row r=\"1\"><c><v>1</v></c></row><row r=\"3\"><c r=\"B3\" t=\"inlineStr\"><is><t>"
                             + QByteArray(40000, '7') + "</t></is></c></row>")),
         QStringLiteral("工作表“Sheet1”第 3 行B列的文字超过 32767 个字符，没有读取")},
        {"a number of 40,000 digits", zipOf(workbookParts("<row r=\"1\"><c><v>" + QByteArray(40000, '7') + "</v></c></row>")),
         QStringLiteral("工作表“Sheet1”第 1 行A列的文字超过 32767 个字符，没有读取")},
        {"60,000 elements nested inside an inline string's text", nestedElements(Nesting::InlineText, 60000),
         QStringLiteral("工作簿的“xl/worksheets/sheet1.xml”部分有误（第 1 行）")},
        {"60,000 elements nested inside a shared string's text", nestedElements(Nesting::SharedText, 60000),
         QStringLiteral("工作簿的“xl/sharedStrings.xml”部分有误（第 1 行）")},
        {"an old .xls or a workbook under a password", QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(504, '\0'),
         QStringLiteral("文件是旧式的 Excel 文件（.xls）或加了密码的工作簿；请在表格程序中另存为 .xlsx 或 CSV 文件后再导入")},
    };
}

} // namespace veluna::test
