// A site's pager list read from CSV files as spreadsheet programs write
// them, checked by the pager write group's own rules.
#include "support/qtprinters.h"
#include "support/testfiles.h"

#include "core/lists/pagerlist.h"
#include "core/lists/sitelistfile.h"
#include "core/lists/sitelisttexts.h"

#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace veluna::test {
namespace {

using sitelist::PagerList;

QByteArray utf8(const char *text)
{
    return QByteArray(text);
}
QByteArray utf8Bom(const char *text)
{
    // U+FEFF takes three bytes in UTF-8, and they must stand before the first heading, as a file
    // saved with a mark has them.
    return "\xEF\xBB\xBF" + QByteArray(text);
}
// Gives the literal, which is UTF-8 in this source, as GB18030 bytes by way of QString.
QByteArray gb18030(const char *text)
{
    // GB18030 is asked for by name because QStringConverter's enumeration has no value for it, so
    // the Qt in use has to know the name.
    QStringEncoder encoder("GB18030");
    return encoder.encode(QString::fromUtf8(text));
}
QByteArray gb18030Bom(const char *text)
{
    // The same U+FEFF as in utf8Bom(), which takes four bytes in GB18030. The mark goes on after
    // the encoding, as raw bytes, so it is not encoded a second time.
    return QByteArray("\x84\x31\x95\x33") + gb18030(text);
}

// A pager as the file should give it: row, number, model, polarity, rate, tone.
struct Expected {
    // Counted from 1 over every row of the file, the header and blank rows too: a pager under a
    // header on the first row is at 2.
    int line;
    int number;
    const char *address;
    // Places in the window's lists, from 0. Model: 数字标准 0, 数字新型 1, 中文字符 2, 英文 3. Polarity: 反 0, 正
    // 1. Rate: 512 is 0, 1200 is 1, 2400 is 2. Tone: 音调1 is 0, up to 音调4 at 3.
    int model, polarity, rate, tone;
};

// Reduces a read list to what the tables below can write down, in the list's own order, so that
// two vectors compare in one EXPECT_EQ.
std::vector<Expected> listed(const PagerList &list)
{
    std::vector<Expected> pagers;
    for (const auto &pager : list.pagers)
        pagers.push_back({pager.line, pager.number, nullptr, pager.fields.model, pager.fields.polarity,
                          pager.fields.rate, pager.fields.tone});
    return pagers;
}

// Leaves out the address, which listed() sets to null; the test of the payloads looks at addresses
// instead. It has to stay in the namespace of Expected, since the comparison of vectors finds it
// through the argument's type.
bool operator==(const Expected &a, const Expected &b)
{
    return std::tie(a.line, a.number, a.model, a.polarity, a.rate, a.tone)
           == std::tie(b.line, b.number, b.model, b.polarity, b.rate, b.tone);
}
void PrintTo(const Expected &e, std::ostream *out)
{
    *out << "{line " << e.line << ", pager " << e.number << ", " << e.model << e.polarity << e.rate << e.tone << "}";
}

// The example of the pager write: pager 3, 1234567, 数字新型, 正, 512, 音调2.
const QByteArray kExamplePayload = QByteArray::fromHex("00 03 00 04 01 01 02 03 04 05 06 07 01");

// --- files that read -----------------------------------------------------------

struct GoodFile {
    // Printed when a check fails, as the only sign of which entry of the table it was.
    const char *what;
    QByteArray bytes;
    std::vector<Expected> pagers;
};

// The same two pagers as kChineseLf, but with a line end after the last row too, so both texts
// must read as kTwo.
const char kChineseCrLf[] = "传呼号,地址码,机型,极性,速率,音调\r\n3,1234567,数字新型,正,512,音调2\r\n"
                            "40,0000042,英文,反,2400,音调4\r\n";
const char kChineseLf[] = "传呼号,地址码,机型,极性,速率,音调\n3,1234567,数字新型,正,512,音调2\n40,0000042,英文,反,2400,音调4";
// Rows 2 and 3, as the header is row 1. The second pager is 英文, 反, 2400 and 音调4, so its places are
// 3, 0, 2 and 3.
const std::vector<Expected> kTwo = {{2, 3, nullptr, 1, 1, 0, 1}, {3, 40, nullptr, 3, 0, 2, 3}};

// Each entry varies the form of the file and must still give exactly the pagers listed. Where an
// optional column or cell is left out the expected places are 0, 0, 1, 0: 数字标准, 反, 1200 and 音调1.
// The row numbers show that blank rows are passed over but counted: after a blank first row, the
// header and three more empty rows, pager 3 is at row 6.
TEST(PagerListFiles, ReadInEveryEncodingSeparatorQuotingAndLayout)
{
    const GoodFile files[] = {
        {"UTF-8, CR LF", utf8(kChineseCrLf), kTwo},
        {"UTF-8 with a byte-order mark, LF, no last line end", utf8Bom(kChineseLf), kTwo},
        {"GB18030", gb18030(kChineseCrLf), kTwo},
        {"GB18030 with a byte-order mark", gb18030Bom(kChineseLf), kTwo},
        {"tabs", gb18030("传呼号\t地址码\t机型\t极性\t速率\t音调\r\n3\t1234567\t数字新型\t正\t512\t音调2\r\n"
                         "40\t42\t英文\t反\t2400\t音调4\r\n"),
         kTwo},
        {"every field quoted, a CR LF inside a quoted heading's neighbour",
         utf8("\"传呼号\",\"地址码\",\"机型\",\"极性\",\"速率\",\"音调\"\r\n"
              "\"3\",\"1234567\",\"数字新型\",\"正\",\"512\",\"音调2\"\r\n"
              "\"40\",\"42\",\"英文\",\"反\",\"2400\",\"音调4\"\r\n"),
         kTwo},
        {"blank rows and rows of empty fields, counted as rows",
         utf8("\r\n传呼号,地址码,机型,极性,速率,音调\r\n\r\n,,,,,\r\n   \r\n3,1234567,数字新型,正,512,音调2\r\n\n"
              "40,42,英文,反,2400,音调4\r\n\r\n,,,,,\r\n"),
         {{6, 3, nullptr, 1, 1, 0, 1}, {8, 40, nullptr, 3, 0, 2, 3}}},
        {"English words in another order, any case",
         utf8("Tone,ADDRESS,rate,Number,polarity,model\n音调2,1234567,512,3,正,数字新型\n音调4,42,2400,40,反,英文\n"), kTwo},
        {"Chinese headings in another order", utf8("机型,传呼号,音调,速率,极性,地址码\n数字新型,3,音调2,512,正,1234567\n"),
         {{2, 3, nullptr, 1, 1, 0, 1}}},
        {"no header", utf8("3,1234567,数字新型,正,512,音调2\r\n40,42,英文,反,2400,音调4\r\n"),
         {{1, 3, nullptr, 1, 1, 0, 1}, {2, 40, nullptr, 3, 0, 2, 3}}},
        {"no header, only number and address: the window's defaults", utf8("7,7654321\r\n8,1,中文字符\r\n"),
         {{1, 7, nullptr, 0, 0, 1, 0}, {2, 8, nullptr, 2, 0, 1, 0}}},
        {"header without the optional columns but the tone", utf8("传呼号,地址码,音调\n5,5555555,音调3\n"),
         {{2, 5, nullptr, 0, 0, 1, 2}}},
        {"empty optional cells take the defaults", utf8("传呼号,地址码,机型,极性,速率,音调\n6,6,,正,,\n"),
         {{2, 6, nullptr, 0, 1, 1, 0}}},
        {"blanks around unquoted fields", utf8("传呼号 , 地址码 , 机型\n 9 , 1234567 , 英文 \n"),
         {{2, 9, nullptr, 3, 0, 1, 0}}},
        {"tabs, full-width spaces and blanks inside quotes, from a hand-edited file",
         utf8("\" 传呼号\t\",\u3000地址码,机型\n\t9\t,\u3000 1234567\u3000,\" 英文 \"\n"), {{2, 9, nullptr, 3, 0, 1, 0}}},
        {"blanks and full-width spaces around tab-separated fields",
         gb18030("传呼号\t 地址码 \t机型\n 9 \t\u30001234567\t\"\u3000英文\"\n"), {{2, 9, nullptr, 3, 0, 1, 0}}},
        {"a whole number however written: 12.0 is pager 12, 1200.0 the rate 1200", utf8("12.0,1234567.00,,,1200.0\n"),
         {{1, 12, nullptr, 0, 0, 1, 0}}},
        {"empty cells past the last column, as a spreadsheet pads rows to its widest",
         utf8("传呼号,地址码,机型,,,,,\n3,1234567,数字新型,,,,,\n4,1,,,,,,,,\n"),
         {{2, 3, nullptr, 1, 0, 1, 0}, {3, 4, nullptr, 0, 0, 1, 0}}},
        {"no header, empty cells past the sixth column",
         utf8("3,1234567,数字新型,正,512,音调2,,,\n40,42,英文,反,2400,音调4,,\n"), {{1, 3, nullptr, 1, 1, 0, 1}, {2, 40, nullptr, 3, 0, 2, 3}}},
        {"lone CR line ends, as old Mac spreadsheets write", utf8("传呼号,地址码\r3,1234567\r\r5,1\r"),
         {{2, 3, nullptr, 0, 0, 1, 0}, {4, 5, nullptr, 0, 0, 1, 0}}},
        {"CR LF and LF mixed", utf8("3,1234567\r\n4,1\n\r\n6,1\n"),
         {{1, 3, nullptr, 0, 0, 1, 0}, {2, 4, nullptr, 0, 0, 1, 0}, {4, 6, nullptr, 0, 0, 1, 0}}},
    };
    for (const GoodFile &file : files) {
        // Read from memory, so only the decoding and the rules are under test here; files on disk
        // have their own test below.
        const PagerList list = sitelist::pagerListOfBytes(file.bytes);
        // Both kinds of reason are printed, the one for the file and those for its rows, because
        // either can make good() false.
        EXPECT_TRUE(list.good()) << file.what << ": " << list.fileProblem.toStdString()
                                 << sitelist::texts::badRowLines(list).join(QLatin1Char('\n')).toStdString();
        // Compared as whole vectors, so a pager too many, one missing or a changed order fails as
        // well.
        EXPECT_EQ(listed(list), file.pagers) << file.what;
    }
}

// The table above compares places in lists; this one compares the very bytes made from a row, for
// one pager with a full address and one whose address starts with zeros.
TEST(PagerListFiles, APagerRowSendsWhatTheWriteGroupSends)
{
    const PagerList list = sitelist::pagerListOfBytes(gb18030(kChineseCrLf));
    // An ASSERT, as the lines below index both pagers.
    ASSERT_EQ(list.pagers.size(), 2u);
    EXPECT_EQ(list.pagers[0].payload, kExamplePayload);
    // The address stays text, so its leading zeros survive.
    EXPECT_EQ(list.pagers[1].fields.address, QStringLiteral("0000042"));
    // 0x28 is pager 40. The address 0000042 goes out as seven bytes, one for each digit, ending in
    // 04 02, and the last byte is the tone's place, 3 for 音调4.
    EXPECT_EQ(list.pagers[1].payload, QByteArray::fromHex("00 28 01 01 00 00 00 00 00 00 04 02 03"));
}

// --- rows that stop the whole file ---------------------------------------------------

struct BadFile {
    const char *what;
    QByteArray bytes;
    // The complete lines in the order they must come, not samples. A row with several faults gives
    // its first only, as with 99,abc, while a header can give two, as with 地址 for 地址码.
    QStringList badRows;
};

// One faulty row is enough to refuse the file. Repeats are judged on the value and not on the
// spelling, so 3.0 in row 4 clashes with 3 in row 2, and each row of such a pair names the other.
TEST(PagerListFiles, BadRowsAreListedWithTheFieldsOwnWordsAndNothingIsTaken)
{
    const char *header = "传呼号,地址码,机型,极性,速率,音调\n";
    // The header takes row 1, so the first row passed in is named as row 2 in the messages.
    const auto withHeader = [&](const char *rows) { return utf8(header) + utf8(rows); };
    const BadFile files[] = {
        {"pager numbers outside 1 to 40, or no number",
         withHeader("0,1,数字标准,反,512,音调1\n41,1,数字标准,反,512,音调1\nabc,1,数字标准,反,512,音调1\n,1,,,,\n"
                    "1,1,数字标准,反,512,音调1\n"),
         {"第 2 行：传呼号必须为1-40的数字！", "第 3 行：传呼号必须为1-40的数字！", "第 4 行：传呼号必须为1-40的数字！",
          "第 5 行：传呼号必须为1-40的数字！"}},
        {"addresses that are not seven digits",
         withHeader("1,12345678,数字标准,反,512,音调1\n2,12a4567,数字标准,反,512,音调1\n3,00001234,,,,\n4,1e3,,,,\n"
                    "5,,,,,\n6,-1,,,,\n"),
         {"第 2 行：地址码应为7位数字！", "第 3 行：地址码应为7位数字！", "第 4 行：地址码应为7位数字！",
          "第 5 行：地址码应为7位数字！", "第 6 行：地址码应为7位数字！", "第 7 行：地址码应为7位数字！"}},
        {"list texts no list offers",
         withHeader("1,1,数字,反,512,音调1\n2,1,数字标准,负,512,音调1\n3,1,数字标准,反,9600,音调1\n4,1,数字标准,反,512,音调5\n"
                    "5,1,\"数字,新型\",反,512,音调1\n"),
         {"第 2 行：机型应为数字标准、数字新型、中文字符或英文！", "第 3 行：极性应为反或正！",
          "第 4 行：速率应为512、1200或2400！", "第 5 行：音调应为音调1、音调2、音调3或音调4！",
          "第 6 行：机型应为数字标准、数字新型、中文字符或英文！"}},
        {"a tab-separated row with a quoted comma", utf8("3\t1\t\"数字,新型\"\n"),
         {"第 1 行：机型应为数字标准、数字新型、中文字符或英文！"}},
        {"the number is checked first, as the window does", withHeader("99,abc,数字,负,1,2\n"),
         {"第 2 行：传呼号必须为1-40的数字！"}},
        {"a quoted number with doubled quotes is no number", utf8("\"\"\"3\"\"\",1234567\n"),
         {"第 1 行：传呼号必须为1-40的数字！"}},
        {"too few and too many columns without a header", utf8("3\n4,1,数字标准,反,512,音调1,多余\n5,1\n"),
         {"第 1 行：此行有 1 列，应为 2 到 6 列（传呼号、地址码、机型、极性、速率、音调）！",
          "第 2 行：此行有 7 列，应为 2 到 6 列（传呼号、地址码、机型、极性、速率、音调）！"}},
        {"rows wider than the header (a shorter one has empty cells)",
         utf8("传呼号,地址码,机型\n1,1\n2,1,英文,反\n3,1,英文\n4,1,英文,,x,,\n5\n"),
         {"第 3 行：此行有 4 列，标题行有 3 列！", "第 5 行：此行有 5 列，标题行有 3 列！", "第 6 行：地址码应为7位数字！"}},
        {"numbers with a fraction, or an exponent, refused in the field's own words",
         withHeader("2.5,1,,,,\n7.9999,1,,,,\n1e1,1,,,,\n3,1234567.5,,,,\n4,1,,,1200.5,\n5,1234567.0,,,1200.0,\n"),
         {"第 2 行：传呼号必须为1-40的数字！", "第 3 行：传呼号必须为1-40的数字！", "第 4 行：传呼号必须为1-40的数字！",
          "第 5 行：地址码应为7位数字！", "第 6 行：速率应为512、1200或2400！"}},
        {"an empty heading between named ones", utf8("传呼号,,地址码,,\n1,,1,,\n"),
         {"第 1 行：标题“”不是传呼号、地址码、机型、极性、速率、音调之一！"}},
        {"two rows for one pager: both",
         withHeader("3,1111111,,,,\n4,2222222,,,,\n3.0,3333333,,,,\n12.00,1,,,,\n12,2,,,,\n"),
         {"第 2 行：传呼号3与第 4 行重复！", "第 4 行：传呼号3与第 2 行重复！", "第 5 行：传呼号12与第 6 行重复！",
          "第 6 行：传呼号12与第 5 行重复！"}},
        {"three rows for one pager", utf8("1,1\n1,2\n1,3\n"),
         {"第 1 行：传呼号1与第 2、3 行重复！", "第 2 行：传呼号1与第 1、3 行重复！", "第 3 行：传呼号1与第 1、2 行重复！"}},
        {"four rows for one pager: three others named, then their count", utf8("1,1\n1,2\n1,3\n1,4\n2,1\n1,5\n"),
         {"第 1 行：传呼号1与第 2、3、4 等 4 行重复！", "第 2 行：传呼号1与第 1、3、4 等 4 行重复！",
          "第 3 行：传呼号1与第 1、2、4 等 4 行重复！", "第 4 行：传呼号1与第 1、2、3 等 4 行重复！",
          "第 6 行：传呼号1与第 1、2、3 等 4 行重复！"}},
        {"a heading no column has", utf8("传呼号,地址,机型\n1,1,英文\n"),
         {"第 1 行：标题“地址”不是传呼号、地址码、机型、极性、速率、音调之一！", "第 1 行：标题行缺少“地址码”列！"}},
        {"a column named twice", utf8("number,address,传呼号\n1,1,1\n"), {"第 1 行：“传呼号”列出现了两次！"}},
        {"a header without the pager number", utf8("地址码,机型\n1,英文\n"), {"第 1 行：标题行缺少“传呼号”列！"}},
        {"a quote never closed", utf8("1,1\n2,\"1\n3,1\n"), {"第 2 行：引号没有结束！"}},
        {"a quote inside an unquoted field", utf8("1,1\r\n2,1\"2\r\n3,1\r\n"), {"第 2 行：引号用法不对！"}},
        {"text after a closing quote", utf8("1,1\n\n3,\"1\"2\n"), {"第 3 行：引号用法不对！"}},
    };
    for (const BadFile &file : files) {
        const PagerList list = sitelist::pagerListOfBytes(file.bytes);
        EXPECT_FALSE(list.good()) << file.what;
        // Sound rows are held back too: the first entry ends with a valid pager 1 in row 6, and
        // the list still has to be empty.
        EXPECT_TRUE(list.pagers.empty()) << file.what;
        // fileProblem is kept for files that cannot be taken at all; faults in rows, a broken
        // quote among them, are told as bad rows only.
        EXPECT_TRUE(list.fileProblem.isEmpty()) << file.what;
        QStringList expected;
        for (const QString &row : file.badRows)
            expected.append(row);
        // Compares the full wording and the order, so a changed message has to be changed here as
        // well.
        EXPECT_EQ(sitelist::texts::badRowLines(list), expected) << file.what;
    }
}

// If each row named all the others, 5000 equal rows would spell out nearly 25 million row numbers.
// Naming three and giving a count keeps every message short however many rows clash.
TEST(PagerListFiles, ARowRepeatedThroughAWholeFileIsListedRowByRowInFewWords)
{
    constexpr int kRows = 5000;
    QByteArray bytes;
    for (int row = 0; row < kRows; ++row)
        bytes += "7,7654321\n";
    // Collects what the callback is given, which is every bad row, while the list itself keeps
    // only kKeptBadRows of them.
    std::vector<sitelist::BadRow> every;
    const PagerList list = sitelist::pagerListOfBytes(bytes, [&every](const sitelist::BadRow &row) { every.push_back(row); });
    // An ASSERT, since front() and back() on an empty vector are undefined.
    ASSERT_EQ(every.size(), std::size_t(kRows)) << "every bad row is told, in line order";
    // A row does not count itself: 5000 rows leave 4999 others, and the first row names its others
    // from row 2 on.
    EXPECT_EQ(every.front().described(), QStringLiteral("第 1 行：传呼号7与第 2、3、4 等 4999 行重复！"));
    // The three named are the lowest other rows, not the nearest ones.
    EXPECT_EQ(every.back().described(), QStringLiteral("第 5000 行：传呼号7与第 1、2、3 等 4999 行重复！"));
    // The list names the first thousand and counts them all.
    EXPECT_EQ(list.badRowCount, kRows);
    ASSERT_EQ(list.badRows.size(), std::size_t(sitelist::kKeptBadRows));
    // The last row kept equals the one at the same place among all of them, which shows that the
    // list keeps the start of the file and drops the rest.
    EXPECT_EQ(list.badRows.back().described(), every[sitelist::kKeptBadRows - 1].described());
}

// --- files that cannot be taken at all ---------------------------------------------

TEST(PagerListFiles, FilesThatAreNotTextListsGiveTheReason)
{
    // Removes the folder and all the files below when the test ends, so it has to live as long as
    // the paths are in use.
    QTemporaryDir dir;
    const auto path = [&](const char *name) { return dir.filePath(QString::fromLatin1(name)); };
    // One byte over the limit, and the message must give this exact size.
    putFile(path("huge.csv"), QByteArray(sitelist::kLargestFile + 1, '\n'));
    // The row "1,1" and its line end take 4 bytes, so the filler brings the file to exactly
    // kLargestFile. The filler is blank rows, which leaves one good pager.
    putFile(path("limit.csv"), QByteArray("1,1\n") + QByteArray(sitelist::kLargestFile - 4, '\n'));
    putFile(path("latin1.csv"), QByteArray("1,1\n2,\xFF\xFE\n"));
    // Zero bytes are valid in UTF-8, so a check for malformed sequences alone would let this file
    // through.
    putFile(path("utf16.csv"), QByteArray::fromHex("31002c0031000a00"));
    putFile(path("empty.csv"), QByteArray());
    putFile(path("header.csv"), QByteArray("传呼号,地址码\r\n\r\n"));
    // Nobody writes to this FIFO. An ordinary blocking open for reading would wait for a writer,
    // so the reader has to turn it away without one or the test hangs.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("list.fifo")).constData(), 0644), 0);
    putFile(path("locked.csv"), QByteArray("1,1\n"));
    ::chmod(QFile::encodeName(path("locked.csv")).constData(), 0);
    // Permission bits do not stop root, so under root the locked file reads well and its entry
    // below expects a good list.
    const bool rootReadsAnything = ::geteuid() == 0;

    // A reason is only a part of the expected text. The Chinese ones are the program's own words,
    // the English ones are the system's.
    const struct {
        const char *what;
        QString path;
        const char *reason; // empty: the file is good
    } rows[] = {
        {"a missing file", path("missing.csv"), "No such file"},
        {"a folder", dir.path(), "directory"},
        {"a FIFO", path("list.fifo"), "不是普通文件"},
        {"a device", QStringLiteral("/dev/zero"), "不是普通文件"},
        {"over 1 MB", path("huge.csv"), "文件大小为 1048577 字节，超过 1 MB（1048576 字节）"},
        {"1 MB exactly", path("limit.csv"), ""},
        {"bytes neither UTF-8 nor GB18030", path("latin1.csv"), "文件的编码既不是 UTF-8 也不是 GB18030"},
        {"UTF-16 without its byte-order mark", path("utf16.csv"), "文件的编码既不是 UTF-8 也不是 GB18030"},
        {"an empty file", path("empty.csv"), "文件中没有传呼机"},
        {"a header alone", path("header.csv"), "文件中没有传呼机"},
        {"an unreadable file", path("locked.csv"), rootReadsAnything ? "" : "Permission denied"},
    };
    for (const auto &row : rows) {
        // Goes through the path this time, since the kind of file, its size and its permissions
        // are what most entries are about. /dev/zero never comes to an end, so it too must be
        // refused by its kind and not by reading it.
        const PagerList list = sitelist::readPagerList(row.path);
        // Holds for good and refused files alike: none of these faults belongs to a row.
        EXPECT_TRUE(list.badRows.empty()) << row.what;
        if (*row.reason == '\0') {
            EXPECT_TRUE(list.good()) << row.what << ": " << list.fileProblem.toStdString();
            continue;
        }
        EXPECT_TRUE(list.pagers.empty()) << row.what;
        EXPECT_TRUE(list.fileProblem.contains(QString::fromUtf8(row.reason))) << row.what << ": " << list.fileProblem.toStdString();
    }
}

// The user decides on this text before anything is written, so it must give the number of pagers,
// which ones they are, and what happens to the others.
TEST(PagerListTexts, TheConfirmationNamesTheCountAndThatOthersStay)
{
    const PagerList list = sitelist::pagerListOfBytes(utf8("3,1\n40,2\n7,3\n"));
    const QString text = sitelist::texts::confirmation(list);
    EXPECT_TRUE(text.contains(QStringLiteral("将把文件中的 3 个传呼机写入主机"))) << text.toStdString();
    // The pagers come in the file's order, so 40 stands before 7.
    EXPECT_TRUE(text.contains(QStringLiteral("3、40、7"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("文件中没有的传呼机保持不变"))) << text.toStdString();
}

} // namespace
} // namespace veluna::test
