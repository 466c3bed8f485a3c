// The notices on a real X server: over the main window at their designed
// offsets, without a frame, exposed and painted before every wait begins.
#include "mainwindowshown.h"
#include "waitwatchingclock.h"

#include "support/recordingboxes.h"
#include "support/scriptedport.h"
#include "support/virtualclock.h"

#include "core/texts/language.h"
#include "windows/widgets/noticewindow.h"
#include "windows/widgets/twips.h"
#include "windows/main/form1.h"
#include "core/images/memoryimages.h"
#include "line/frame.h"
#include "line/seriallink.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace veluna::test {
namespace {

using namespace std::chrono_literals;

// What the screen held where the notice stands when the wait began.
struct SeenAtWait {
    bool visible = false;
    QRect place;          // the notice's place on the screen
    // Shares of the grab are fractions from 0 to 1, so a test can set one limit whatever the
    // notice's size.
    double greyShare = 0; // share of the notice's grey in the grab
    Ink ink;
    QImage grab;
    // Stays 0 unless a test fills it in: look() has no request to measure from.
    double msSinceRequest = 0;
};

const QColor kNoticeGrey(0xE0, 0xE0, 0xE0);
// Kept in twips and converted only where the notice's place is compared with the main window's.
const QPoint kServiceKeyOffsetTwips(1840, 3480);
const QPoint kUrgeDishOffsetTwips(685, 3090);

// Takes WaitWatchingClock in place of the default clock, so a test can look at the screen at the
// moment a wait begins; the boxes stay the recording kind.
class NoticeOnScreen : public MainWindowShown<WaitWatchingClock> {
protected:
    // The grey and the ink are measured on pixels grabbed from the screen at the notice's place,
    // since isVisible() alone is also true of a window that has not been painted yet.
    static SeenAtWait look(NoticeWindow *notice)
    {
        SeenAtWait seen;
        seen.visible = notice->isVisible();
        seen.place = notice->frameGeometry();
        seen.grab = grabScreen(seen.place);
        seen.greyShare = shareOf(seen.grab, kNoticeGrey);
        seen.ink = inkOf(seen.grab);
        return seen;
    }

