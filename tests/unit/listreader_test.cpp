// The one list reader, through both kinds it reads: what every list shares
// (headings in either language, encodings, separators, short rows, bad rows
// counted and named), each case read as a pager list and as a table list.
// Each kind's own rules have their own tables (sitelist_test, tablelist_test).
#include "support/qtprinters.h"
#include "support/workbookzip.h"

#include "core/lists/listreader.h"
#include "core/lists/pagerlist.h"
#include "core/lists/sitelisttexts.h"
#include "core/lists/tablelist.h"

#include <QStringEncoder>
#include <gtest/gtest.h>

namespace veluna::test {
namespace {

// A list as read, whichever kind: each row's line and key, the bad rows.
struct Read {
    QString problem;
    std::vector<std::pair<int, int>> rows; // line, pager or table
    QStringList bad;
    int badCount = 0;
};

template <typename Row> Read readOf(const sitelist::ListFaults &list, const std::vector<Row> &rows, int Row::*key)
{
    Read read{list.fileProblem, {}, {}, list.badRowCount};
    for (const sitelist::BadRow &row : list.badRows)
        read.bad.append(row.described());
    for (const Row &row : rows)
        read.rows.emplace_back(row.line, row.*key);
    return read;
}

Read pagers(const QByteArray &bytes)
{
    const sitelist::PagerList list = sitelist::pagerListOfBytes(bytes);
    return readOf(list, list.pagers, &sitelist::ListedPager::number);
}

Read tables(const QByteArray &bytes)
{
    const sitelist::TableList list = sitelist::tableListOfBytes(bytes);
    return readOf(list, list.callers, &sitelist::ListedTable::table);
}

// A kind's example: its header in both languages and two rows, the second
// shorter than the header.
struct Kind {
    const char *name;
    Read (*read)(const QByteArray &);
    QString chinese, english;
    QString rows;
    std::vector<std::pair<int, int>> keys; // under a header
};
const Kind kKinds[] = {
    {"pager list", pagers, QStringLiteral("传呼号,地址码,机型"), QStringLiteral("number,ADDRESS,Model"),
     QStringLiteral("3,1234567,英文\r\n40,42\r\n"), {{2, 3}, {3, 40}}},
    {"table list", tables, QStringLiteral("餐桌号,传呼号1,传呼号2"), QStringLiteral("Table,pager1,PAGER 2"),
     QStringLiteral("12,3,4\r\n13,7\r\n"), {{2, 12}, {3, 13}}},
};

QByteArray encoded(const char *encoding, const QString &text, const QByteArray &mark = {})
{
    QStringEncoder encoder(encoding);
    return mark + QByteArray(encoder.encode(text));
}

TEST(ListReader, EveryKindReadsInEveryEncodingSeparatorAndHeadingLanguage)
{
    const struct {
        const char *what;
        bool english = false;
        QChar separator = QLatin1Char(',');
        QByteArray (*bytes)(const QString &text);
        bool header = true;
    } cases[] = {
        {"UTF-8", false, QLatin1Char(','), [](const QString &t) { return t.toUtf8(); }},
        {"UTF-8 with a byte-order mark", false, QLatin1Char(','), [](const QString &t) { return "\xEF\xBB\xBF" + t.toUtf8(); }},
        {"GB18030", false, QLatin1Char(','), [](const QString &t) { return encoded("GB18030", t); }},
        {"UTF-16 little-endian with its byte-order mark, as a spreadsheet's Unicode text", false, QLatin1Char('\t'),
         [](const QString &t) { return encoded("UTF-16LE", t, "\xFF\xFE"); }},
        {"UTF-16 big-endian with its byte-order mark", false, QLatin1Char(','),
         [](const QString &t) { return encoded("UTF-16BE", t, "\xFE\xFF"); }},
        {"semicolons, as a spreadsheet writes where the decimal separator is a comma", false, QLatin1Char(';'),
         [](const QString &t) { return t.toUtf8(); }},
        {"tabs", false, QLatin1Char('\t'), [](const QString &t) { return t.toUtf8(); }},
        {"English headings in any case", true, QLatin1Char(','), [](const QString &t) { return t.toUtf8(); }},
        {"English headings, semicolons, GB18030", true, QLatin1Char(';'), [](const QString &t) { return encoded("GB18030", t); }},
        {"no header", false, QLatin1Char(';'), [](const QString &t) { return t.toUtf8(); }, false},
    };
    for (const Kind &kind : kKinds) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(kind.name) + ", " + c.what);
            QString text = (c.header ? (c.english ? kind.english : kind.chinese) + QStringLiteral("\r\n") : QString()) + kind.rows;
            text.replace(QLatin1Char(','), c.separator);
            const Read read = kind.read(c.bytes(text));
            EXPECT_EQ(read.problem, QString());
            EXPECT_EQ(read.bad, QStringList());
            std::vector<std::pair<int, int>> keys = kind.keys;
            if (!c.header)
                for (auto &[line, key] : keys)
                    --line;
            EXPECT_EQ(read.rows, keys);
        }
    }
}

