// The typed display in the English interface: its headings keep the columns
// of the Chinese ones, a fixed-pitch font taking a Chinese character as two
// cells; every line still fits the box; the values are the host's list
// names in the interface's language, each on its heading's column.
#include "fixtures/memoryfixtures.h"

#include "core/images/memoryimages.h"
#include "core/images/typeddisplay.h"
#include "core/series/tablewalk.h"
#include "core/series/walktexts.h"
#include "core/texts/language.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <algorithm>

namespace veluna::test {
namespace {

// The cells a text takes: two for a wide (East Asian) character.
int cellsOf(QStringView text)
{
    int cells = 0;
    for (const QChar c : text)
        cells += c.unicode() >= 0x2E80 ? 2 : 1;
    return cells;
}

// The cell each column's name starts on: a Chinese heading's names are
// apart by blanks; an English name may hold single blanks ("Pager 1").
std::vector<int> columnStarts(const QString &heading, bool english)
{
    std::vector<int> starts;
    const QRegularExpression name(english ? QStringLiteral("\\S+( \\S+)*") : QStringLiteral("\\S+"));
    for (auto match = name.globalMatch(heading); match.hasNext();)
        starts.push_back(cellsOf(QStringView(heading).left(match.next().capturedStart())));
    return starts;
}

MemoryImages fullHost()
{
    const QByteArray host = readMemoryFixture(kFullHost);
    MemoryImages images;
    std::copy(host.begin(), host.end(), images.mainram.begin());
    images.mainread = images.anyread = true;
    return images;
}

class EnglishDisplay : public ::testing::Test {
protected:
    void SetUp() override { installLanguage(Language::English); }
    void TearDown() override { installLanguage(Language::Chinese); }
};

TEST_F(EnglishDisplay, HeadingsStartEachWordOnTheCellOfTheChineseWord)
{
    for (const char *heading : {display::kPagerHeading, display::kTableHeading}) {
        const QString english = translated(heading);
        SCOPED_TRACE(english.toStdString());
        EXPECT_NE(english, QString::fromUtf8(heading)) << "the catalogue has the heading";
        EXPECT_EQ(columnStarts(english, true), columnStarts(QString::fromUtf8(heading), false));
        EXPECT_LE(cellsOf(english), cellsOf(QString::fromUtf8(heading)));
    }
}

TEST_F(EnglishDisplay, EveryLineFitsTheBoxAndTheValuesAreTheHostsListWords)
{
    const MemoryImages images = fullHost();
    QStringList lines;
    for (int item = 0; item < int(display::itemNames().size()); ++item)
        lines += display::typedDisplay(item, images).text.split(QStringLiteral("\r\n"));
    for (const QString &line : lines)
        EXPECT_LE(cellsOf(line), display::kWidestLineCells) << line.toStdString();
    const QString pagers = display::typedDisplay(int(display::Item::Pagers), images).text;
    EXPECT_TRUE(pagers.contains(QStringLiteral("Tone 1")) && pagers.contains(QStringLiteral("Digital new")))
        << "models and tones by their English names: " << pagers.toStdString();
    EXPECT_FALSE(pagers.contains(QRegularExpression(QStringLiteral("[\\x{2E80}-\\x{9FFF}]")))) << pagers.toStdString();
    const QString pagerHeading = translated(display::kPagerHeading);
    const QString firstPager = pagers.split(QStringLiteral("\r\n")).at(2);
    for (const char *column : {"Polarity", "Model"})
        EXPECT_EQ(firstPager[pagerHeading.indexOf(QLatin1String(column)) - 1], u' ')
            << "a value starts on its column: " << firstPager.toStdString();
    const QString tx = display::typedDisplay(int(display::Item::TxFrequency), images).text;
    EXPECT_TRUE(tx.startsWith(QStringLiteral("Transmitter frequency: "))) << tx.toStdString();
    EXPECT_EQ(display::shownItemNames().front(), "Pagers");
    EXPECT_EQ(display::itemNames().front(), "传呼号") << "what a command line names an item by";
}

// A walk's summary in English: one row of each state, each count line a
// capitalised word and its count, as the restore's summary writes them.
TEST(EnglishWalkSummary, ItsWordsAreWrittenAlike)
{
    installLanguage(Language::English);
    WalkReport report{.end = WalkEnd::Stopped};
    for (const WalkRowState state : {WalkRowState::Bound, WalkRowState::Skipped, WalkRowState::NoReply,
                                     WalkRowState::Failed, WalkRowState::Waiting})
        report.rows.push_back({.state = state});
    const QStringList lines = walktexts::summary(report).split(QLatin1Char('\n'));
    installLanguage(Language::Chinese);
    ASSERT_EQ(lines.size(), 6);
    const QRegularExpression countLine(QStringLiteral("^[A-Z][a-z]*( [a-z]+)*: 1$"));
    for (const QString &line : lines.mid(1))
        EXPECT_TRUE(countLine.match(line).hasMatch()) << line.toStdString();
}

} // namespace
} // namespace veluna::test
