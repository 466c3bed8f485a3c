// A host image's lists exported as workbooks: read back they are the CSV
// export's rows, cell kinds and all; LibreOffice opening and saving one
// changes no address or caller code; a workbook is written whole or not
// at all.
#include "fixtures/memoryfixtures.h"
#include "support/qtprinters.h"
#include "support/testfiles.h"

#include "core/lists/pagerlist.h"
#include "core/lists/sitelistexport.h"
#include "core/lists/xlsxrows.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zip.h>

namespace veluna::test {
namespace {

using Image = MemoryImages::Image;

// Image is a fixed-size array, so the copy must not be longer than it: nothing here checks the
// length. A shorter fixture leaves the rest of the image zero, because the image is
// value-initialised first.
Image imageOf(const QByteArray &memory)
{
    Image image{};
    std::copy(memory.begin(), memory.end(), image.begin());
    return image;
}

// Keeps just the fields of each row, in file order, so that rows parsed from a CSV and from a
// workbook compare with a plain ==, and a mismatch shows as lists of strings.
std::vector<QStringList> fieldsOf(const sitelist::CsvRows &rows)
{
    std::vector<QStringList> fields;
    for (const sitelist::CsvRow &row : rows.rows)
        fields.push_back(row.fields);
    return fields;
}

std::vector<QStringList> csvFields(const sitelist::Exported &exported)
{
    // The first three bytes are cut unconditionally, the length of a UTF-8 byte order mark. Left
    // in, the mark would stick to the first header field and the comparison with the workbook's
    // rows would fail there.
    return fieldsOf(sitelist::csvRows(QString::fromUtf8(exported.bytes.mid(3))));
}

// The expectations are not fatal: after a reported problem the rows read so far are still
// returned, and the caller's comparison goes on. The sheet must also come back under its Chinese
// name, so a workbook saved by another program is held to that too.
std::vector<QStringList> workbookFields(const QString &path, const sitelist::SheetNames &sheet)
{
    const sitelist::WorkbookRows read = sitelist::workbookRows(fileContents(path), sheet);
    EXPECT_FALSE(read.problem) << path.toStdString();
    EXPECT_EQ(read.sheet, QString::fromUtf8(sheet.chinese));
    return fieldsOf(read.rows);
}

// The XML of one part of a ZIP file.
QByteArray partOf(const QString &path, const char *part)
{
    // An archive that can't be opened and a part that isn't in it both give empty bytes, which
    // kindOf below turns into "none" rather than a cell kind.
    int error = 0;
    zip_t *zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!zip)
        return {};
    QByteArray bytes;
    if (zip_file_t *file = zip_fopen(zip, part, 0)) {
        char buffer[65536];
        // zip_fread gives the byte count, 0 at the end and a negative value on an error, so the
        // count has to stay signed for the loop to stop on both.
        for (zip_int64_t got; (got = zip_fread(file, buffer, sizeof buffer)) > 0;)
            bytes.append(buffer, got);
        zip_fclose(file);
    }
    // The archive was only read, so it is discarded rather than closed with a write. The entry's
    // handle is closed before this, as it belongs to the archive.
    zip_discard(zip);
    return bytes;
}

// The image is both the name of the fixture and the stem of the .xlsx file written from it. Two
// cases with the same image would overwrite each other's workbook in the shared temporary folder,
// so each needs its own.
struct ListCase {
    QString image;
    sitelist::Exported (*write)(const Image &);
    sitelist::SheetNames sheet;
};

std::vector<ListCase> listCases()
{
    return {{kFullHost, sitelist::exportPagers, sitelist::kPagerSheet},
            {pagerImage(2), sitelist::exportPagers, sitelist::kPagerSheet},
            {tableImage(228), sitelist::exportTableCallers, sitelist::kTableSheet},
            {tableImage(1), sitelist::exportTableCallers, sitelist::kTableSheet}};
}

TEST(WorkbookExport, AnExportedWorkbookReadsBackAsTheCsvExportsRows)
{
    QTemporaryDir dir;
    for (const ListCase &list : listCases()) {
        SCOPED_TRACE(list.image.toStdString());
        const sitelist::Exported exported = list.write(imageOf(readMemoryFixture(list.image)));
        const QString path = dir.filePath(list.image + QStringLiteral(".xlsx"));
        ASSERT_EQ(sitelist::writeExported(path, exported), std::nullopt);
        // Both sides are text by now. A number cell therefore has to read back spelled as the CSV
        // has it: a 1 stored as a number must return as "1", not "1.0".
        EXPECT_EQ(workbookFields(path, list.sheet), csvFields(exported));
    }
    // And the pagers import to what the CSV file imports to.
    const sitelist::Exported pagers = sitelist::exportPagers(imageOf(readMemoryFixture(kFullHost)));
    const QString path = dir.filePath(QStringLiteral("pagers.xlsx"));
    ASSERT_EQ(sitelist::writeExported(path, pagers), std::nullopt);
    const sitelist::PagerList fromWorkbook = sitelist::readPagerList(path);
    const sitelist::PagerList fromCsv = sitelist::pagerListOfBytes(pagers.bytes);
    ASSERT_TRUE(fromWorkbook.good()) << fromWorkbook.fileProblem.toStdString();
    // Fatal, because the loop below indexes both lists by the size of the CSV one.
    ASSERT_EQ(fromWorkbook.pagers.size(), fromCsv.pagers.size());
    for (std::size_t i = 0; i < fromCsv.pagers.size(); ++i)
        EXPECT_EQ(fromWorkbook.pagers[i].payload, fromCsv.pagers[i].payload);
}

// Numbers are number cells, addresses and caller codes text cells (of a
// text-formatted column, so rows typed later keep their zeros too).
TEST(WorkbookExport, NumbersAreNumbersAndCodesText)
{
    QTemporaryDir dir;
    const QString pagers = dir.filePath(QStringLiteral("pagers.xlsx"));
    const QString tables = dir.filePath(QStringLiteral("tables.xlsx"));
    ASSERT_EQ(sitelist::writeExported(pagers, sitelist::exportPagers(imageOf(readMemoryFixture(kFullHost)))), std::nullopt);
    ASSERT_EQ(sitelist::writeExported(tables, sitelist::exportTableCallers(imageOf(readMemoryFixture(tableImage(1))))),
              std::nullopt);
    // Tells a cell's kind from its attributes: t="s" marks an index into the shared strings. For
    // example <c r="B2" s="1" t="s"> captures s="1" t="s" and is text; the same element without
    // t="s" counts as a number. The closing quote after the cell's name keeps A2 from matching
    // A20. A cell that isn't in the sheet gives "none", which fails either expectation.
    auto kindOf = [](const QByteArray &sheet, const char *cell) {
        const QRegularExpression element(QStringLiteral("<c r=\"%1\"([^>]*)>").arg(QLatin1String(cell)));
        const auto match = element.match(QString::fromUtf8(sheet));
        if (!match.hasMatch())
            return QStringLiteral("none");
        return match.captured(1).contains(QStringLiteral("t=\"s\"")) ? QStringLiteral("text") : QStringLiteral("number");
    };
    const QByteArray pagerSheet = partOf(pagers, "xl/worksheets/sheet1.xml");
    EXPECT_EQ(kindOf(pagerSheet, "A1"), QStringLiteral("text"));   // 传呼号
    EXPECT_EQ(kindOf(pagerSheet, "A2"), QStringLiteral("number")); // 1
    EXPECT_EQ(kindOf(pagerSheet, "B2"), QStringLiteral("text"));   // the address
    EXPECT_EQ(kindOf(pagerSheet, "E2"), QStringLiteral("text"));   // the rate, a list text
    // Column 2 is B, the addresses. The style sits on the column itself, as cells not yet in the
    // sheet take their format from there. The match is on literal XML, so a change of width, style
    // index or attribute order fails here as well.
    EXPECT_TRUE(pagerSheet.contains("<col min=\"2\" max=\"2\" width=\"9.7109375\" style=\"1\"")) << pagerSheet.left(800).toStdString();
    const QByteArray tableSheet = partOf(tables, "xl/worksheets/sheet1.xml");
    // 65535, 0AFF00, 无, 71, 142
    EXPECT_EQ(kindOf(tableSheet, "A2"), QStringLiteral("number"));
    EXPECT_EQ(kindOf(tableSheet, "B2"), QStringLiteral("text"));
    EXPECT_EQ(kindOf(tableSheet, "C2"), QStringLiteral("text"));
    // D2 is a number while C2 in the same row is text: the kind is decided cell by cell. 0AFF00 in
    // B2 shows why codes are text, since an all-digit code with leading zeros would lose them as a
    // number.
    EXPECT_EQ(kindOf(tableSheet, "D2"), QStringLiteral("number"));
    EXPECT_TRUE(partOf(tables, "xl/workbook.xml").contains("<sheet name=\"餐桌\""));
}

TEST(WorkbookExport, AWorkbookIsWrittenWholeOrNotAtAll)
{
    QTemporaryDir dir;
    const sitelist::Exported pagers = sitelist::exportPagers(imageOf(readMemoryFixture(kFullHost)));
    const QString intoMissingFolder = dir.filePath(QStringLiteral("no/such/pagers.xlsx"));
    // A value returned by writeExported is the problem it met; std::nullopt means the file was
    // written.
    EXPECT_TRUE(sitelist::writeExported(intoMissingFolder, pagers).has_value());
    EXPECT_FALSE(QFile::exists(intoMissingFolder));
    // A folder where the file should go is left as it is.
    const QString folder = dir.filePath(QStringLiteral("taken.xlsx"));
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(sitelist::writeExported(folder, pagers).has_value());
    EXPECT_TRUE(QFileInfo(folder).isDir());
    // The format the caller names, whatever the file's name.
    const QString named = dir.filePath(QStringLiteral("pagers.txt"));
    ASSERT_EQ(sitelist::writeExported(named, pagers, sitelist::ListFormat::Workbook), std::nullopt);
    EXPECT_TRUE(fileContents(named).startsWith("PK\x03\x04"));
    // Looks at the folder after all three writes. Hidden files are listed too, so a temporary file
    // left behind by a failed write would show up beside pagers.txt. The folder taken.xlsx is not
    // listed, as only files are asked for.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({QStringLiteral("pagers.txt")}));
}

// LibreOffice Calc opens the export and saves it again (headless, in a
// profile of its own): every address and caller code reads as before.
TEST(WorkbookExport, SavedAgainByLibreOfficeEveryAddressAndCallerCodeIsUnchanged)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("saved"));
    QStringList exports;
    // The expected rows are taken from the CSV bytes before LibreOffice runs, so they don't depend
    // on either workbook.
    std::vector<std::pair<ListCase, std::vector<QStringList>>> expected;
    for (const ListCase &list : listCases()) {
        const sitelist::Exported exported = list.write(imageOf(readMemoryFixture(list.image)));
        const QString path = dir.filePath(list.image + QStringLiteral(".xlsx"));
        ASSERT_EQ(sitelist::writeExported(path, exported), std::nullopt);
        exports.append(path);
        expected.push_back({list, csvFields(exported)});
    }
    QProcess office;
    office.setProcessChannelMode(QProcess::MergedChannels);
    // One run converts all the exports. The output folder is separate because the saved files keep
    // their names and would otherwise land on their own sources. The profile is given as a file
    // URL; with a shared profile, an office already running could take over the request.
    office.start(QStringLiteral("soffice"),
                 QStringList{QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(dir.filePath(QStringLiteral("profile"))).toString(),
                             QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--convert-to"),
                             QStringLiteral("xlsx:Calc MS Excel 2007 XML"), QStringLiteral("--outdir"), out}
                     + exports);
    // A missing soffice fails the test instead of skipping it.
    ASSERT_TRUE(office.waitForStarted(10000)) << "soffice (libreoffice-calc-nogui) is not installed: scripts/setup.sh";
    ASSERT_TRUE(office.waitForFinished(180000)) << office.readAll().toStdString();
    ASSERT_EQ(office.exitCode(), 0) << office.readAll().toStdString();
    for (const auto &[list, fields] : expected) {
        SCOPED_TRACE(list.image.toStdString());
        const QString saved = QDir(out).filePath(list.image + QStringLiteral(".xlsx"));
        ASSERT_TRUE(QFile::exists(saved)) << office.readAll().toStdString();
        // The bytes must differ from the export, which shows that Calc really wrote the file anew;
        // a mere copy would make the next comparison prove nothing.
        EXPECT_NE(fileContents(saved), fileContents(dir.filePath(list.image + QStringLiteral(".xlsx"))));
        EXPECT_EQ(workbookFields(saved, list.sheet), fields);
    }
}

} // namespace
} // namespace veluna::test
