// The read window's site plan over a real pseudo-terminal against the
// simulated host: a plan applied to an erased host (the host read first,
// the question, the writes, the rows walked in the binding window, the
// host read into the window), then 导出方案… writes the site as built,
// which applying again would not change.
#include "readeroverpty.h"

#include "support/bindingwalker.h"
#include "support/planworkbook.h"
#include "support/qtprinters.h"
#include "support/testfiles.h"

#include "common/memorymap.h"
#include "core/images/memoryimages.h"
#include "core/plan/plandiff.h"
#include "core/plan/planread.h"
#include "windows/read/bindingwindow.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace veluna::test {
namespace {

using namespace memmap;

// The file dialogs, and the site's name answered.
class PlanFile : public OneFile {
public:
    std::optional<QString> askText(QWidget *, const QString &, const QString &, const QString &) override
    {
        return QStringLiteral("巴黎餐厅");
    }
};

class PlanOverPty : public ReaderOverPty {
protected:
    PlanFile file;
    QTemporaryDir dir;
    void SetUp() override
    {
        ReaderOverPty::SetUp();
        if (HasFatalFailure())
            return;
        readWindow->setFileDialogs(file);
    }
};

TEST_F(PlanOverPty, APlanAppliedToAnErasedHostIsExportedAsBuilt)
{
    file.path = dir.filePath("site.xlsx");
    putFile(file.path, planWorkbook(smallPlan()));
    BindingWalker walker(*readWindow);
    const QList<ShownBox> shown = boxesOf(readWindow->Command13);

    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].kind, BoxKind::Question);
    // Two pagers and the transmitter; the erased host's message unit is as planned.
    EXPECT_EQ(shown[1].kind, BoxKind::Plain);
    EXPECT_EQ(shown[1].text, "站点方案已应用：已写入 3 条，已绑定 2 个餐桌呼叫器");
    EXPECT_EQ(walker.awaited, QList<int>({0, 1}));
    EXPECT_EQ(std::uint8_t(host.hostMemory().at(host::kTableCount)), 2);
    EXPECT_FALSE(pagerrec::isEmpty(std::uint8_t(host.hostMemory().at(host::pagerRecord(3)))));
    EXPECT_EQ(deviceImage(memoryImages(), ImageKind::Host), host.hostMemory()) << "the window holds the host as built";

    file.path = dir.filePath("built.xlsx");
    const QList<ShownBox> exported = boxesOf(readWindow->Command14);
    ASSERT_EQ(exported.size(), 1);
    EXPECT_TRUE(exported[0].text.startsWith("站点方案（传呼机 2 个，餐桌呼叫器 2 个）已导出到文件："))
        << exported[0].text.toStdString();
    const plan::ReadPlan built = plan::readPlan(file.path);
    ASSERT_TRUE(built.good()) << plan::problemLines(built).join('\n').toStdString();
    EXPECT_EQ(built.plan.name, "巴黎餐厅");
    for (const sitelist::ListedTable &row : built.plan.tables)
        EXPECT_TRUE(row.callerCode.has_value()) << "every binding with its code: table " << row.table;
    EXPECT_TRUE(plan::planDiff(built.plan, host.hostMemory(), true).same());
}

} // namespace
} // namespace veluna::test
