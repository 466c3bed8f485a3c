// Workbooks no spreadsheet program writes: bombs, cut and broken ZIPs,
// DTDs, sheets past the bounds, parts missing or wrong. Each is refused
// whole with its own reason. (Time and memory: bench/workbook_bench.)
#include "support/hostileworkbooks.h"
#include "support/qtprinters.h"

#include "core/lists/pagerlist.h"
#include "core/lists/sitelistfile.h"
#include "core/lists/xlsxzip.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace veluna::test {
namespace {

// A real export that reads well. The broken workbooks are derived from it, so each differs from a
// good one by its own defect.
QByteArray goodWorkbook()
{
    return fileContents(QStringLiteral(VELUNA_TEST_DATA "/workbooks/export-full-host-pagers.xlsx"));
}

TEST(HostileWorkbooks, EachIsRefusedWholeWithItsReason)
{
    QTemporaryDir dir;
    for (const HostileWorkbook &book : hostileWorkbooks(goodWorkbook())) {
        SCOPED_TRACE(book.what);
        const QString path = dir.filePath(QStringLiteral("list.xlsx"));
        putFile(path, book.bytes);
        const sitelist::PagerList list = sitelist::readPagerList(path);
        // The reason is compared exactly, so a refusal for another cause fails too. Empty pagers
        // and badRows show that nothing read before the fault was handed on.
        EXPECT_EQ(list.fileProblem, book.reason);
        EXPECT_TRUE(list.pagers.empty());
        EXPECT_TRUE(list.badRows.empty());
    }
}

// The bounds hold what a site's list needs with room to spare.
TEST(HostileWorkbooks, AListAtTheBoundsIsRead)
{
    const QByteArray tallest = repeated("<row><c><v>1</v></c></row>", sitelist::kMostRows);
    const sitelist::WorkbookRows tall = sitelist::workbookRows(zipOf(workbookParts(tallest)), sitelist::kPagerSheet);
    ASSERT_FALSE(tall.problem) << int(tall.problem->fault);
    ASSERT_EQ(tall.rows.rows.size(), std::size_t(sitelist::kMostRows));
    EXPECT_EQ(tall.rows.rows.back().line, sitelist::kMostRows);

    const int rowsOfWidest = sitelist::kMostCells / sitelist::kMostColumns;
    const QByteArray widest = "<row><c r=\"IV1\" t=\"inlineStr\"><is><t>note</t></is></c></row>" +
                              repeated("<row><c><v>1</v></c></row>", rowsOfWidest - 1);
    const sitelist::WorkbookRows wide = sitelist::workbookRows(zipOf(workbookParts(widest)), sitelist::kPagerSheet);
    ASSERT_FALSE(wide.problem) << int(wide.problem->fault);
    ASSERT_EQ(wide.rows.rows.size(), std::size_t(rowsOfWidest));
    EXPECT_EQ(wide.rows.rows.back().fields.size(), sitelist::kMostColumns);

    const QByteArray justUnder = zipBomb(sitelist::kLargestPart - 1024);
    EXPECT_FALSE(sitelist::workbookRows(justUnder, sitelist::kPagerSheet).problem);

    // A shared string at a cell's bound, in 2,000 cells: each row refused
    // by the number's own rule, the text held once.
    const sitelist::PagerList flood = sitelist::pagerListOfBytes(sharedStringFlood(sitelist::kLongestText - 1, 2000));
    EXPECT_TRUE(flood.fileProblem.isEmpty()) << flood.fileProblem.toStdString();
    EXPECT_EQ(flood.badRowCount, 2000);
    ASSERT_FALSE(flood.badRows.empty());
    EXPECT_EQ(flood.badRows.front().described(), QStringLiteral("第 1 行：传呼号必须为1-40的数字！"));

    // Deep nesting beside a text (no element inside it) is read, without recursion.
    const sitelist::PagerList nested = sitelist::pagerListOfBytes(nestedElements(Nesting::SharedStringOutsideText, 60000));
    ASSERT_TRUE(nested.good()) << nested.fileProblem.toStdString();
    ASSERT_EQ(nested.pagers.size(), 1u);
    EXPECT_EQ(nested.pagers.front().number, 3);
}

TEST(HostileWorkbooks, AWorkbookOverFourMegabytesIsRefusedByItsSize)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.xlsx"));
    QByteArray big = goodWorkbook();
    // The padding alone is as long as the limit, so together with the workbook in front of it the
    // file is over by exactly that workbook's size. The message must quote the real total.
    big.append(QByteArray(sitelist::kLargestWorkbook, '\0'));
    putFile(path, big);
    EXPECT_EQ(sitelist::readPagerList(path).fileProblem,
              QStringLiteral("文件大小为 %1 字节，超过 4 MB（4194304 字节）").arg(big.size()));
}

} // namespace
} // namespace veluna::test
