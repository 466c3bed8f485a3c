// The read window's file row with jobs of the test's own: each press runs
// its own job, and however many jobs it holds, their buttons stand in
// order inside the window with their captions whole, on further lines
// (which the row's height counts) where one line has no room.
#include "support/toolparts.h"

#include "windows/read/filerow.h"
#include "windows/widgets/commandroad.h"
#include "windows/widgets/twips.h"
#include "windows/widgets/widgets.h"

#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace veluna::test {
namespace {

struct NoView : ReadView {
    void showText(display::Heading, const QString &) override {}
    void clearText() override {}
    void showStatus() override {}
    int chosenItem() const override { return 0; }
};

class CountingJob : public RowJob {
public:
    CountingJob(RowJobParts &parts, const char *caption, QList<const char *> &ran)
        : RowJob(parts), caption_(caption), ran_(ran)
    {
    }
    Button button() const override { return {"Command", caption_, caption_, 795}; }
    void run() override { ran_.append(caption_); }

private:
    const char *caption_;
    QList<const char *> &ran_;
};

constexpr int kWindowTwips = 5895; // the read window's inner width

struct RowCase {
    const char *name;
    QList<const char *> captions;
    int leastLines;
    int mostLines;
};

// How many lines a row takes depends on the font but for the first two.
const RowCase kRows[] = {
    {"one job", {"保存…"}, 1, 1},
    {"the six of the window", {"保存…", "打开…", "对比…", "导入…", "导出…", "恢复到主机"}, 1, 1},
    {"the six in English", {"Save…", "Open…", "Compare…", "Import…", "Export…", "Restore"}, 1, 2},
    {"nine", {"保存…", "打开…", "对比…", "导入…", "导出…", "恢复到主机", "站点方案…", "导出方案…", "打印…"}, 1, 2},
    {"nine in English",
     {"Save…", "Open…", "Compare…", "Import…", "Export…", "Restore", "Site plan…", "Export plan…", "Print…"}, 2, 3},
};

TEST(FileRow, EachPressRunsItsOwnJobAndTheButtonsShareTheRowWithTheirCaptionsWhole)
{
    for (const RowCase &row : kRows) {
        SCOPED_TRACE(row.name);
        ScriptedTool tool;
        CommandRoad road{tool.link, tool.boxes, [] {}};
        NoView view;
        QWidget window;
        window.resize(1000, 1000);
        FileRow fileRow({.window = window, .road = road, .images = tool.images, .view = view, .dialogs = nullptr});
        QList<const char *> ran;
        QList<QPushButton *> buttons;
        for (const char *caption : row.captions)
            buttons.append(fileRow.add(std::make_unique<CountingJob>(fileRow.parts(), caption, ran)));
        fileRow.place(kWindowTwips);

        const double dpi = logicalDpiOf(&window);
        const int left = twipsToPixels(120, dpi), right = twipsToPixels(kWindowTwips, dpi) - 1;
        int lines = 1;
        int lineNeeds = 0; // what the captions of the line so far need, with the least gaps
        for (qsizetype i = 0; i < buttons.size(); ++i) {
            QPushButton *button = buttons[i];
            SCOPED_TRACE(row.captions[i]);
            EXPECT_EQ(button->parentWidget(), &window);
            const QPushButton *before = i > 0 ? buttons[i - 1] : nullptr;
            const int needs = lineNeeds + (before ? 2 : 0) + captionWidth(button);
            if (before && button->y() == before->y()) {
                EXPECT_GT(button->x(), before->geometry().right()) << "side by side, in order";
                lineNeeds = needs;
            } else if (before) {
                ++lines;
                EXPECT_GT(needs, right + 1 - left) << "a further line only where the line has no room";
                EXPECT_GT(button->y(), before->geometry().bottom()) << "a further line below";
                EXPECT_EQ(button->x(), buttons[0]->x());
                lineNeeds = captionWidth(button);
            } else {
                lineNeeds = needs;
            }
            EXPECT_GE(button->x(), left);
            EXPECT_LE(button->geometry().right(), right) << "inside the window";
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            EXPECT_GE(contents.width(), button->fontMetrics().horizontalAdvance(button->text())) << "the caption whole";
        }
        EXPECT_GE(lines, row.leastLines);
        EXPECT_LE(lines, row.mostLines);
        EXPECT_EQ(fileRow.heightTwips(), 480 * lines) << "the window grows by each line";
        for (qsizetype i = buttons.size() - 1; i >= 0; --i)
            buttons[i]->click();
        QList<const char *> reversed(row.captions.rbegin(), row.captions.rend());
        EXPECT_EQ(ran, reversed);
    }
}

} // namespace
} // namespace veluna::test
