// The main window asked to close while a command runs (the operator's ×
// or Alt+F4 during a wait): the command runs to its end, box included, and
// the window closes after it; a restore stops between its commands first.
#include "support/form1fixture.h"
#include "support/openedwindows.h"
#include "support/pagerexample.h"

#include "core/images/imagefile.h"
#include "fixtures/memoryfixtures.h"
#include "windows/read/form3.h"

#include <QPushButton>

namespace veluna::test {
namespace {

using namespace std::chrono_literals;

class CloseWhileRunning : public Form1Fixture {
protected:
    int requestsHeard = 0;
    bool visibleAtEveryBox = true;

    void SetUp() override
    {
        Form1Fixture::SetUp();
        boxes.onShow = [this](const ShownBox &) { visibleAtEveryBox = visibleAtEveryBox && window->isVisible(); };
    }
    // The host answers every request at once (or not at all); the window is
    // asked to close while the host is at request `closeAt`.
    void hostAnswering(bool answers, int closeAt)
    {
        port.onRequest = [this, answers, closeAt](const QByteArray &request) {
            if (++requestsHeard == closeAt) {
                window->close();
                EXPECT_TRUE(window->isVisible()) << "closed in the middle of an exchange";
            }
            if (answers)
                port.arriveAfter(100ms, frame::reply(std::uint8_t(request[4])));
        };
    }
    void press(QPushButton *button)
    {
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(window->isVisible()) << "closed before its handler ended";
        settle();
    }
};

TEST_F(CloseWhileRunning, APagerWriteWaitsItsPeriodsShowsItsBoxThenTheWindowCloses)
{
    fillPager3Example(*window);
    hostAnswering(false, 1);
    const auto before = clock.slept();
    press(window->Command1);
    EXPECT_EQ(boxes.shown, QList<ShownBox>({{BoxKind::Error, "错误", "超时没有返回数据!!"}}));
    EXPECT_GE(clock.slept() - before, 3s) << "every period waited";
    EXPECT_TRUE(visibleAtEveryBox);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(CloseWhileRunning, AHostReadEndsWithItsBoxThenTheWindowCloses)
{
    QTest::mouseClick(window->Command12, Qt::LeftButton);
    form3 *reader = readWindowOf(*window);
    ASSERT_TRUE(reader);
    port.onRequest = [this](const QByteArray &request) {
        if (++requestsHeard == 2)
            window->close();
        port.arriveAfter(100ms, frame::reply(13, QByteArray(128, '\xFF')));
        Q_UNUSED(request);
    };
    press(reader->Command1);
    EXPECT_EQ(requestsHeard, 16) << "the read is one command: all its blocks";
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].kind, BoxKind::Plain);
    EXPECT_TRUE(visibleAtEveryBox);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(CloseWhileRunning, ARestoreStopsBetweenCommandsAsCancelDoesThenTheWindowCloses)
{
    takeFromFile(images, ImageKind::Host, readMemoryFixture(kFullHost));
    QTest::mouseClick(window->Command12, Qt::LeftButton);
    form3 *reader = readWindowOf(*window);
    ASSERT_TRUE(reader);
    hostAnswering(true, 3);
    press(reader->Command8);
    EXPECT_EQ(requestsHeard, 3) << "the command under way ends, no other starts";
    ASSERT_EQ(boxes.shown.size(), 2); // the question and the summary
    EXPECT_TRUE(boxes.shown[1].text.startsWith("恢复到主机已取消。\n已写入：3 条")) << boxes.shown[1].text.toStdString();
    EXPECT_TRUE(visibleAtEveryBox);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(CloseWhileRunning, AWindowWithNoCommandRunningClosesAtOnce)
{
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(boxes.shown.isEmpty());
}

} // namespace
} // namespace veluna::test
