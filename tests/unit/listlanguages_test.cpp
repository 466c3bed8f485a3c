// Site lists in either language: a list exported in one interface reads in
// the other to the same bytes on the line, and a pager list's cells take
// every code by its Chinese or its English name.
#include "fixtures/memoryfixtures.h"

#include "common/codetables.h"
#include "core/images/memoryimages.h"
#include "core/lists/pagerlist.h"
#include "core/lists/sitelistexport.h"
#include "core/lists/tablelist.h"
#include "core/texts/codenames.h"
#include "core/texts/language.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <algorithm>

namespace veluna::test {
namespace {

using namespace sitelist;

MemoryImages::Image fullHost()
{
    const QByteArray bytes = readMemoryFixture(kFullHost);
    MemoryImages::Image host{};
    std::copy(bytes.begin(), bytes.end(), host.begin());
    return host;
}

struct Exports {
    QByteArray pagers, tables;
};

Exports exportedIn(Language language)
{
    installLanguage(language);
    const MemoryImages::Image host = fullHost();
    return {exportPagers(host).bytes, exportTableCallers(host).bytes};
}

struct Payloads {
    std::vector<QByteArray> pagers, tables;
};

Payloads readIn(Language language, const Exports &exported)
{
    installLanguage(language);
    Payloads read;
    const PagerList pagers = pagerListOfBytes(exported.pagers);
    EXPECT_TRUE(pagers.good()) << pagers.fileProblem.toStdString();
    for (const ListedPager &pager : pagers.pagers)
        read.pagers.push_back(pager.payload);
    const TableList tables = tableListOfBytes(exported.tables);
    EXPECT_TRUE(tables.good()) << tables.fileProblem.toStdString();
    for (const ListedTable &caller : tables.callers)
        read.tables.push_back(caller.payload);
    return read;
}

class ListLanguages : public ::testing::Test {
protected:
    void TearDown() override { installLanguage(Language::Chinese); }
};

TEST_F(ListLanguages, AnExportReadsInTheOtherInterfaceToTheSameBytes)
{
    const Exports chinese = exportedIn(Language::Chinese);
    const Exports english = exportedIn(Language::English);
    const QRegularExpression wide(QStringLiteral("[\\x{2E80}-\\x{9FFF}]"));
    EXPECT_FALSE(QString::fromUtf8(english.pagers).contains(wide)) << english.pagers.toStdString();
    EXPECT_FALSE(QString::fromUtf8(english.tables).contains(wide)) << english.tables.toStdString();
    EXPECT_TRUE(english.tables.contains("Table,Pellora code,Pager 1,Pager 2,Pager 3\r\n")) << english.tables.toStdString();
    EXPECT_TRUE(english.tables.contains(",none,")) << "the full host has an empty slot";
    EXPECT_TRUE(chinese.tables.contains(",无,"));

    const Payloads home = readIn(Language::Chinese, chinese);
    ASSERT_EQ(home.pagers.size(), 40u);
    ASSERT_FALSE(home.tables.empty());
    for (const auto &[language, exported] : {std::pair{Language::Chinese, english}, std::pair{Language::English, chinese},
                                             std::pair{Language::English, english}}) {
        SCOPED_TRACE(language == Language::English ? "read in English" : "read in Chinese");
        const Payloads read = readIn(language, exported);
        EXPECT_EQ(read.pagers, home.pagers);
        EXPECT_EQ(read.tables, home.tables);
    }
}

// Every model and rate, polarity and tone, one row each by Chinese names
// and by English ones (case and blanks as typed), under English headings.
TEST_F(ListLanguages, EveryCodeInACellByEitherNameSendsTheSameBytes)
{
    QString chinese = QStringLiteral("传呼号,地址码,机型,极性,速率,音调\r\n");
    QString english = QStringLiteral("PAGER, address ,Model,polarity,Rate,TONE\r\n");
    int number = 0;
    const auto add = [&](const codes::CodeName &model, const codes::CodeName &polarity, const codes::CodeName &rate,
                         const codes::CodeName &tone) {
        ++number;
        const QString row = QStringLiteral("%1,%2,").arg(number).arg(1234560 + number);
        chinese += row + QStringList{chineseName(model), chineseName(polarity), chineseName(rate), chineseName(tone)}.join(',')
                   + QStringLiteral("\r\n");
        english += row
                   + QStringList{englishName(model).toUpper(), englishName(polarity).toLower(), englishName(rate),
                                 englishName(tone).remove(' ')}
                         .join(',')
                   + QStringLiteral("\r\n");
    };
    for (const codes::PagerLetter &letter : codes::kPagerLetters)
        add(codes::kPagerModels[letter.model], codes::kPolarities[number % 2], codes::kPagerRates[letter.rate],
            codes::kTones[number % 4]);
    for (const auto &polarity : codes::kPolarities)
        for (const auto &tone : codes::kTones)
            add(codes::kPagerModels[0], polarity, codes::kPagerRates[0], tone);

    const PagerList byChinese = pagerListOfBytes(chinese.toUtf8());
    const PagerList byEnglish = pagerListOfBytes(english.toUtf8());
    ASSERT_TRUE(byChinese.good() && byEnglish.good()) << english.toStdString();
    ASSERT_EQ(byEnglish.pagers.size(), std::size_t(number));
    for (std::size_t i = 0; i < byChinese.pagers.size(); ++i)
        EXPECT_EQ(byEnglish.pagers[i].payload, byChinese.pagers[i].payload) << "row " << i + 2;
}

} // namespace
} // namespace veluna::test
