// The site sheet written as a PDF and read back by pdftotext: a small site
// on one page with every pager, every caller code and its pagers, the
// settings, the site's name and the date; a full host on pages of their
// own, in either language.
#include "fixtures/memoryfixtures.h"

#include "core/images/displayrecords.h"
#include "core/images/memoryimages.h"
#include "core/texts/language.h"
#include "common/memorymap.h"
#include "windows/read/sitesheet.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace veluna::test {
namespace {

using namespace memmap;

// The text pdftotext finds in the file, and its count of pages.
struct ReadBack {
    QString text;
    int pages = 0;
};

ReadBack readPdf(const QString &path)
{
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    EXPECT_TRUE(reader.waitForFinished(30000));
    EXPECT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
    const QString text = QString::fromUtf8(reader.readAllStandardOutput());
    return {text, int(text.count(QLatin1Char('\f')))};
}

// A small site: the full host's first `pagers` pagers and first `tables` bindings.
MemoryImages smallSite(int pagers, int tables)
{
    QByteArray host = readMemoryFixture(kFullHost);
    for (int pager = pagers + 1; pager <= host::kPagerCount; ++pager)
        host[host::pagerRecord(pager) + pagerrec::kKind] = 0;
    host[host::kTableCount] = char(tables);
    MemoryImages images;
    takeFromFile(images, ImageKind::Host, host);
    return images;
}

class SheetAsPdf : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("sheet.pdf")); }
    void TearDown() override { installLanguage(Language::Chinese); }
};

TEST_F(SheetAsPdf, ASmallSiteStandsOnOnePageWithEveryCode)
{
    for (const Language language : {Language::Chinese, Language::English}) {
        installLanguage(language);
        SCOPED_TRACE(language == Language::English ? "English" : "Chinese");
        const MemoryImages images = smallSite(6, 8);
        const SiteSheet sheet(images, QStringLiteral("Harbour Kitchen"), QDate(2027, 1, 3));
        ASSERT_EQ(sheet.writePdf(path()), std::nullopt);
        const ReadBack read = readPdf(path());
        EXPECT_EQ(read.pages, 1);
        EXPECT_TRUE(read.text.contains(QStringLiteral("Harbour Kitchen")));
        EXPECT_TRUE(read.text.contains(QStringLiteral("2027-01-03")));
        EXPECT_TRUE(read.text.contains(language == Language::English ? QStringLiteral("Pellora code")
                                                                     : QStringLiteral("Pellora特征码")));
        const display::Records bindings = display::bindingRecords(images);
        ASSERT_EQ(bindings.rows.size(), 8u);
        for (const display::Record &binding : bindings.rows) {
            EXPECT_TRUE(read.text.contains(binding[1].text)) << binding[1].text.toStdString();
            // The binding's line: its table, its code and its pagers, in order.
            QStringList cells;
            for (const display::RecordCell &cell : binding)
                cells.append(QRegularExpression::escape(cell.text));
            EXPECT_TRUE(read.text.contains(QRegularExpression(cells.join(QStringLiteral("\\s+")))))
                << cells.join(' ').toStdString();
        }
        for (const display::Record &pager : display::pagerRecords(images).rows)
            EXPECT_TRUE(read.text.contains(pager[1].text)) << "address " << pager[1].text.toStdString();
        for (const display::Record &setting : display::hostSettingRecords(images).rows)
            EXPECT_TRUE(read.text.contains(setting[0].text)) << setting[0].text.toStdString();
    }
}

TEST_F(SheetAsPdf, AFullHostRunsOnOverPagesWithItsHeadingsOnEach)
{
    MemoryImages images;
    takeFromFile(images, ImageKind::Host, readMemoryFixture(kFullHost));
    ASSERT_EQ(SiteSheet(images).writePdf(path()), std::nullopt);
    const ReadBack read = readPdf(path());
    EXPECT_GT(read.pages, 3);
    EXPECT_GE(read.text.count(QStringLiteral("Pellora特征码")), read.pages - 2) << "the headings on each page of the table";
    for (const display::Record &binding : display::bindingRecords(images).rows)
        EXPECT_TRUE(read.text.contains(binding[1].text)) << binding[1].text.toStdString();
}

TEST_F(SheetAsPdf, AFileThatCannotBeWrittenSaysWhy)
{
    MemoryImages images;
    takeFromFile(images, ImageKind::Host, readMemoryFixture(kFullHost));
    EXPECT_NE(SiteSheet(images).writePdf(dir.filePath(QStringLiteral("no/such/folder/sheet.pdf"))), std::nullopt);
}

} // namespace
} // namespace veluna::test
