// A site's table list read from CSV files as spreadsheet programs write
// them, every row checked by the table-caller binding's own rules, and the
// caller codes in the two forms a list may hold them.
#include "fixtures/memoryfixtures.h"
#include "support/qtprinters.h"

#include "common/memorymap.h"
#include "core/lists/callercode.h"
#include "core/lists/listkind.h"
#include "core/lists/pagerlist.h"
#include "core/lists/sitelistexport.h"
#include "core/lists/sitelisttexts.h"
#include "core/lists/tablelist.h"

#include <QStringEncoder>
#include <gtest/gtest.h>

namespace veluna::test {
namespace {

using sitelist::CallerCode;
using sitelist::ListKind;
using sitelist::TableColumn;
using sitelist::TableList;

// The conversion to the returned QByteArray happens while the encoder still exists. That matters
// because encode() gives back a lazy object that refers to the encoder.
QByteArray gb18030(const char *text)
{
    QStringEncoder encoder("GB18030");
    return encoder.encode(QString::fromUtf8(text));
}

// A caller as the file should give it: its row, the binding's payload
// (0, table high, table low, pagers; FF an empty slot) and the code.
struct Expected {
    int line;
    QByteArray payload;
    // Stays empty when the file has no code column, and also when the cell holds something that
    // cannot be read as a code.
    std::optional<CallerCode> code = std::nullopt;
    // Compares the code as well, so a caller that comes back with a code nobody expected fails the
    // case.
    bool operator==(const Expected &) const = default;
};
// GoogleTest finds this by argument-dependent lookup and uses it in failure messages, which then
// show the payload as spaced hex like the expected values in the tables.
void PrintTo(const Expected &e, std::ostream *out)
{
    *out << "{line " << e.line << ", " << e.payload.toHex(' ').toStdString() << ", code "
         << (e.code ? sitelist::callerCodeText(*e.code).toStdString() : "none") << "}";
}

// fromHex skips the spaces, so payloads can be written byte by byte.
Expected row(int line, const char *payload, std::optional<CallerCode> code = std::nullopt)
{
    return {line, QByteArray::fromHex(payload), code};
}

// Keeps the order of the list, so comparing the result with a table of Expected also checks that
// callers come in file order.
std::vector<Expected> listed(const TableList &list)
{
    std::vector<Expected> callers;
    for (const auto &caller : list.callers)
        callers.push_back({caller.line, caller.payload, caller.callerCode});
    return callers;
}

// Chosen because it is awkward: written without spaces, 1E0203 is also a number in scientific
// notation, which a spreadsheet may turn into 1.00E+203.
constexpr CallerCode kCode{0x1E, 0x02, 0x03};

// --- files that read -----------------------------------------------------------

TEST(TableListFiles, ReadInEveryColumnFormAndLayout)
{
    // The payloads can be checked by hand: table 65535 is FF FF, table 300 is 01 2C, pager 71 is
    // 47 and pager 142 is 8E. A pager keeps its own slot, so "14,,7" gives FF 07 FF and does not
    // move 7 to the front. A cell with 1.00E+203 loses the code but not the row: the caller is
    // still listed, without a code.
    const struct {
        const char *what;
        QByteArray bytes;
        std::vector<Expected> callers;
    } files[] = {
        {"the headings, CR LF", "餐桌号,传呼号1,传呼号2,传呼号3\r\n12,3,4,5\r\n13,7,,\r\n",
         {row(2, "00 00 0C 03 04 05"), row(3, "00 00 0D 07 FF FF")}},
        {"the export's own headings and its 无, the code in both forms",
         "\xEF\xBB\xBF餐桌号,Pellora特征码,对应传呼号1,对应传呼号2,对应传呼号3\r\n65535,1E 02 03,无,71,142\r\n"
         "5,1E0203,3,无,无\r\n",
         {row(2, "00 FF FF FF 47 8E", kCode), row(3, "00 00 05 03 FF FF", kCode)}},
        {"English words in another order, any case, the code as Calc leaves a bare one",
         "Pager3,TABLE,code,pager1,Pager 2\n5,12,1.00E+203,1,\n,13,0a ff 00,,9\n",
         {row(2, "00 00 0C 01 FF 05"), row(3, "00 00 0D FF 09 FF", CallerCode{0x0A, 0xFF, 0x00})}},
        {"GB18030 with tabs", gb18030("餐桌号\t传呼号1\t传呼号2\t传呼号3\r\n12\t3\t4\t5\r\n"), {row(2, "00 00 0C 03 04 05")}},
        {"quoted fields and a blank row", "\"餐桌号\",\"传呼号1\"\n\n\"300\",\"199\"\n", {row(3, "00 01 2C C7 FF FF")}},
        {"no header: table and up to three pagers", "12,3,4,5\n13\n14,,7\n15,1,,\n",
         {row(1, "00 00 0C 03 04 05"), row(2, "00 00 0D FF FF FF"), row(3, "00 00 0E FF 07 FF"), row(4, "00 00 0F 01 FF FF")}},
        {"a header without some pager columns", "传呼号2,餐桌号\n7,12\n", {row(2, "00 00 0C FF 07 FF")}},
        {"empty cells past the last column", "餐桌号,传呼号1,,,\n12,3,,,\n13,,,,,,\n",
         {row(2, "00 00 0C 03 FF FF"), row(3, "00 00 0D FF FF FF")}},
        {"whole numbers however written", "255.0,1.0\n12,2.00\n", {row(1, "00 00 FF 01 FF FF"), row(2, "00 00 0C 02 FF FF")}},
    };
    for (const auto &file : files) {
        const TableList list = sitelist::tableListOfBytes(file.bytes);
        // On failure the message carries both kinds of complaint, the one about the whole file and
        // the ones about single rows, since either can make a list not good.
        EXPECT_TRUE(list.good()) << file.what << ": " << list.fileProblem.toStdString()
                                 << sitelist::texts::badRowLines(list).join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(listed(list), file.callers) << file.what;
    }
}

TEST(TableListFiles, ARowSendsWhatTheBindGroupSendsForTheSameBoxes)
{
    // Table 256 is the smallest number that needs the high byte, so swapped bytes would show. The
    // empty cell and the 无 must come out alike, as an empty box in the fields and FF in the
    // payload.
    const TableList list = sitelist::tableListOfBytes("餐桌号,传呼号1,传呼号2,传呼号3\n256,,7,无\n");
    ASSERT_EQ(list.callers.size(), 1u);
    const sitelist::ListedTable &caller = list.callers.front();
    EXPECT_EQ(caller.table, 256);
    EXPECT_EQ(caller.fields.table, QStringLiteral("256"));
    EXPECT_EQ(caller.fields.pagers, (std::array<QString, 3>{QString(), QStringLiteral("7"), QString()}));
    // Ties the file's route to the bind group's own request builder. The literal bytes on the next
    // line then pin the value itself, so a change that altered both routes together would still be
    // noticed.
    EXPECT_EQ(caller.payload, tablecaller::bindRequest(caller.fields).payload);
    EXPECT_EQ(caller.payload, QByteArray::fromHex("00 01 00 FF 07 FF"));
    EXPECT_EQ(caller.pagers, (std::array<std::optional<int>, 3>{std::nullopt, 7, std::nullopt})) << "the pagers as it binds them";
}

TEST(TableListFiles, RowsOfOneTableAreAllKeptAndNamed)
{
    const TableList list = sitelist::tableListOfBytes("12,1\n13,2\n12,3\n14,4\n12.0,5\n13,6\n");
    ASSERT_TRUE(list.good());
    EXPECT_EQ(list.callers.size(), 6u);
    ASSERT_EQ(list.repeated.size(), 2u);
    EXPECT_EQ(list.repeated[0].key, 12);
    EXPECT_EQ(list.repeated[0].lines, (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(list.repeated[1].key, 13);
    EXPECT_EQ(list.repeated[1].lines, (std::vector<int>{2, 6}));
    EXPECT_EQ(sitelist::texts::repeatedTableLines(list),
              QStringList({QStringLiteral("餐桌号12有 3 个呼叫器：第 1、3、5 行"), QStringLiteral("餐桌号13有 2 个呼叫器：第 2、6 行")}));
    const QString confirmation = sitelist::texts::tableConfirmation(list);
    EXPECT_TRUE(confirmation.contains(QStringLiteral("绑定 6 个餐桌呼叫器"))) << confirmation.toStdString();
    // The tables appear in file order with their repeats. 12 and 13 are neighbours but are written
    // out, because two numbers in a row are not shortened to a range.
    EXPECT_TRUE(confirmation.contains(QStringLiteral("餐桌号：12、13、12、14、12、13"))) << confirmation.toStdString();
    EXPECT_TRUE(confirmation.contains(QStringLiteral("餐桌号12有 3 个呼叫器"))) << confirmation.toStdString();
}

TEST(TableListFiles, TheConfirmationNamesRunsOfTablesShortly)
{
    QByteArray bytes;
    // Forty rows in sequence make the run 1-40. The three rows added after it bring the count to
    // 43 and start again at 45, so the summary has to break the run and may not sort the numbers.
    for (int table = 1; table <= 40; ++table)
        bytes += QByteArray::number(table) + ",1\n";
    bytes += "45,1\n41,1\n42,1\n";
    const QString confirmation = sitelist::texts::tableConfirmation(sitelist::tableListOfBytes(bytes));
    EXPECT_TRUE(confirmation.contains(QStringLiteral("绑定 43 个餐桌呼叫器"))) << confirmation.toStdString();
    // The line break at the end of the expected text shows that nothing follows 42.
    EXPECT_TRUE(confirmation.contains(QStringLiteral("餐桌号：1-40、45、41、42\n"))) << confirmation.toStdString();
    EXPECT_FALSE(confirmation.contains(QStringLiteral("个呼叫器："))) << "no table has two callers";
}

// Every table-caller image among the fixtures, exported and read back:
// each record's table, pagers and caller code.
TEST(TableListFiles, AnExportedTableListReadsBackRecordByRecord)
{
    using namespace memmap;
    for (const QString &name : {tableImage(1), tableImage(228), kFullHost}) {
        const QByteArray memory = readMemoryFixture(name);
        MemoryImages::Image host{};
        // The image starts zeroed, so a shorter fixture would leave zeros at its end. The fixture
        // must not be longer than the image, because the copy goes by the fixture's length.
        std::copy(memory.begin(), memory.end(), host.begin());
        const TableList list = sitelist::tableListOfBytes(sitelist::exportTableCallers(host).bytes);
        ASSERT_TRUE(list.good()) << name.toStdString() << ": " << list.fileProblem.toStdString();
        const int count = host::tableRecordsInUse(host[host::kTableCount]);
        // Must stop the test on a mismatch, because the loop below indexes the callers with the
        // host's own count.
        ASSERT_EQ(int(list.callers.size()), count) << name.toStdString();
        for (int index = 0; index < count; ++index) {
            const std::uint8_t *record = host.data() + host::tableRecord(index);
            // Rebuilds the bind payload from the stored record: a leading 0, then five consecutive
            // bytes from the table's high byte on, which are the two table bytes and the three
            // pagers.
            QByteArray payload(1, 0);
            payload += QByteArray(reinterpret_cast<const char *>(record + tablerec::kTableHigh), 5);
            const auto &caller = list.callers[std::size_t(index)];
            EXPECT_EQ(caller.payload, payload) << name.toStdString() << " record " << index;
            // The first three bytes of a record are the caller code. The bind payload does not
            // include them, so they need a check of their own.
            EXPECT_EQ(caller.callerCode, (CallerCode{record[0], record[1], record[2]})) << name.toStdString() << " record " << index;
        }
    }
}

// --- files refused whole ---------------------------------------------------------

TEST(TableListFiles, BadRowsAreNamedWithTheBindingsOwnWordsAndNothingIsTaken)
{
    // Two different complaints about a table number: text that is no number gets the second, a
    // number outside the range or with a fraction gets the first.
    const char *table = "餐桌号必须为1-65535的数字！";
    const char *notNumber = "餐桌号只能为数字！";
    const char *pager = "传呼号必须为1-199的数字！";
    const struct {
        const char *what;
        QByteArray bytes;
        std::vector<std::tuple<int, const char *, int>> bad; // line, text, column
    } files[] = {
        {"table numbers outside 1 to 65535, or none",
         "餐桌号,传呼号1\n0,1\n65536,1\n-1,1\nabc,1\n,1\n1e999,1\n0.4,1\n65535.4,1\n",
         {{2, table, int(TableColumn::Table)},
          {3, table, int(TableColumn::Table)},
          {4, table, int(TableColumn::Table)},
          {5, notNumber, int(TableColumn::Table)},
          {6, notNumber, int(TableColumn::Table)},
          {7, notNumber, int(TableColumn::Table)},
          {8, table, int(TableColumn::Table)},
          {9, table, int(TableColumn::Table)}}},
        {"pagers outside 1 to 199, each in its column",
         "12,0\n12,200\n12,1,abc\n12,1,2,0.6\n12,1,2,199.6\n12,-5\n",
         {{1, pager, int(TableColumn::Pager1)},
          {2, pager, int(TableColumn::Pager1)},
          {3, pager, int(TableColumn::Pager2)},
          {4, pager, int(TableColumn::Pager3)},
          {5, pager, int(TableColumn::Pager3)},
          {6, pager, int(TableColumn::Pager1)}}},
        {"the table first, then the pagers in order, as the bind group checks them", "0,0,0\n12,7,0,0\n",
         {{1, table, int(TableColumn::Table)}, {2, pager, int(TableColumn::Pager2)}}},
        {"too many columns without a header", "12,1,2,3,4\n13\n",
         {{1, "此行有 5 列，应为 1 到 4 列（餐桌号、传呼号1、传呼号2、传呼号3）！", sitelist::kNoColumn}}},
        {"rows wider than the header (a shorter one has empty cells)", "餐桌号,传呼号1,传呼号2\n12,1\n13,1,2,3\n14,1,2\n,5\n",
         {{3, "此行有 4 列，标题行有 3 列！", sitelist::kNoColumn}, {5, notNumber, int(TableColumn::Table)}}},
        {"numbers with a fraction, or an exponent, refused in the field's own words, in the bind group's order",
         "12.5,1\n12,7.5\n1e1,1\n12,1,2,1e1\n12,abc,2.5\n0,2.5\n12,1,,199.6\n",
         {{1, table, int(TableColumn::Table)},
          {2, pager, int(TableColumn::Pager1)},
          {3, table, int(TableColumn::Table)},
          {4, pager, int(TableColumn::Pager3)},
          {5, pager, int(TableColumn::Pager1)},
          {6, table, int(TableColumn::Table)},
          {7, pager, int(TableColumn::Pager3)}}},
        {"a heading no column has", "餐桌号,传呼号1,传呼号4\n12,1,2\n",
         {{1, "标题“传呼号4”不是餐桌号、传呼号1、传呼号2、传呼号3、特征码之一！", sitelist::kNoColumn}}},
        {"one column under two of its names", "餐桌号,传呼号1,对应传呼号1\n12,1,2\n",
         {{1, "“传呼号1”列出现了两次！", sitelist::kNoColumn}}},
        {"a header without the table number", "传呼号1,传呼号2\n1,2\n",
         {{1, "标题行缺少“餐桌号”列！", sitelist::kNoColumn}}},
        {"a quote never closed", "12,1\n13,\"1\n14,1\n", {{2, "引号没有结束！", sitelist::kNoColumn}}},
        {"a bad row and a quote out of place", "0,1\n13,1\"2\n", {{1, table, 0}, {2, "引号用法不对！", sitelist::kNoColumn}}},
    };
    for (const auto &file : files) {
        const TableList list = sitelist::tableListOfBytes(file.bytes);
        EXPECT_FALSE(list.good()) << file.what;
        // One bad row is enough to leave the whole list empty, so a caller can never bind the good
        // part of a faulty file.
        EXPECT_TRUE(list.callers.empty()) << file.what;
        // Row faults and file faults are kept apart: when rows are named, the problem of the file
        // as a whole stays empty.
        EXPECT_TRUE(list.fileProblem.isEmpty()) << file.what;
        // Both sides are turned into tuples with QString, because tuples holding const char *
        // would compare addresses and not text.
        std::vector<std::tuple<int, QString, int>> bad, expected;
        for (const auto &row : list.badRows)
            bad.emplace_back(row.line, row.text, row.column);
        for (const auto &[line, text, column] : file.bad)
            expected.emplace_back(line, QString::fromUtf8(text), column);
        EXPECT_EQ(bad, expected) << file.what;
    }
    // Row 1 is valid here, yet the heading counts one bad row and says that nothing was bound.
    const TableList list = sitelist::tableListOfBytes("12,1\n0,1\n");
    EXPECT_EQ(sitelist::texts::badRowsHeading(list), QStringLiteral("文件中有 1 行有误，没有绑定任何餐桌呼叫器："));
    EXPECT_EQ(sitelist::texts::badRowLines(list), QStringList({QStringLiteral("第 2 行：餐桌号必须为1-65535的数字！")}));
}

TEST(TableListFiles, FilesThatHoldNoTableListSayWhy)
{
    QByteArray tooMany;
    // One row more than the host holds. The table numbers just cycle through 1 to 3, so every row
    // is valid by itself and the limit is seen to count callers, not different tables.
    for (int row = 1; row <= sitelist::kMostTableCallers + 1; ++row)
        tooMany += QByteArray::number(row % 3 + 1) + ",1\n";
    const struct {
        const char *what;
        QByteArray bytes;
        QString problem;
    } files[] = {
        {"an empty file", "", QStringLiteral("文件中没有餐桌呼叫器")},
        {"a header alone", "\xEF\xBB\xBF餐桌号,Pellora特征码,对应传呼号1,对应传呼号2,对应传呼号3\r\n", QStringLiteral("文件中没有餐桌呼叫器")},
        {"more callers than the host holds", tooMany, QStringLiteral("文件中有 229 个餐桌呼叫器，主机最多能存 228 个")},
        {"a pager list", "传呼号,地址码,机型\n3,1234567,英文\n",
         QStringLiteral("文件是传呼机列表，不是餐桌呼叫器列表（餐桌呼叫器列表的列为餐桌号、传呼号1、传呼号2、传呼号3）")},
        {"a pager list in English", "Number,Address\n3,1234567\n", sitelist::texts::notATableList()},
        {"neither encoding", "12,1\n\xFF\xFE\n", QStringLiteral("文件的编码既不是 UTF-8 也不是 GB18030")},
    };
    for (const auto &file : files) {
        const TableList list = sitelist::tableListOfBytes(file.bytes);
        // The counterpart of the bad-row cases: here the file as a whole is the problem, so no
        // single row is named.
        EXPECT_EQ(list.fileProblem, file.problem) << file.what;
        EXPECT_TRUE(list.callers.empty()) << file.what;
        EXPECT_TRUE(list.badRows.empty()) << file.what;
    }
    // Cuts off the last row to reach the limit exactly. The search starts at the second-last byte
    // to pass over the final line break, finds the one that ends the row before, and the +1 keeps
    // that line break.
    EXPECT_TRUE(sitelist::tableListOfBytes(tooMany.left(tooMany.lastIndexOf("\n", tooMany.size() - 2) + 1)).good())
        << "228 callers fit";
}

TEST(TableListFiles, ATableListGivenToThePagerImportIsNamed)
{
    // The same mix-up in the other direction: three kinds of table header, plain, as exported and
    // in English, go to the pager reader, which must recognise each and name the table list.
    for (const QByteArray &bytes : {QByteArray("餐桌号,传呼号1,传呼号2,传呼号3\n12,3,4,5\n"),
                                    QByteArray("\xEF\xBB\xBF餐桌号,Pellora特征码,对应传呼号1,对应传呼号2,对应传呼号3\r\n12,1E 02 03,3,无,无\r\n"),
                                    QByteArray("table,pager1\n12,3\n")}) {
        const sitelist::PagerList list = sitelist::pagerListOfBytes(bytes);
        EXPECT_EQ(list.fileProblem, QStringLiteral("文件是餐桌呼叫器列表，不是传呼机列表（传呼机列表的列为传呼号、地址码、机型、极性、速率、音调）"))
            << bytes.toStdString();
        EXPECT_TRUE(list.badRows.empty());
    }
}

// --- which list a file is -------------------------------------------------------

TEST(SiteListKind, TheHeaderTellsThePagerListFromTheTableList)
{
    // The kind comes from the headings alone. "12,3,4,5" gives None although the table reader
    // accepts such a row without a header, and a header without any rows is enough to decide.
    // Blank lines before the header are passed over, and an address column beside a table column
    // makes the file Mixed. The last entry is two bytes long, since a QByteArray built from a
    // literal ends at the first zero byte.
    const struct {
        QByteArray bytes;
        ListKind kind;
    } files[] = {
        {"传呼号,地址码,机型,极性,速率,音调\r\n3,1234567,数字新型,正,512,音调2\r\n", ListKind::Pagers},
        {"tone\taddress\tnumber\n", ListKind::Pagers},
        {"餐桌号,传呼号1,传呼号2,传呼号3\n", ListKind::Tables},
        {"\xEF\xBB\xBF餐桌号,Pellora特征码,对应传呼号1,对应传呼号2,对应传呼号3\r\n", ListKind::Tables},
        {"\n\n\"Pager1\",\"TABLE\"\n", ListKind::Tables},
        {gb18030("餐桌号\t传呼号1\r\n12\t3\r\n"), ListKind::Tables},
        {"餐桌号,传呼号,地址码\n", ListKind::Mixed},
        {"12,3,4,5\n", ListKind::None},
        {"", ListKind::None},
        {"\xFF\xFE\x00", ListKind::None},
    };
    for (const auto &file : files)
        EXPECT_EQ(sitelist::listKindOfBytes(file.bytes), file.kind) << file.bytes.toStdString();
    EXPECT_EQ(sitelist::texts::listFound(ListKind::Pagers), QStringLiteral("文件是传呼机列表"));
    EXPECT_EQ(sitelist::texts::listFound(ListKind::Tables), QStringLiteral("文件是餐桌呼叫器列表"));
    EXPECT_TRUE(sitelist::texts::listFound(ListKind::None).startsWith(QStringLiteral("无法判断文件是传呼机列表还是餐桌呼叫器列表")));
    // For the user both cases mean the same, that the file cannot be told apart, so they share one
    // sentence.
    EXPECT_EQ(sitelist::texts::listFound(ListKind::Mixed), sitelist::texts::listFound(ListKind::None));
}

// --- caller codes --------------------------------------------------------------------

TEST(CallerCodes, WrittenThreeBytesApartAndReadInBothForms)
{
    // Each byte is written as two upper-case digits with its leading zero, a form that the reader
    // below accepts again.
    EXPECT_EQ(sitelist::callerCodeText({0x1E, 0x02, 0x03}), QStringLiteral("1E 02 03"));
    EXPECT_EQ(sitelist::callerCodeText({0x0A, 0xFF, 0x00}), QStringLiteral("0A FF 00"));
    // Either six digits together or three pairs with spaces between them. Case, extra spaces and
    // spaces at the ends do not matter.
    for (const char *text : {"1E 02 03", "1E0203", "1e 02 03", " 1E  02 03 ", "1e0203"})
        EXPECT_EQ(sitelist::callerCodeOfText(QString::fromUtf8(text)), kCode) << text;
    // The scientific forms give no code, so a cell that a spreadsheet has converted is not
    // mistaken for one. Half-joined forms such as "1E 0203" and "1 E02 03" are refused too,
    // although their digits would add up to six.
    for (const char *text : {"", "1E+203", "1.00E+203", "1E 02", "1E 02 03 04", "1E020", "1E02030", "GG 00 00",
                             "+1 02 03", "1E-02-03", "1E 0203", "1 E02 03", "0x1E0203"})
        EXPECT_EQ(sitelist::callerCodeOfText(QString::fromUtf8(text)), std::nullopt) << text;
}

} // namespace
} // namespace veluna::test
