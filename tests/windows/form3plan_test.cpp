// The read window's site plan over a scripted line with the host model
// behind it: 站点方案… shows what a plan would change to the window's host
// image and applies it (the question, the writes, the binding window for
// the rows to walk, the host read into the window); a bad plan is refused
// before the port; 导出方案… writes the window's host image as a plan that
// reads back as that host.
#include "readwindowtool.h"

#include "support/bindingwalker.h"
#include "support/planworkbook.h"
#include "support/qtprinters.h"
#include "support/testfiles.h"

#include "core/plan/plandiff.h"
#include "core/plan/planexport.h"
#include "core/plan/planread.h"

#include <QLabel>
#include <QProgressDialog>
#include <gtest/gtest.h>

namespace veluna::test {
namespace {

using namespace memmap;

MemoryImages::Image imageOf(const QByteArray &bytes)
{
    MemoryImages::Image image;
    image.fill(kErased);
    std::copy(bytes.begin(), bytes.end(), image.begin());
    return image;
}

// The file dialogs, and the site's name answered too.
class PlanDialogs : public ScriptedDialogs {
public:
    std::optional<QString> name;
    QStringList asked; // each input dialog's title and label
    QStringList proposedNames; // each input dialog's text as it opened
    std::optional<QString> askText(QWidget *, const QString &title, const QString &label, const QString &text) override
    {
        asked.append(title + "|" + label);
        proposedNames.append(text);
        return name;
    }
};

class SitePlans : public KeepingReads {
protected:
    PlanDialogs planDialogs;

    void SetUp() override
    {
        KeepingReads::SetUp();
        window->setFileDialogs(planDialogs);
        // The full host with room for one binding more.
        device.host = readMemoryFixture(kFullHost);
        device.host[host::kTableCount] = char(host::kTableCapacity - 1);
    }

    // The plan of the device's host as it is now, to be edited.
    PlanSheets hostPlan() const
    {
        return plan::exportPlan(imageOf(device.host), QStringLiteral("巴黎餐厅")).sheets;
    }
    // Two pager edits (pager 3 given pager 4's address: a cross-check),
    // one new table to be bound, one setting.
    PlanSheets editedPlan() const
    {
        PlanSheets sheets = hostPlan();
        sitelist::ExportedSheet &pagers = sheetOf(sheets, "传呼机");
        pagers.rows[2][1] = pagers.rows[3][1];
        pagers.rows[4][5] = pagers.rows[4][5] == "音调1" ? QStringLiteral("音调2") : QStringLiteral("音调1");
        sheetOf(sheets, "餐桌").rows.push_back({"300", "", "3", "无", "无"});
        sheetOf(sheets, "设置").rows[0][1] = QStringLiteral("433.925MHz");
        return sheets;
    }
    void readHost()
    {
        click(window->Command1);
        ASSERT_TRUE(images.mainread);
        boxes.clear();
        heard.clear();
    }
    void openPlan(const PlanSheets &sheets)
    {
        putFile(path("site.xlsx"), planWorkbook(sheets));
        planDialogs.answer = path("site.xlsx");
        click(window->Command13);
    }
    QString commandsHeard() const
    {
        QStringList commands;
        for (const frame::Request &request : heard)
            commands.append(QString::number(request.command));
        return commands.join(' ');
    }
    static QString reads() { return QString(" 13").repeated(kHostBlocks).mid(1); }
};

TEST_F(SitePlans, WhatApplyingWouldChangeIsShownAndACancelSendsNothing)
{
    readHost();
    boxes.confirmAnswers = {false};
    openPlan(editedPlan());

    const QStringList shown = window->Text1->toPlainText().split('\n');
    ASSERT_GE(shown.size(), 10) << shown.join('\n').toStdString();
    EXPECT_EQ(shown[0], "站点方案“巴黎餐厅”与主机有 4 处不同：");
    EXPECT_TRUE(shown[1].startsWith("  传呼号 3：地址码")) << shown[1].toStdString();
    EXPECT_TRUE(shown[2].startsWith("  传呼号 5：音调")) << shown[2].toStdString();
    EXPECT_EQ(shown[3], "  餐桌号 300（待绑定）：新增（对应传呼号1 3，对应传呼号2 无，对应传呼号3 无）");
    EXPECT_TRUE(shown[4].startsWith("  发射机频率：")) << shown[4].toStdString();
    EXPECT_EQ(shown[5], "需要在餐桌上按呼叫器的服务键绑定：");
    EXPECT_TRUE(shown[6].startsWith("  餐桌第 ")) << shown[6].toStdString();
    EXPECT_EQ(shown[7], "请注意：");
    EXPECT_TRUE(shown.mid(8).contains("  传呼号 3、4 的地址码都是 1851851")) << "two pagers with one address";

    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].kind, BoxKind::Question);
    EXPECT_EQ(boxes.shown[0].title, "应用站点方案");
    EXPECT_TRUE(boxes.shown[0].text.startsWith("将写入 3 条：")) << boxes.shown[0].text.toStdString();
    EXPECT_TRUE(boxes.shown[0].text.contains("将在 1 张餐桌上逐个按呼叫器的服务键绑定"));
    EXPECT_TRUE(boxes.shown[0].text.contains("请注意："));
    // The full host's tables name pagers its 传呼机 sheet does not hold:
    // hundreds of warnings, the box keeps to its first lines.
    const QStringList boxLines = boxes.shown[0].text.split('\n');
    EXPECT_EQ(boxLines.size(), 15);
    EXPECT_TRUE(boxLines[12].startsWith("……另有 ")) << boxLines[12].toStdString();
    EXPECT_TRUE(boxes.shown[0].text.endsWith("行，见窗口中的列表。\n\n是否继续？"));
    EXPECT_GT(shown.size(), 100) << "the text field holds them all";
    EXPECT_TRUE(heard.isEmpty()) << "shown against the window's image, nothing sent: " << commandsHeard().toStdString();
}