    // The notice's two lines stand on the screen, centred, apart, with room
    // around them; and the notice lies at its offset over the main window.
    void expectShownOverTheWindow(const SeenAtWait &seen, QPoint offsetTwips, const char *what)
    {
        SCOPED_TRACE(what);
        EXPECT_TRUE(seen.visible);
        EXPECT_GT(seen.greyShare, 0.6) << "the notice's grey is on the screen";
        // A glyph's own pale row (the top of a "#") parts no lines.
        std::vector<std::pair<int, int>> lines;
        // Joining needs the bands in order from top to bottom: a band close below the last line
        // moves that line's end down and leaves its first row as it was; a wider gap starts a new
        // line.
        for (const auto &band : seen.ink.bands) {
            if (!lines.empty() && band.first - lines.back().second <= devicePixels(1))
                lines.back().second = band.second;
            else
                lines.push_back(band);
        }
        // A failure here leaves only this helper, before lines[0] and lines[1] are read; the
        // calling test goes on.
        ASSERT_EQ(lines.size(), 2u) << "two lines of writing, apart";
        const int width = seen.grab.width();
        for (const auto &[first, last] : lines) {
            const QRect line = inkOfRows(seen.grab, first, last);
            EXPECT_GE(line.left(), devicePixels(4)) << "room on the left";
            // QRect::right() is the last column inside the rectangle, hence the extra 1: in a grab
            // 200 wide, ink ending at column 189 leaves 200 - 1 - 189 = 10 free columns, counted
            // the same way as left().
            EXPECT_GE(width - 1 - line.right(), devicePixels(4)) << "room on the right";
            EXPECT_LE(std::abs(line.left() - (width - 1 - line.right())), devicePixels(3)) << "centred";
        }
        EXPECT_GE(lines[1].first - lines[0].second, devicePixels(3)) << "lines apart";
        const QPoint offset(twipsToPixels(offsetTwips.x()), twipsToPixels(offsetTwips.y()));
        // Measured between the corners of the two frames, so the main window's title bar and
        // border count as part of the offset.
        EXPECT_EQ(seen.place.topLeft() - main->frameGeometry().topLeft(), offset);
    }
};

// Sorts its own copy, so the caller's order is kept. An even count gives the upper of the two
// middle values: for 20 values, index 10, the 11th smallest.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

TEST_F(NoticeOnScreen, ServiceKeyNoticeIsOnTheScreenBeforeEveryWait)
{
    constexpr int kWaits = 20;
    main->Text3[0]->setText(QStringLiteral("5"));
    main->Text3[2]->setText(QStringLiteral("1"));
    QElapsedTimer sinceRequest;
    // Each request restarts the timer and arms the clock again, so every bind is timed from its
    // own request.
    port.onRequest = [&](const QByteArray &) {
        sinceRequest.start();
        clock.armed = true;
        port.arriveAfter(1s, frame::reply(3, QByteArray::fromHex("0A0B0C")));
    };
    std::vector<SeenAtWait> seen;
    clock.onWaitBegins = [&] {
        // Read before look(), whose screen grab takes time that would otherwise count towards the
        // figure.
        const double ms = sinceRequest.nsecsElapsed() / 1e6;
        seen.push_back(look(main->Form2));
        seen.back().msSinceRequest = ms;
    };

    for (int wait = 0; wait < kWaits; ++wait) {
        QTest::mouseClick(main->Command3, Qt::LeftButton);
        QTest::qWait(20);
    }

    // Stops the test unless each bind gave exactly one look; the indexing, front() and max_element
    // below rely on it.
    ASSERT_EQ(int(seen.size()), kWaits);
    std::vector<double> times;
    int painted = 0;
    for (int wait = 0; wait < kWaits; ++wait) {
        expectShownOverTheWindow(seen[wait], kServiceKeyOffsetTwips, qPrintable(QStringLiteral("wait %1").arg(wait)));
        // Adds 1 or 0 for the printed figure only, counting the bands as grabbed, before close
        // ones are joined.
        painted += seen[wait].greyShare > 0.6 && seen[wait].ink.bands.size() == 2;
        times.push_back(seen[wait].msSinceRequest);
    }
    keepShot(seen.front().grab, QStringLiteral("notice-Form2"));
    // The times are printed and not checked, so a slow machine does not fail the test.
    std::printf("[ figures  ] service-key notice painted before the wait in %d of %d waits (%s, scale %s); "
                "request to painted: median %.1f ms, max %.1f ms\n",
                painted, kWaits, qPrintable(windowManager()), qPrintable(qEnvironmentVariable("QT_SCALE_FACTOR", "1")),
                median(times), *std::max_element(times.begin(), times.end()));
    EXPECT_FALSE(main->Form2->isVisible());
    EXPECT_EQ(boxes.shown.size(), kWaits) << "every bind ends with its box";
}

// The notices built once the language is installed, as the program does.
class NoticeInLanguage : public NoticeOnScreen, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override
    {
        installLanguage(GetParam());
        NoticeOnScreen::SetUp();
    }
    // Puts Chinese back so that an English run does not carry over into the tests that follow.
    void TearDown() override { installLanguage(Language::Chinese); }
};

INSTANTIATE_TEST_SUITE_P(BothLanguages, NoticeInLanguage, ::testing::Values(Language::Chinese, Language::English));

TEST_P(NoticeInLanguage, BothNoticesStandUnframedOverTheMainWindow)
{
    const QString language = GetParam() == Language::English ? QStringLiteral("en") : QStringLiteral("zh");
    struct Case {
        NoticeWindow *notice;
        QPoint offsetTwips;
        const char *name;
    };
    for (const Case &c : {Case{main->Form2, kServiceKeyOffsetTwips, "Form2"},
                          Case{main->Form4, kUrgeDishOffsetTwips, "Form4"}}) {
        for (int showing = 0; showing < 5; ++showing) {
            // Declared outside the block so that the look outlives the showing and is checked once
            // the notice is gone.
            std::optional<SeenAtWait> seen;
            {
                // The notice is up only while this object lives: the block's end takes it down,
                // which the last check of each round confirms.
                ShownNotice shown(c.notice);
                seen = look(c.notice);
                if (showing == 0) {
                    keepShot(grabScreen(main->frameGeometry().united(c.notice->frameGeometry())),
                             QStringLiteral("notice-over-main-%1-%2").arg(c.name, language));
                    const XParent parent = xParentOf(c.notice);
                    // A window manager that frames a window makes it a child of its own frame
                    // window; a parent equal to the root means that did not happen.
                    EXPECT_EQ(parent.parent, parent.root) << c.name << ": no window manager's frame";
                    EXPECT_EQ(c.notice->frameGeometry(), c.notice->geometry()) << c.name;
                }
            }
            expectShownOverTheWindow(*seen, c.offsetTwips, c.name);
            EXPECT_FALSE(c.notice->isVisible());
        }
    }
}

} // namespace
} // namespace veluna::test
