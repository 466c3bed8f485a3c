// A host image's lists written out as CSV: golden files of the memory
// image fixtures, and pagers that come back unchanged when imported.
#include "fixtures/memoryfixtures.h"
#include "support/qtprinters.h"
#include "support/testfiles.h"

#include "core/lists/pagerlist.h"
#include "core/lists/sitelistexport.h"
#include "hostsim/commands.h"
#include "hostsim/hoststate.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace veluna::test {
namespace {

using namespace memmap;
using Image = MemoryImages::Image;

// The memory must not be longer than the image, because std::copy doesn't check the target's end.
// Whatever a shorter one leaves over stays zero.
Image imageOf(const QByteArray &memory)
{
    Image image{};
    std::copy(memory.begin(), memory.end(), image.begin());
    return image;
}

QString goldenDir()
{
    // The macro must be a string literal, as it is joined to the folder name at compile time.
    return QStringLiteral(VELUNA_TEST_DATA "/sitelists");
}

// Compares with tests/data/sitelists/<name>.csv; VELUNA_WRITE_GOLDEN=1
// writes the file instead.
void expectGolden(const QString &name, const QByteArray &bytes)
{
    const QString file = goldenDir() + QLatin1Char('/') + name + QStringLiteral(".csv");
    // Tests just whether the variable is set, so a value of 0 also writes the files. Nothing is
    // compared in that mode.
    if (qEnvironmentVariableIsSet("VELUNA_WRITE_GOLDEN")) {
        QDir().mkpath(goldenDir());
        putFile(file, bytes);
        return;
    }
    // Compared as text and not as bytes, so that a failure prints readable Chinese.
    EXPECT_EQ(QString::fromUtf8(fileContents(file)), QString::fromUtf8(bytes)) << name.toStdString();
}

// The fixtures hold values that the lists can name, so unnamed must be empty throughout. kFullHost
// goes through both exports, and the suffixes -pagers and -tables keep its two golden files apart.
TEST(SiteListExport, FixturesGiveTheirGoldenFiles)
{
    for (const QString &name : {pagerImage(0), pagerImage(1), pagerImage(2), kFullHost, kErasedHost}) {
        const sitelist::Exported pagers = sitelist::exportPagers(imageOf(readMemoryFixture(name)));
        EXPECT_TRUE(pagers.unnamed.isEmpty()) << name.toStdString();
        expectGolden(name + QStringLiteral("-pagers"), pagers.bytes);
    }
    for (const QString &name : {tableImage(0), tableImage(1), tableImage(228), tableImage(229), kFullHost}) {
        const sitelist::Exported tables = sitelist::exportTableCallers(imageOf(readMemoryFixture(name)));
        EXPECT_TRUE(tables.unnamed.isEmpty()) << name.toStdString();
        expectGolden(name + QStringLiteral("-tables"), tables.bytes);
    }
}

TEST(SiteListExport, TheFileIsUtf8WithAByteOrderMarkOneRecordARowCrLf)
{
    const sitelist::Exported pagers = sitelist::exportPagers(imageOf(readMemoryFixture(kFullHost)));
    // Asserted because mid(3) below cuts off these three bytes unseen.
    ASSERT_TRUE(pagers.bytes.startsWith("\xEF\xBB\xBF"));
    const QString text = QString::fromUtf8(pagers.bytes.mid(3));
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    // Splitting text that ends in CR LF leaves an empty last item, which makes 42 items for 41
    // lines. A missing last line end or a blank line would change the count.
    ASSERT_EQ(lines.size(), 1 + 40 + 1); // the header, 40 pagers, nothing after the last line end
    EXPECT_EQ(lines.first(), QStringLiteral("传呼号,地址码,机型,极性,速率,音调"));
    EXPECT_TRUE(lines.last().isEmpty());
    EXPECT_EQ(pagers.records, 40);
    EXPECT_FALSE(text.contains(QStringLiteral("\n\n")));

    const sitelist::Exported tables = sitelist::exportTableCallers(imageOf(readMemoryFixture(tableImage(228))));
    EXPECT_EQ(tables.records, 228);
    const QStringList tableLines = QString::fromUtf8(tables.bytes.mid(3)).split(QStringLiteral("\r\n"));
    EXPECT_EQ(tableLines.first(), QStringLiteral("餐桌号,Pellora特征码,对应传呼号1,对应传呼号2,对应传呼号3"));
    // Record 0 of the plan: table 65535, caller 0A FF 00; record 2 has pager 199.
    EXPECT_TRUE(tableLines[1].startsWith(QStringLiteral("65535,0A FF 00,"))) << tableLines[1].toStdString();
    // Item 0 is the header, so record 2 is item 3. Pager 199 is written as it stands, although the
    // pager list itself stops at 40.
    EXPECT_TRUE(tableLines[3].endsWith(QStringLiteral(",199"))) << tableLines[3].toStdString();
}

// The pagers of an image written into an erased host model from the
// exported file, by the payloads the import sends.
QByteArray importedInto(const QByteArray &exportedFile)
{
    // Goes through the same reader as a user's file, so the export has to keep to the reader's
    // rules for columns, texts and encoding.
    const sitelist::PagerList list = sitelist::pagerListOfBytes(exportedFile);
    EXPECT_TRUE(list.good()) << list.fileProblem.toStdString();
    hostsim::HostState device;
    hostsim::Surroundings around;
    for (const sitelist::ListedPager &pager : list.pagers) {
        const auto reply = hostsim::respond(device, {1, pager.payload}, around).payload;
        // An empty reply is what the host model gives for a write it took; the pager number shows
        // which one failed.
        EXPECT_EQ(reply, QByteArray()) << "pager " << pager.number;
    }
    // Just the part before the table records is returned, since the pager file says nothing about
    // tables.
    return device.host.left(host::kTableRecords);
}

TEST(SiteListExport, ExportedPagersImportBackToTheSameRecords)
{
    // Every host image among the fixtures, tables and voice images too.
    const QStringList names = QDir(memoryFixtureDir()).entryList({QStringLiteral("*.bin")}, QDir::Files);
    int hostImages = 0;
    for (const QString &file : names) {
        // Takes off the four characters of ".bin", because readMemoryFixture wants the bare name.
        const QString name = file.chopped(4);
        const QByteArray memory = readMemoryFixture(name);
        // The folder also holds images of other sizes, which are not host images and have no pager
        // records to export.
        if (memory.size() != kHostSize)
            continue;
        ++hostImages;
        const sitelist::Exported exported = sitelist::exportPagers(imageOf(memory));
        EXPECT_TRUE(exported.unnamed.isEmpty()) << name.toStdString();
        // With no pagers the export is a header alone, which the import refuses, so there is
        // nothing to write back and compare.
        if (exported.records == 0) {
            EXPECT_EQ(sitelist::pagerListOfBytes(exported.bytes).fileProblem, QStringLiteral("文件中没有传呼机"));
            continue;
        }
        EXPECT_EQ(importedInto(exported.bytes), memory.left(host::kTableRecords)) << name.toStdString();
    }
    // Without this the test would pass having checked nothing if the folder were empty or not
    // found.
    EXPECT_GE(hostImages, 20);
}

// An export must not lose or hide a value it cannot name: it writes the code into the cell and
// reports it in unnamed, and the import then refuses such a row.
TEST(SiteListExport, ValuesNoListNamesAreWrittenByTheirCodeAndNamed)
{
    Image host{};
    // Erased pager slots are left out of the export, so just pagers 2, 3 and 4 appear below.
    host.fill(kErased);
    // The table export goes by this count, so one record is read and the erased ones behind it are
    // not.
    host[host::kTableCount] = 1;
    // A record is a letter that carries model, rate and polarity, then the seven address digits in
    // half bytes, then the tone in the last half byte. 12 34 56 71 is address 1234567 with tone
    // index 1, which is 音调2.
    const auto putPager = [&](int number, std::array<std::uint8_t, 5> record) {
        std::copy(record.begin(), record.end(), host.begin() + host::pagerRecord(number));
    };
    putPager(2, {'m', 0x12, 0x34, 0x56, 0x71}); // named: 数字标准 512 正 1234567 音调2
    // Model and rate both come from the letter, so both cells show 0x41, while the polarity is
    // still read from it being a capital.
    putPager(3, {'A', 0x12, 0x34, 0x56, 0x70}); // a letter without a model
    putPager(4, {'M', 0x1A, 0x34, 0x56, 0x75}); // a digit A, tone 5
    // Table 0 with pagers 0, 7 and none.
    const std::array<std::uint8_t, 8> record = {0x12, 0x34, 0x56, 0x00, 0x00, 0x00, 0x07, 0xFF};
    // 12 34 56 is the caller code, 00 00 the table number, and 00, 07 and FF are the three pagers,
    // where FF is written as 无.
    std::copy(record.begin(), record.end(), host.begin() + host::tableRecord(0));

    const sitelist::Exported pagers = sitelist::exportPagers(host);
    const QString text = QString::fromUtf8(pagers.bytes.mid(3));
    EXPECT_EQ(text, QStringLiteral("传呼号,地址码,机型,极性,速率,音调\r\n"
                                   "2,1234567,数字标准,正,512,音调2\r\n"
                                   "3,1234567,代码0x41,反,代码0x41,音调1\r\n"
                                   "4,1A34567,数字标准,反,512,代码0x5\r\n"));
    EXPECT_EQ(pagers.unnamed, QStringList({QStringLiteral("传呼号 3：机型和速率代码0x41"),
                                           QStringLiteral("传呼号 4：地址码1A34567含有非数字"),
                                           QStringLiteral("传呼号 4：音调代码0x5")}));
    // Imported again, those rows are refused and nothing is taken.
    const sitelist::PagerList again = sitelist::pagerListOfBytes(pagers.bytes);
    // Pager 4 has a bad address and a bad tone but counts as one bad row, since checking a row
    // stops at its first bad field. The good row of pager 2 is not listed.
    ASSERT_EQ(again.badRows.size(), 2u);
    EXPECT_EQ(again.badRows[0].line, 3);
    EXPECT_EQ(again.badRows[1].line, 4);

    const sitelist::Exported tables = sitelist::exportTableCallers(host);
    EXPECT_EQ(QString::fromUtf8(tables.bytes.mid(3)),
              QStringLiteral("餐桌号,Pellora特征码,对应传呼号1,对应传呼号2,对应传呼号3\r\n0,12 34 56,0,7,无\r\n"));
    // Zeros are written as plain numbers and still reported. The first message counts records from
    // 1, as table number 0 could not identify the record.
    EXPECT_EQ(tables.unnamed, QStringList({QStringLiteral("第 1 条餐桌呼叫器：餐桌号0"),
                                           QStringLiteral("餐桌号 0：对应传呼号1为0")}));
}

TEST(SiteListExport, AFileIsWrittenWholeOrNotAtAll)
{
    QTemporaryDir dir;
    const sitelist::Exported pagers = sitelist::exportPagers(imageOf(readMemoryFixture(kFullHost)));
    const QString good = dir.filePath(QStringLiteral("pagers.csv"));
    // An empty optional means success; otherwise it holds the reason.
    EXPECT_EQ(sitelist::writeExported(good, pagers), std::nullopt);
    EXPECT_EQ(fileContents(good), pagers.bytes);
    const QString intoMissingFolder = dir.filePath(QStringLiteral("no/such/pagers.csv"));
    EXPECT_TRUE(sitelist::writeExported(intoMissingFolder, pagers).has_value());
    // The missing folder is not created, and a failed write leaves no file behind.
    EXPECT_FALSE(QFile::exists(intoMissingFolder));
}

} // namespace
} // namespace veluna::test