// The window's image beside the plan: without one, the host is read first.
TEST_F(SitePlans, WithoutAHostImageTheHostIsReadFirst)
{
    openPlan(hostPlan());
    EXPECT_EQ(commandsHeard(), reads());
    EXPECT_TRUE(images.mainread);
    EXPECT_EQ(window->Label6->text(), hostStatus(images));
    EXPECT_EQ(window->Text1->toPlainText().split('\n').front(), "站点方案“巴黎餐厅”与主机相同");
    EXPECT_EQ(boxes.shown, QList<ShownBox>({{BoxKind::Plain, "应用站点方案", "站点方案“巴黎餐厅”与主机相同"}}));
}

TEST_F(SitePlans, ABadPlanIsRefusedBeforeThePortWithEveryProblemNamed)
{
    PlanSheets sheets = editedPlan();
    sheetOf(sheets, "传呼机").rows[1][1] = QStringLiteral("12345678");
    sheetOf(sheets, "餐桌").rows[0][2] = QStringLiteral("abc");
    openPlan(sheets);

    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].kind, BoxKind::Error);
    const QStringList lines = boxes.shown[0].text.split('\n');
    ASSERT_EQ(lines.size(), 3) << boxes.shown[0].text.toStdString();
    EXPECT_TRUE(lines[0].contains("有 2 个问题，什么也没有发送")) << lines[0].toStdString();
    EXPECT_EQ(lines[1], "传呼机，第 3 行，地址码：地址码应为7位数字！");
    EXPECT_TRUE(lines[2].startsWith("餐桌，第 2 行，")) << lines[2].toStdString();
    EXPECT_EQ(window->Text1->toPlainText(), boxes.shown[0].text);
    EXPECT_TRUE(port.written.isEmpty()) << "nothing sent";
    EXPECT_FALSE(link.portopen()) << "the port is not even opened";
    EXPECT_FALSE(images.mainread) << "nor the host read";
}

// Exactly the differing writes, then the new table's row walked in the
// binding window; the host read into the window shows it as planned.
TEST_F(SitePlans, ApplyingWritesExactlyWhatDiffersAndWalksTheNewTable)
{
    readHost();
    QStringList progress;
    onEachRequest = [&] {
        if (auto *dialog = window->findChild<QProgressDialog *>("restoreProgress"); dialog && dialog->isVisible())
            progress.append(dialog->labelText());
    };
    BindingWalker walker(*window);
    openPlan(editedPlan());

    EXPECT_EQ(commandsHeard(), reads() + " 1 1 11 3 " + reads());
    EXPECT_EQ(walker.awaited, QList<int>({0}));
    EXPECT_EQ(walker.ends, 1);
    ASSERT_EQ(boxes.shown.size(), 2) << "one question only: the host held what the window showed";
    EXPECT_EQ(boxes.shown[0].kind, BoxKind::Question);
    EXPECT_EQ(boxes.shown[1], ShownBox({BoxKind::Plain, "应用站点方案", "站点方案已应用：已写入 3 条，已绑定 1 个餐桌呼叫器"}));
    EXPECT_TRUE(progress.contains("正在写入第 1 条，共 3 条：传呼机 3")) << progress.join('\n').toStdString();
    EXPECT_EQ(window->Text1->toPlainText().split('\n').front(), "站点方案“巴黎餐厅”与主机相同");
    EXPECT_EQ(deviceImage(images, ImageKind::Host), device.host) << "the window holds the host as built";
    EXPECT_EQ(window->findChild<QProgressDialog *>("restoreProgress"), nullptr);
}

