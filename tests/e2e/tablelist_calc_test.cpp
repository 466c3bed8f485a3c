// An exported table list opened and saved again as CSV by the real
// LibreOffice Calc (headless), as an installer keeping the site's record
// would, then read back: every table, pager and caller code unchanged.
#include "fixtures/memoryfixtures.h"
#include "support/qtprinters.h"
#include "support/testfiles.h"

#include "common/memorymap.h"
#include "core/lists/callercode.h"
#include "core/lists/sitelistexport.h"
#include "core/lists/tablelist.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace veluna::test {
namespace {

using namespace memmap;
using Image = MemoryImages::Image;

constexpr int kCalcTimeoutMs = 120'000;

// The full host's 228 callers, the first ones given codes that a
// spreadsheet would take for numbers if they were written together:
// exponents (1E0203, 0E1000), leading zeros, a time or a date.
Image hostWithAwkwardCodes()
{
    const QByteArray memory = readMemoryFixture(kFullHost);
    Image host{};
    std::copy(memory.begin(), memory.end(), host.begin());
    const std::uint32_t codes[] = {0x1E0203, 0x0E1000, 0x012345, 0x000001, 0x123045, 0x311299, 0x3E0500, 0x00E100};
    int index = 0;
    for (const std::uint32_t code : codes) {
        std::uint8_t *record = host.data() + host::tableRecord(index++);
        record[0] = std::uint8_t(code >> 16);
        record[1] = std::uint8_t(code >> 8);
        record[2] = std::uint8_t(code);
    }
    return host;
}

// What Calc made of `file` when it opened it with `importOptions` and
// saved it as CSV as its Save As does (UTF-8, comma, quoted text, cells
// as shown).
QByteArray savedByCalc(const QString &soffice, const QTemporaryDir &dir, const QString &file, const QString &importOptions)
{
    const QString out = dir.filePath(QStringLiteral("saved"));
    QDir().mkpath(out);
    QProcess calc;
    calc.setProcessChannelMode(QProcess::MergedChannels);
    calc.start(soffice, {
        QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(dir.filePath(QStringLiteral("profile"))).toString(),
        QStringLiteral("--headless"), QStringLiteral("--norestore"),
        QStringLiteral("--infilter=CSV:") + importOptions,
        QStringLiteral("--convert-to"), QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1"),
        QStringLiteral("--outdir"), out, file,
    });
    if (!calc.waitForFinished(kCalcTimeoutMs)) {
        calc.kill();
        calc.waitForFinished();
        ADD_FAILURE() << "LibreOffice did not finish within " << kCalcTimeoutMs / 1000 << " s";
        return {};
    }
    const QString saved = QDir(out).filePath(QFileInfo(file).fileName());
    EXPECT_TRUE(QFile::exists(saved)) << calc.readAll().toStdString();
    return fileContents(saved);
}

TEST(TableListInCalc, AnExportedListComesBackFromCalcUnchanged)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed; scripts/setup.sh installs it";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const Image host = hostWithAwkwardCodes();
    const QString file = dir.filePath(QStringLiteral("tables.csv"));
    putFile(file, sitelist::exportTableCallers(host).bytes);

    const int count = host::tableRecordsInUse(host[host::kTableCount]);
    ASSERT_EQ(count, host::kTableCapacity);
    // The Text Import dialog as it opens, and with special numbers (dates,
    // times) detected too.
    for (const char *importOptions : {"44,34,76,1", "44,34,76,1,,0,false,true"}) {
        const QByteArray saved = savedByCalc(soffice, dir, file, QString::fromLatin1(importOptions));
        const sitelist::TableList list = sitelist::tableListOfBytes(saved);
        ASSERT_TRUE(list.good()) << importOptions << ": " << list.fileProblem.toStdString() << "\n" << saved.left(400).toStdString();
        ASSERT_EQ(int(list.callers.size()), count) << importOptions;
        for (int index = 0; index < count; ++index) {
            const std::uint8_t *record = host.data() + host::tableRecord(index);
            const sitelist::ListedTable &caller = list.callers[std::size_t(index)];
            QByteArray payload(1, 0);
            payload += QByteArray(reinterpret_cast<const char *>(record + tablerec::kTableHigh), 2 + tablerec::kPagerSlots);
            EXPECT_EQ(caller.payload, payload) << importOptions << ", record " << index;
            ASSERT_TRUE(caller.callerCode.has_value()) << importOptions << ", record " << index << ": "
                                                       << caller.fields.table.toStdString();
            EXPECT_EQ(sitelist::callerCodeText(*caller.callerCode),
                      sitelist::callerCodeText({record[0], record[1], record[2]}))
                << importOptions << ", record " << index;
        }
    }
}

// A list kept before the codes were written apart: Calc may have turned
// a code into a number, which the import ignores; the tables and pagers
// still come back.
TEST(TableListInCalc, AnOlderListWithCodesTogetherStillGivesItsTablesAndPagers)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed; scripts/setup.sh installs it";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("old.csv"));
    putFile(file, "\xEF\xBB\xBF餐桌号,Pellora特征码,对应传呼号1,对应传呼号2,对应传呼号3\r\n"
                  "12,1E0203,3,无,5\r\n13,012345,199,1,无\r\n14,0AFF00,无,无,无\r\n");
    const sitelist::TableList list = sitelist::tableListOfBytes(savedByCalc(soffice, dir, file, QStringLiteral("44,34,76,1")));
    ASSERT_TRUE(list.good()) << list.fileProblem.toStdString();
    ASSERT_EQ(list.callers.size(), 3u);
    EXPECT_EQ(list.callers[0].payload, QByteArray::fromHex("00 00 0C 03 FF 05"));
    EXPECT_EQ(list.callers[1].payload, QByteArray::fromHex("00 00 0D C7 01 FF"));
    EXPECT_EQ(list.callers[2].payload, QByteArray::fromHex("00 00 0E FF FF FF"));
    EXPECT_EQ(list.callers[2].callerCode, (sitelist::CallerCode{0x0A, 0xFF, 0x00})) << "a code with letters stays text";
}

} // namespace
} // namespace veluna::test
