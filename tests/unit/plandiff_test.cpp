// A plan beside a host image: an exported plan read back is the host it
// came from; an edited one names what changed, writes exactly those
// entries in the restore's commands and walks only the rows the host does
// not hold as planned; pruning deletes what the plan does not hold.
#include "fixtures/memoryfixtures.h"
#include "support/planworkbook.h"
#include "support/qtprinters.h"

#include "core/plan/plandiff.h"
#include "core/plan/planexport.h"
#include "core/plan/planread.h"
#include "core/plan/plantexts.h"

#include "common/memorymap.h"

#include <gtest/gtest.h>

namespace veluna::test {
namespace {

using namespace memmap;
using Image = MemoryImages::Image;

Image imageOf(const QByteArray &bytes)
{
    Image image;
    image.fill(kErased);
    std::copy(bytes.begin(), bytes.end(), image.begin());
    return image;
}

plan::SitePlan planOf(const PlanSheets &sheets)
{
    const plan::ReadPlan read = plan::planOfBytes(planWorkbook(sheets));
    EXPECT_TRUE(read.good()) << plan::problemLines(read).join('\n').toStdString();
    return read.plan;
}

// The command of each write, in order.
std::vector<int> commandsOf(const RestorePlan &writes)
{
    std::vector<int> commands;
    for (const RestoreStep &step : writes.steps)
        commands.push_back(step.rules->command);
    return commands;
}

class ExportedPlan : public ::testing::TestWithParam<const char *> {};

// Every pager, binding and setting of the image survives the sheets'
// words: applying the plan to its own host writes and walks nothing.
TEST_P(ExportedPlan, ReadBackIsTheHostItCameFrom)
{
    const QByteArray host = readMemoryFixture(QString::fromUtf8(GetParam()));
    const plan::PlanExport exported = plan::exportPlan(imageOf(host), QStringLiteral("x"));
    const plan::SitePlan read = planOf(exported.sheets);
    for (const bool prune : {false, true}) {
        const plan::PlanDiff diff = plan::planDiff(read, host, prune);
        EXPECT_TRUE(diff.same()) << plantexts::differenceLines(diff.comparison).join('\n').toStdString();
        EXPECT_TRUE(plan::planWrites(diff, true).steps.empty());
        EXPECT_TRUE(diff.toWalk.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ExportedPlan,
                         ::testing::Values("erased-host", "pagers-1", "pagers-2", "tables-1", "tables-228", "full-host",
                                           "voice-00", "voice-03", "voice-07", "voice-10"),
                         [](const auto &info) {
                             QString name = QString::fromUtf8(info.param);
                             return name.remove('-').toStdString();
                         });

// The full host's plan, as exported, to be edited.
struct EditedHost : ::testing::Test {
    QByteArray host = readMemoryFixture(kFullHost);
    PlanSheets sheets = plan::exportPlan(imageOf(host), QStringLiteral("x")).sheets;
    sitelist::ExportedSheet &pagers = sheetOf(sheets, "传呼机");
    sitelist::ExportedSheet &tables = sheetOf(sheets, "餐桌");
    sitelist::ExportedSheet &settings = sheetOf(sheets, "设置");
};

TEST_F(EditedHost, TwoPagerEditsANewTableAndOneSettingAreExactlyWhatIsWrittenAndWalked)
{
    pagers.rows[2][1] = QStringLiteral("1000003"); // pager 3's address
    pagers.rows[4][5] = pagers.rows[4][5] == "音调1" ? QStringLiteral("音调2") : QStringLiteral("音调1"); // pager 5's tone
    tables.rows.pop_back();                                        // room for one more
    tables.rows.push_back({"300", "", "3", "无", "无"});           // a new table, to be bound
    settings.rows[0][1] = QStringLiteral("433.925MHz");
    QByteArray fewer = host;
    fewer[host::kTableCount] = char(host::kTableCapacity - 1); // the host without the row left out
    const plan::PlanDiff diff = plan::planDiff(planOf(sheets), fewer, false);

    const QStringList lines = plantexts::differenceLines(diff.comparison);
    ASSERT_EQ(lines.size(), 4) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines[0].startsWith("传呼号 3：地址码")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith("传呼号 5：音调")) << lines[1].toStdString();
    EXPECT_EQ(lines[2], "餐桌号 300（待绑定）：新增（对应传呼号1 3，对应传呼号2 无，对应传呼号3 无）");
    EXPECT_TRUE(lines[3].startsWith("发射机频率：")) << lines[3].toStdString();
    EXPECT_TRUE(lines[3].endsWith("→ 433.925MHz")) << lines[3].toStdString();

    const RestorePlan writes = plan::planWrites(diff, true);
    EXPECT_EQ(commandsOf(writes), (std::vector<int>{1, 1, 11}));
    ASSERT_EQ(writes.steps.size(), 3u);
    EXPECT_EQ(writes.steps[0].item, "3");
    EXPECT_EQ(writes.steps[1].item, "5");
    ASSERT_EQ(diff.toWalk.size(), 1u);
    EXPECT_EQ(diff.toWalk[0].table, 300);
    EXPECT_TRUE(diff.tablesToClear.empty());
}

// A binding whose pagers changed: its table is deleted and every row of
// it walked again (a binding is only ever added), and nothing else.
TEST_F(EditedHost, ABindingWithOtherPagersClearsItsTableAndWalksItsRows)
{
    const int table = tables.rows[0][0].toInt();
    int rowsOfTable = 0;
    for (const QStringList &row : tables.rows)
        rowsOfTable += row[0].toInt() == table;
    tables.rows[0][4] = tables.rows[0][4] == "7" ? QStringLiteral("8") : QStringLiteral("7");
    const plan::PlanDiff diff = plan::planDiff(planOf(sheets), host, false);
    ASSERT_EQ(diff.comparison.count(), 1) << plantexts::differenceLines(diff.comparison).join('\n').toStdString();
    EXPECT_EQ(diff.comparison.items[0].differences[0].change, compare::Change::Changed);
    EXPECT_EQ(diff.tablesToClear, std::vector<int>{table});
    EXPECT_EQ(int(diff.toWalk.size()), rowsOfTable);
    EXPECT_EQ(commandsOf(plan::planWrites(diff, true)), std::vector<int>{7}) << "the table's bindings deleted first";
    EXPECT_TRUE(plan::planWrites(diff, false).steps.empty()) << "left as it is when the rows are not walked";
}

// What the host holds and the plan does not: named, left alone, deleted
// only when pruning.
TEST_F(EditedHost, TheHostsOwnEntriesAreDeletedOnlyWhenPruning)
{
    pagers.rows.erase(pagers.rows.begin() + 1); // pager 2
    const int table = tables.rows.back()[0].toInt();
    std::erase_if(tables.rows, [table](const QStringList &row) { return row[0].toInt() == table; });
    const plan::SitePlan site = planOf(sheets);

    const plan::PlanDiff kept = plan::planDiff(site, host, false);
    EXPECT_FALSE(kept.same());
    EXPECT_TRUE(plan::actedOn(kept).same());
    EXPECT_TRUE(plan::planWrites(kept, true).steps.empty());
    EXPECT_TRUE(kept.toWalk.empty());

    const plan::PlanDiff pruned = plan::planDiff(site, host, true);
    EXPECT_EQ(pruned.prunedPagers, std::vector<int>{2});
    EXPECT_EQ(pruned.prunedTables, std::vector<int>{table});
    EXPECT_EQ(commandsOf(plan::planWrites(pruned, true)), (std::vector<int>{4, 7}));
}

// A row without a code is held by any binding of its table and pagers;
// the same row given a code the host does not hold is walked.
TEST(PlanBindings, ARowWithoutACodeIsHeldByABindingOfItsTableAndPagers)
{
    PlanSheets sheets = smallPlan();
    const plan::SitePlan first = planOf(sheets);
    QByteArray host(kHostSize, char(kErased));
    host[host::tableRecord(0) + 0] = char(0x0F); // a caller 0F 0E 0D on table 14, pager 3
    host[host::tableRecord(0) + 1] = char(0x0E);
    host[host::tableRecord(0) + 2] = char(0x0D);
    host[host::tableRecord(0) + tablerec::kTableHigh] = 0;
    host[host::tableRecord(0) + tablerec::kTableLow] = 14;
    host[host::tableRecord(0) + tablerec::kPagers] = 3;
    host[host::kTableCount] = 1;
    const plan::PlanDiff diff = plan::planDiff(first, host, false);
    ASSERT_EQ(diff.toWalk.size(), 1u);
    EXPECT_EQ(diff.toWalk[0].table, 12) << "table 14 is held; table 12 is not";

    sheetOf(sheets, "餐桌").rows[1][1] = QStringLiteral("01 02 03");
    const plan::PlanDiff coded = plan::planDiff(planOf(sheets), host, false);
    EXPECT_EQ(coded.toWalk.size(), 2u);
    EXPECT_EQ(coded.tablesToClear, std::vector<int>{14});
}

} // namespace
} // namespace veluna::test