// The host changed since the window's image: the apply's own question
// names what it would change now.
TEST_F(SitePlans, AHostOtherThanTheWindowsImageIsAskedAgain)
{
    readHost();
    const PlanSheets edited = editedPlan();
    device.host[host::pagerRecord(7) + pagerrec::kKind] = char(kErased); // pager 7 gone from the host meanwhile
    boxes.confirmAnswers = {true, false};
    openPlan(edited);

    ASSERT_EQ(boxes.shown.size(), 2);
    EXPECT_EQ(boxes.shown[1].kind, BoxKind::Question);
    EXPECT_TRUE(boxes.shown[1].text.startsWith("主机中的内容与窗口中的不同，应用站点方案将：\n将写入 4 条：传呼机 3、5、7、发射机频率"))
        << boxes.shown[1].text.toStdString();
    EXPECT_EQ(commandsHeard(), reads()) << "the apply's read only";
}

TEST_F(SitePlans, TheExportIsThePlanOfTheWindowsHostUnderTheNameAsked)
{
    readHost();
    planDialogs.name = QStringLiteral("巴黎餐厅");
    planDialogs.answer = path("site.xlsx");
    click(window->Command14);

    EXPECT_EQ(planDialogs.asked, QStringList({"导出站点方案|站点的名称："}));
    EXPECT_EQ(planDialogs.proposals, QStringList({QDir::home().filePath("巴黎餐厅.xlsx")}));
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].kind, BoxKind::Plain);
    EXPECT_TRUE(boxes.shown[0].text.startsWith("站点方案（传呼机 40 个，餐桌呼叫器 227 个）已导出到文件："))
        << boxes.shown[0].text.toStdString();
    const plan::ReadPlan read = plan::readPlan(path("site.xlsx"));
    ASSERT_TRUE(read.good()) << plan::problemLines(read).join('\n').toStdString();
    EXPECT_EQ(read.plan.name, "巴黎餐厅");
    EXPECT_TRUE(plan::planDiff(read.plan, device.host, true).same());
    EXPECT_TRUE(heard.isEmpty());
}

// The name a plan gives is the site's from then on: 导出方案… proposes it
// (and 打印… heads its sheet with it); a name given there is kept as well.
TEST_F(SitePlans, ThePlansNameIsTheSitesFromThenOn)
{
    readHost();
    boxes.confirmAnswers = {false};
    openPlan(editedPlan());
    planDialogs.name = QStringLiteral("巴黎餐厅二号");
    planDialogs.answer = path("site.xlsx");
    click(window->Command14);
    click(window->Command14);
    EXPECT_EQ(planDialogs.proposedNames, QStringList({"巴黎餐厅", "巴黎餐厅二号"}));
}

TEST_F(SitePlans, AnExportWithoutAHostImageOrANameWritesNothing)
{
    click(window->Command14);
    EXPECT_EQ(boxes.shown, QList<ShownBox>({{BoxKind::Plain, "错误", "读取数据区为空，请先读取主机或分机内容后再点击此按钮！"}}));
    EXPECT_TRUE(planDialogs.asked.isEmpty());

    readHost();
    planDialogs.answer = path("site.xlsx");
    click(window->Command14); // the name's dialog cancelled
    EXPECT_EQ(planDialogs.asked.size(), 1);
    EXPECT_TRUE(planDialogs.proposals.isEmpty());
    EXPECT_FALSE(QFile::exists(path("site.xlsx")));
    EXPECT_TRUE(boxes.shown.isEmpty());
}

} // namespace
} // namespace veluna::test
