// A site plan's workbook read whole: each sheet by its kind's rules, in
// Chinese or English, a sheet missing or a cell refused refusing the whole
// plan with its sheet, row and column named; the cross-checks warning.
#include "support/planworkbook.h"
#include "support/qtprinters.h"

#include "core/plan/planread.h"
#include "core/plan/plansettings.h"

#include "common/memorymap.h"

#include <functional>
#include <gtest/gtest.h>

namespace veluna::test {
namespace {

using plan::ReadPlan;
using plan::Sheet;

// Packs the sheets into a workbook in memory and reads it back as a file's bytes, so each test
// passes through the unpacking as well as the rules for the sheets.
ReadPlan readOf(const PlanSheets &sheets)
{
    return plan::planOfBytes(planWorkbook(sheets));
}

// Fixes what the unspoiled small plan gives. The other tests start from the same plan and change a
// few cells, so when this one fails, look here first.
TEST(SitePlan, ASmallPlanGivesEverySheet)
{
    const ReadPlan read = readOf(smallPlan());
    // An ASSERT, because a refused plan holds no pagers, tables or settings to index below.
    ASSERT_TRUE(read.good()) << plan::problemLines(read).join('\n').toStdString();
    EXPECT_EQ(read.plan.name, "巴黎餐厅");
    EXPECT_EQ(read.plan.notes, QStringList{"备注：二楼"});
    ASSERT_EQ(read.plan.pagers.size(), 2u);
    EXPECT_EQ(read.plan.pagers[1].number, 5);
    EXPECT_EQ(read.plan.pagers[1].fields.address, "7654321");
    ASSERT_EQ(read.plan.tables.size(), 2u);
    EXPECT_TRUE(read.plan.tables[0].callerCode.has_value());
    EXPECT_FALSE(read.plan.tables[1].callerCode.has_value()) << "a row without a code is a binding still to be made";
    EXPECT_EQ(read.plan.tables[1].table, 14);
    ASSERT_EQ(read.plan.settings.size(), 2u);
    using namespace memmap::host;
    // 450.0125 MHz is 4500125 steps of 100 Hz, or 0x44AA9D, stored with the high byte first. The
    // fourth pair is the byte that marks the frequency as set, and it comes after the value.
    const std::vector<std::pair<int, std::uint8_t>> frequency = {
        {kTxFrequency, 0x44}, {kTxFrequency + 1, 0xAA}, {kTxFrequency + 2, 0x9D}, {kTxFrequencySet, kTxIsSet}};
    EXPECT_EQ(read.plan.settings[0].bytes, frequency) << "450.0125 MHz in 100 Hz units";
    EXPECT_EQ(read.plan.settings[1].bytes, (std::vector<std::pair<int, std::uint8_t>>{{kMessageUnitType, kDigitalUnit}}));
    // The cross-checks must stay silent here, or the tests that expect exactly one warning could
    // not tell theirs apart.
    EXPECT_TRUE(read.warnings.isEmpty());
}

TEST(SitePlan, EnglishSheetsAndHeadingsAreReadToo)
{
    PlanSheets sheets = smallPlan();
    // In the order smallPlan() makes its sheets, with one name for each, since the loop indexes
    // this array by the sheet's place. The mixed case is part of the test.
    const char *names[] = {"Site", "pagers", "TABLES", "settings"};
    for (std::size_t i = 0; i < sheets.size(); ++i)
        sheets[i].name = QString::fromUtf8(names[i]);
    sheets[0].headings = sheets[3].headings = {"item", "value"};
    sheets[0].rows = {{"name", "Paris"}};
    sheets[1].headings = {"address", "number"}; // any order, the other columns left out
    sheets[1].rows = {{"1234567", "3"}};
    // Only the headings change and the rows stay Chinese from smallPlan(). The pager headings are
    // written both with and without a space.
    sheets[2].headings = {"table", "caller code", "pager1", "pager 2", "pager3"};
    // The frequency has no unit here, and an English item stands beside a Chinese value: the
    // language is free cell by cell.
    sheets[3].rows = {{"Transmitter frequency", "433.925"}, {"message unit type", "语音机"}};
    const ReadPlan read = readOf(sheets);
    ASSERT_TRUE(read.good()) << plan::problemLines(read).join('\n').toStdString();
    EXPECT_EQ(read.plan.name, "Paris");
    ASSERT_EQ(read.plan.pagers.size(), 1u);
    EXPECT_EQ(read.plan.pagers[0].number, 3);
    EXPECT_EQ(read.plan.tables.size(), 2u);
    ASSERT_EQ(read.plan.settings.size(), 2u);
    // A setting's bytes are pairs of address and value, so second is the value to be written.
    EXPECT_EQ(read.plan.settings[1].bytes.front().second, memmap::host::kVoiceUnit);
}

// A problem names the sheet as the workbook names it.
TEST(SitePlan, AProblemNamesTheSheetAsTheWorkbookDoes)
{
    PlanSheets sheets = smallPlan();
    sheets[3].name = QStringLiteral("settings");
    // The headings are row 1 of the sheet, so rows[0] is the 第 2 行 looked for below. 600 MHz lies
    // outside the 100 to 500 that are taken.
    sheets[3].rows[0][1] = QStringLiteral("600MHz");
    const ReadPlan read = readOf(sheets);
    ASSERT_EQ(read.problems.size(), 1u) << plan::problemLines(read).join('\n').toStdString();
    EXPECT_TRUE(read.problems.front().described().startsWith("settings，第 2 行")) << read.problems.front().described().toStdString();
}

// One fault in one sheet: the whole plan refused, the fault named where it is.
struct BadPlan {
    // Becomes part of the test's name in GoogleTest, so it may hold only letters and digits and
    // must differ from the other cases.
    const char *name;
    // Changes a fresh small plan in place. It should bring in one fault only, as the number of
    // problems is checked exactly.
    std::function<void(PlanSheets &)> spoil;
    Sheet sheet;
    int line;       // 0: the sheet as a whole
    QString column; // "" where the problem names none
    QString says;   // a part of the problem's text
    int count = 1;  // the problems named (the first is looked at)
};

class PlanRefused : public ::testing::TestWithParam<BadPlan> {};

// Each case spoils its own copy of the small plan, so no fault reaches the next case.
TEST_P(PlanRefused, TheWholePlanIsRefusedWithTheFaultNamed)
{
    const BadPlan &bad = GetParam();
    PlanSheets sheets = smallPlan();
    bad.spoil(sheets);
    const ReadPlan read = readOf(sheets);
    ASSERT_FALSE(read.good());
    // The sheets without a fault come out empty too, so half a plan can never be sent.
    EXPECT_TRUE(read.plan.pagers.empty() && read.plan.tables.empty() && read.plan.settings.empty())
        << "a refused plan holds nothing to send";
    // An exact count, which also catches one fault being reported again by a later check.
    ASSERT_EQ(read.problemCount, bad.count) << plan::problemLines(read).join('\n').toStdString();
    const plan::PlanProblem &problem = read.problems.front();
    // Compared as ints, so that a failure prints plain numbers.
    EXPECT_EQ(int(problem.sheet), int(bad.sheet));
    EXPECT_EQ(problem.line, bad.line);
    EXPECT_EQ(problem.column, bad.column);
    EXPECT_TRUE(problem.text.contains(bad.says)) << problem.described().toStdString();
}

// Takes the sheet out by its exact name. A name that matches nothing leaves the plan whole, and
// the case then fails because the plan is good.
void drop(PlanSheets &sheets, const char *name)
{
    std::erase_if(sheets, [name](const sitelist::ExportedSheet &sheet) { return sheet.name == QString::fromUtf8(name); });
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlanRefused,
    ::testing::Values(
        BadPlan{"NoSettingsSheet", [](PlanSheets &s) { drop(s, "设置"); }, Sheet::Settings, 0, "", "settings"},
        BadPlan{"NoPagerSheet", [](PlanSheets &s) { drop(s, "传呼机"); }, Sheet::Pagers, 0, "", "pagers"},
        BadPlan{"SiteRowTooWide", [](PlanSheets &s) { sheetOf(s, "站点").rows[0] = {"名称", "巴黎餐厅", "x"}; }, Sheet::Site,
                2, "", "3"},
        BadPlan{"ShortAddress", [](PlanSheets &s) { sheetOf(s, "传呼机").rows[1][1] = "76543210"; }, Sheet::Pagers, 3, "地址码",
                "地址码应为7位数字"},
        BadPlan{"PagerOutOfRange", [](PlanSheets &s) { sheetOf(s, "传呼机").rows[0][0] = "41"; }, Sheet::Pagers, 2, "传呼号",
                "1-40"},
        BadPlan{"UnknownTone", [](PlanSheets &s) { sheetOf(s, "传呼机").rows[0][5] = "音调9"; }, Sheet::Pagers, 2, "音调", "音调"},
        BadPlan{"UnknownPagerHeading", [](PlanSheets &s) { sheetOf(s, "传呼机").headings[5] = "铃声"; }, Sheet::Pagers, 1, "",
                "铃声"},
        BadPlan{"TableZero", [](PlanSheets &s) { sheetOf(s, "餐桌").rows[1][0] = "0"; }, Sheet::Tables, 3, "餐桌号", "1-65535"},
        BadPlan{"TablePagerOutOfRange", [](PlanSheets &s) { sheetOf(s, "餐桌").rows[0][3] = "200"; }, Sheet::Tables, 2,
                "传呼号2", "1-199"},
        BadPlan{"FrequencyOutOfRange", [](PlanSheets &s) { sheetOf(s, "设置").rows[0][1] = "600MHz"; }, Sheet::Settings, 2, "值",
                "100到500"},
        BadPlan{"FrequencyOffTheSteps", [](PlanSheets &s) { sheetOf(s, "设置").rows[0][1] = "450.001"; }, Sheet::Settings, 2,
                "值", "12.5K"},
        BadPlan{"UnknownUnitType", [](PlanSheets &s) { sheetOf(s, "设置").rows[1][1] = "模拟机"; }, Sheet::Settings, 3, "值",
                "模拟机"},
        BadPlan{"UnknownSetting", [](PlanSheets &s) { sheetOf(s, "设置").rows.push_back({"音量", "5"}); }, Sheet::Settings, 4,
                "项目", "音量"},
        BadPlan{"SettingTwice", [](PlanSheets &s) { sheetOf(s, "设置").rows.push_back({"发射机频率", "433.925MHz"}); },
                Sheet::Settings, 2, "", "第 4 行", 2},
        BadPlan{"IntervalOutOfRange", [](PlanSheets &s) { sheetOf(s, "设置").rows.push_back({"间隔时间", "40秒"}); },
                Sheet::Settings, 4, "值", "2-30"},
        BadPlan{"MoreBindingsThanTheHostKeeps",
                [](PlanSheets &s) {
                    auto &rows = sheetOf(s, "餐桌").rows;
                    rows.clear();
                    for (int table = 1; table <= memmap::host::kTableCapacity + 1; ++table)
                        rows.push_back({QString::number(table), "", "3", "无", "无"});
                },
                Sheet::Tables, 0, "", "228"}),
    [](const ::testing::TestParamInfo<BadPlan> &info) { return std::string(info.param.name); });

TEST(SitePlan, AFileThatIsNoWorkbookIsRefusedBeforeItsSheets)
{
    // The first is a sound pager list but no zip archive. The second opens with a zip's signature
    // and has no archive behind it, so looking at the first bytes is not enough.
    for (const QByteArray &bytes : {QByteArray("传呼号,地址码\r\n3,1234567\r\n"), QByteArray("PK\x03\x04 not a zip")}) {
        const ReadPlan read = plan::planOfBytes(bytes);
        EXPECT_FALSE(read.good());
        // The reason belongs to the file, as there is no sheet or row to name.
        EXPECT_FALSE(read.fileProblem.isEmpty()) << bytes.toStdString();
    }
}

// Each cross-check warns and refuses nothing.
struct Suspect {
    const char *name;
    std::function<void(PlanSheets &)> change;
    QString says;
};

class PlanWarned : public ::testing::TestWithParam<Suspect> {};

// The opposite of PlanRefused: the plan stays good, and the change may raise its own warning and
// no other.
TEST_P(PlanWarned, ThePlanIsTakenWithAWarning)
{
    PlanSheets sheets = smallPlan();
    GetParam().change(sheets);
    const ReadPlan read = readOf(sheets);
    ASSERT_TRUE(read.good()) << plan::problemLines(read).join('\n').toStdString();
    // An ASSERT, as the next line reads the first warning.
    ASSERT_EQ(read.warnings.size(), 1) << read.warnings.join('\n').toStdString();
    EXPECT_TRUE(read.warnings[0].contains(GetParam().says)) << read.warnings[0].toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlanWarned,
    ::testing::Values(Suspect{"PagerNotInThePagerSheet",
                              [](PlanSheets &s) {
                                  // Pager 41 is allowed in a table's cell, which takes 1 to 199,
                                  // but the pager sheet does not list it. Two rows name it, and
                                  // they must share one warning that gives both, in line order
                                  // although the later row is changed first.
                                  sheetOf(s, "餐桌").rows[1][3] = "41";
                                  sheetOf(s, "餐桌").rows[0][4] = "41";
                              },
                              "传呼号 41，餐桌第 2、3 行"},
                      Suspect{"TwoPagersOneAddress", [](PlanSheets &s) { sheetOf(s, "传呼机").rows[1][1] = "1234567"; },
                              "1234567"},
                      Suspect{"ACodeOnTwoRows", [](PlanSheets &s) { sheetOf(s, "餐桌").rows[1][1] = "a1b2c3"; }, "第 2、3 行"}),
    [](const ::testing::TestParamInfo<Suspect> &info) { return std::string(info.param.name); });

} // namespace
} // namespace veluna::test
