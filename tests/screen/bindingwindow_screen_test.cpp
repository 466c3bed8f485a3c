// The binding window on a real X server: a 5-row table list walked from
// the read window that the main window opened; in every wait the
// service-key notice and the window's own "press the service key" are on
// the screen; the current row's large letters and the summary whole; the
// window on the screen, over the read window.
#include "mainwindowshown.h"
#include "waitwatchingclock.h"

#include "support/bindingwalker.h"
#include "support/onefiledialogs.h"
#include "support/testfiles.h"

#include "core/texts/language.h"
#include "windows/read/bindingwindow.h"
#include "windows/read/form3.h"
#include "windows/widgets/noticewindow.h"
#include "line/frame.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

namespace veluna::test {
namespace {

using namespace std::chrono_literals;

const QColor kNoticeGrey(0xE0, 0xE0, 0xE0);

// The share of pixels alike in two grabs of one size, the second moved by
// up to two device pixels either way (a place rounded at a scale).
double sameShare(const QImage &a, const QImage &b)
{
    if (a.size() != b.size() || a.isNull())
        return 0;
    constexpr int kShift = 2;
    double best = 0;
    for (int dy = -kShift; dy <= kShift; ++dy)
        for (int dx = -kShift; dx <= kShift; ++dx) {
            long same = 0;
            long compared = 0;
            for (int y = kShift; y < a.height() - kShift; ++y)
                for (int x = kShift; x < a.width() - kShift; ++x) {
                    same += a.pixel(x, y) == b.pixel(x + dx, y + dy);
                    ++compared;
                }
            best = std::max(best, compared ? double(same) / double(compared) : 0);
        }
    return best;
}

// A label's text stands whole in it: every wrapped line within its height,
// and the label within the window.
void expectWhole(const QLabel *label, const char *what)
{
    SCOPED_TRACE(what);
    EXPECT_FALSE(label->text().isEmpty());
    const QRect room = label->contentsRect();
    EXPECT_LE(label->heightForWidth(room.width()), room.height()) << label->text().toStdString();
    const QRect inWindow(label->mapTo(label->window(), QPoint()), label->size());
    EXPECT_TRUE(label->window()->rect().contains(inWindow)) << label->text().toStdString();
}

class BindingOnScreen : public MainWindowShown<WaitWatchingClock>, public ::testing::WithParamInterface<Language> {
protected:
    QTemporaryDir dir;
    OneFile dialogs;
    form3 *reader = nullptr;