TEST(ListReader, BadRowsAreNamedByLineInEveryKind)
{
    const struct {
        const char *what;
        QString rows; // after the kind's header and its rows
        QStringList bad;
        bool headerFault = false; // then the header's fault alone
    } cases[] = {
        {"a row wider than the header", QStringLiteral("1,1,1,1\n"), {QStringLiteral("第 4 行：此行有 4 列，标题行有 3 列！")}},
        {"a quote never closed", QStringLiteral("1,\"1\n2,1\n"), {QStringLiteral("第 4 行：引号没有结束！")}},
        {"a quote out of place", QStringLiteral("1,1\"2\n"), {QStringLiteral("第 4 行：引号用法不对！")}},
        {"semicolons under a comma header: one cell a row, not the number", QStringLiteral("1;1;1;1\n"),
         {QStringLiteral("第 4 行：%1")}},
    };
    for (const Kind &kind : kKinds) {
        const QString refusedFirst = kind.read == pagers ? QStringLiteral("传呼号必须为1-40的数字！") : QStringLiteral("餐桌号只能为数字！");
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(kind.name) + ", " + c.what);
            const Read read = kind.read((kind.chinese + QLatin1Char('\n') + kind.rows + c.rows).toUtf8());
            QStringList bad = c.bad;
            for (QString &line : bad)
                if (line.contains(QLatin1String("%1")))
                    line = line.arg(refusedFirst);
            EXPECT_EQ(read.bad, bad);
            EXPECT_EQ(read.badCount, bad.size());
            EXPECT_TRUE(read.rows.empty()) << "a list with a bad row gives no rows";
        }
    }
}

TEST(ListReader, AFaultyHeaderStopsTheRowsInEveryKind)
{
    for (const Kind &kind : kKinds) {
        SCOPED_TRACE(kind.name);
        const QString heading = kind.chinese.section(QLatin1Char(','), 0, 0);
        const Read twice = kind.read((kind.chinese + QLatin1Char(',') + heading + QStringLiteral("\n1,1,1,1\n0,x\n")).toUtf8());
        EXPECT_EQ(twice.bad, QStringList({QStringLiteral("第 1 行：“%1”列出现了两次！").arg(heading)}))
            << "no row under a faulty header is checked";
        const Read unknown = kind.read((kind.chinese + QStringLiteral(",备注\n1,1,1,1\n")).toUtf8());
        ASSERT_EQ(unknown.bad.size(), 1);
        EXPECT_TRUE(unknown.bad.front().startsWith(QStringLiteral("第 1 行：标题“备注”不是%1、").arg(heading))) << unknown.bad.front().toStdString();
    }
}

TEST(ListReader, EveryBadRowIsCountedAndToldTheFirstThousandKept)
{
    constexpr int kRows = 1500;
    for (const Kind &kind : kKinds) {
        SCOPED_TRACE(kind.name);
        QByteArray bytes = (kind.chinese + QLatin1Char('\n')).toUtf8();
        for (int row = 0; row < kRows; ++row)
            bytes += "1,1,1,1\n";
        std::vector<sitelist::BadRow> told;
        const auto sink = [&told](const sitelist::BadRow &row) { told.push_back(row); };
        const sitelist::ListFaults faults = kind.read == pagers
                                                ? sitelist::ListFaults(sitelist::pagerListOfBytes(bytes, sink))
                                                : sitelist::ListFaults(sitelist::tableListOfBytes(bytes, sink));
        EXPECT_EQ(faults.badRowCount, kRows);
        ASSERT_EQ(faults.badRows.size(), std::size_t(sitelist::kKeptBadRows));
        ASSERT_EQ(told.size(), std::size_t(kRows));
        EXPECT_EQ(told.back().line, kRows + 1);
        EXPECT_EQ(faults.badRows.back().line, sitelist::kKeptBadRows + 1);
    }
}

// A kind of one of several sheets reads its sheet by name, and no other.
TEST(ListReader, AKindOfSeveralSheetsReadsItsSheetByName)
{
    static const std::array<sitelist::ListColumn, 2> kNames = {{{"名称", {"name"}}, {"值", {"value"}}}};
    static const sitelist::ListColumns kColumns{.columns = kNames, .required = 2, .withoutHeader = 2};
    sitelist::ListKindOf<QString> kind;
    kind.columns = &kColumns;
    kind.sheet = {"设置", "settings", true};
    kind.noRows = [] { return QStringLiteral("none"); };
    kind.check = [](const QStringList &cells, int line) {
        return sitelist::CheckedRow<QString>{.row = cells.join(QLatin1Char('=')), .key = line};
    };
    const QByteArray sheetData = "<row r=\"1\"><c t=\"inlineStr\"><is><t>name</t></is></c><c t=\"inlineStr\"><is><t>value</t></is></c></row>"
                                 "<row r=\"2\"><c t=\"inlineStr\"><is><t>速率</t></is></c><c><v>1200</v></c></row>";
    const auto workbookWithSheet = [&](const char *name) {
        return zipOf(replaced(workbookParts(sheetData), QStringLiteral("xl/workbook.xml"),
                              "<workbook xmlns=\"" + QByteArray(kWorkbookNs) + "\" xmlns:r=\"" + QByteArray(kRelationshipNs) +
                                  "\"><sheets><sheet name=\"" + name + "\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"));
    };
    for (const char *name : {"设置", "Settings"}) {
        SCOPED_TRACE(name);
        const sitelist::ReadList<QString> read = sitelist::listOfBytes(workbookWithSheet(name), kind);
        EXPECT_TRUE(read.good()) << read.fileProblem.toStdString();
        EXPECT_EQ(read.sheet, QString::fromUtf8(name));
        EXPECT_EQ(read.rows, std::vector<QString>{QStringLiteral("速率=1200")});
    }
    const sitelist::ReadList<QString> other = sitelist::listOfBytes(workbookWithSheet("Sheet1"), kind);
    EXPECT_EQ(other.fileProblem, QStringLiteral("工作簿中没有“设置”工作表"));
    EXPECT_TRUE(other.rows.empty());
}

} // namespace
} // namespace veluna::test
