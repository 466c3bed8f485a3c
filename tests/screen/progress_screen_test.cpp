// The progress dialog of a restore on a real X server, in either language:
// every caption whole at each step, the dialog on the screen.
#include "captionswhole.h"
#include "mainwindowshown.h"

#include "fixtures/memoryfixtures.h"

#include "core/images/memoryimages.h"
#include "line/frame.h"
#include "windows/read/form3.h"

#include <QProgressDialog>
#include <QPushButton>
#include <gtest/gtest.h>

namespace veluna::test {
namespace {

// Runs a host restore through the real windows, in both languages, and checks the progress dialog
// at every request the port is given. The test's port callback carries the whole loop: it inspects
// the dialog, then schedules the reply the restore is waiting for. The language is installed
// before the base class shows the main window, and Chinese is put back afterwards.
class ProgressOnScreen : public MainWindowShown<>, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override
    {
        installLanguage(GetParam());
        MainWindowShown::SetUp();
    }
    void TearDown() override { installLanguage(Language::Chinese); }
};

INSTANTIATE_TEST_SUITE_P(BothLanguages, ProgressOnScreen, ::testing::Values(Language::Chinese, Language::English));

TEST_P(ProgressOnScreen, EveryStepOfARestoreShowsItsCaptionsWhole)
{
    QTest::mouseClick(main->Command12, Qt::LeftButton);
    auto *reader = main->findChild<form3 *>();
    ASSERT_NE(reader, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(reader));
    takeFromFile(images, ImageKind::Host, readMemoryFixture(kFullHost));
    int steps = 0;
    QString widest;
    QImage shot;
    port.onRequest = [&](const QByteArray &request) {
        auto *progress = reader->findChild<QProgressDialog *>(QStringLiteral("restoreProgress"));
        // A failed assertion here leaves only the callback, so that request gets no reply.
        ASSERT_TRUE(progress && progress->isVisible());
        ++steps;
        SCOPED_TRACE(progress->labelText().toStdString());
        expectCaptionsWhole(progress);
        EXPECT_TRUE(progress->screen()->availableGeometry().contains(progress->frameGeometry()));
        // Length is counted in characters, and the first of equally long labels keeps its picture.
        if (progress->labelText().size() > widest.size()) {
            widest = progress->labelText();
            shot = grabScreen(progress->frameGeometry());
        }
        port.arriveAfter(std::chrono::milliseconds(100), frame::reply(std::uint8_t(request.at(4)), {}));
    };
    QTest::mouseClick(reader->Command8, Qt::LeftButton);
    // Without this count, a restore that sent nothing would pass, since the checks sit in the
    // callback.
    EXPECT_GT(steps, 40);
    keepShot(shot, QStringLiteral("restore-progress-") + languageName(GetParam()));
}

} // namespace
} // namespace veluna::test