    void SetUp() override
    {
        installLanguage(GetParam());
        MainWindowShown::SetUp();
        QTest::mouseClick(main->Command12, Qt::LeftButton);
        reader = main->findChild<form3 *>();
        ASSERT_TRUE(reader);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(reader));
        reader->setFileDialogs(dialogs);
    }
    void TearDown() override { installLanguage(Language::Chinese); }
    QString language() const { return GetParam() == Language::English ? QStringLiteral("en") : QStringLiteral("zh"); }
};

INSTANTIATE_TEST_SUITE_P(BothLanguages, BindingOnScreen, ::testing::Values(Language::Chinese, Language::English));

struct SeenAtWait {
    bool noticeVisible = false;
    double noticeGrey = 0;
    std::size_t noticeLines = 0;
    double instructionOnScreen = 0; // its pixels on the screen as the label paints them
    QString instruction;
};

TEST_P(BindingOnScreen, EveryWaitOfAFiveRowWalkHasItsNoticeAndItsRowOnTheScreen)
{
    constexpr int kRows = 5;
    QByteArray list = "餐桌号,传呼号1,传呼号2,传呼号3\r\n";
    for (int row = 0; row < kRows; ++row)
        list += QByteArray::number(101 + row) + "," + QByteArray::number(150 + row) + ",187,199\r\n";
    dialogs.path = dir.filePath("tables.csv");
    putFile(dialogs.path, list);

    port.onRequest = [&](const QByteArray &request) {
        clock.armed = true;
        port.arriveAfter(1s, frame::reply(std::uint8_t(request[4]), QByteArray::fromHex("0A0B0C")));
    };
    BindingWalker walker(*reader);
    std::vector<SeenAtWait> seen;
    clock.onWaitBegins = [&] {
        NoticeWindow *notice = main->Form2;
        SeenAtWait now;
        now.noticeVisible = notice->isVisible();
        const QImage grab = grabScreen(notice->frameGeometry());
        now.noticeGrey = shareOf(grab, kNoticeGrey);
        now.noticeLines = inkOf(grab).bands.size();
        if (walker.window) {
            QLabel *label = walker.window->instruction;
            const QImage painted = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QImage onScreen = grabScreen(QRect(label->mapToGlobal(QPoint()), label->size()));
            now.instructionOnScreen = sameShare(painted, onScreen);
            now.instruction = label->text();
            if (seen.empty())
                keepShot(grabScreen(walker.window->frameGeometry().united(notice->frameGeometry())),
                         "binding-wait-" + language());
        }
        seen.push_back(now);
    };
    int checkedRows = 0;
    walker.onWord = [&](BindingWindow &window, int row) {
        expectWhole(window.tableText, "table");
        expectWhole(window.pagerText, "pagers");
        expectWhole(window.instruction, "instruction");
        const QRect room = window.screen()->availableGeometry();
        EXPECT_TRUE(room.contains(window.frameGeometry())) << "the whole window on the screen";
        if (row == 0)
            keepShot(grabScreen(window.frameGeometry()), "binding-row-" + language());
        ++checkedRows;
        row % 2 ? window.bindButton->click() : QTest::keyClick(&window, Qt::Key_Return);
    };
    walker.onEnd = [&](BindingWindow &window) {
        QTest::qWait(50);
        expectWhole(window.instruction, "summary");
        keepShot(grabScreen(window.frameGeometry()), "binding-end-" + language());
        window.closeButton->click();
    };
    QTest::mouseClick(reader->Command9, Qt::LeftButton);

    EXPECT_EQ(checkedRows, kRows);
    EXPECT_EQ(walker.ends, 1);
    ASSERT_EQ(int(seen.size()), kRows);
    for (int wait = 0; wait < kRows; ++wait) {
        SCOPED_TRACE(wait);
        EXPECT_TRUE(seen[wait].noticeVisible);
        EXPECT_GT(seen[wait].noticeGrey, 0.6) << "the notice's grey is on the screen";
        EXPECT_EQ(seen[wait].noticeLines, 2u) << "its two lines of writing";
        EXPECT_GT(seen[wait].instructionOnScreen, 0.98) << seen[wait].instruction.toStdString();
        EXPECT_TRUE(seen[wait].instruction.contains(QString::number(101 + wait)));
    }
    EXPECT_FALSE(main->Form2->isVisible());
    EXPECT_EQ(port.requests.size(), kRows);
}

// 读取核对 after a walk whose second caller was pressed after the wait:
// the summary with the check's lines naming it stays whole in the window.
TEST_P(BindingOnScreen, TheCheckNamingALateCallerIsWholeInTheWindow)
{
    dialogs.path = dir.filePath("tables.csv");
    putFile(dialogs.path, "餐桌号,传呼号1,传呼号2,传呼号3\r\n101,150,187,199\r\n102,151,187,199\r\n");
    // The host as the read back finds it: both tables bound, the second late.
    QByteArray host(2048, '\xFF');
    host.replace(200, 16, QByteArray::fromHex("0A0B0C006596BBC70D0E0F006697BBC7"));
    host[2047] = 2;
    int bindings = 0;
    port.onRequest = [&](const QByteArray &request) {
        const std::uint8_t command = std::uint8_t(request[4]);
        if (command == 13)
            return port.arriveAfter(100ms, frame::reply(command, host.mid(128 * std::uint8_t(request[6]), 128)));
        if (++bindings == 1)
            port.arriveAfter(1s, frame::reply(command, QByteArray::fromHex("0A0B0C")));
    };
    BindingWalker walker(*reader);
    int words = 0;
    walker.onWord = [&](BindingWindow &window, int) { ++words == 3 ? window.skipButton->click() : window.bindButton->click(); };
    walker.onEnd = [&](BindingWindow &window) {
        window.checkButton->click();
        QTest::qWait(50);
        expectWhole(window.instruction, "check");
        EXPECT_TRUE(window.instruction->text().contains(QStringLiteral("0D 0E 0F"))) << window.instruction->text().toStdString();
        keepShot(grabScreen(window.frameGeometry()), "binding-check-late-" + language());
        window.closeButton->click();
    };
    QTest::mouseClick(reader->Command9, Qt::LeftButton);
    EXPECT_EQ(walker.ends, 1);
}

} // namespace
} // namespace veluna::test
