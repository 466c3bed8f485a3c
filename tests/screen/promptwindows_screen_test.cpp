// The prompt windows on a real X server: at their drawn place beside the
// main window, whole on the screen, clear of the port controls, every
// control inside the window and apart from the others.
#include "captionswhole.h"
#include "chineseshown.h"
#include "mainwindowshown.h"

#include "support/openedwindows.h"
#include "support/recordingboxes.h"
#include "support/scriptedport.h"
#include "support/virtualclock.h"

#include "windows/widgets/listcombo.h"
#include "windows/main/form1.h"
#include "core/images/memoryimages.h"
#include "windows/prompts/form5.h"
#include "windows/prompts/form6.h"
#include "line/seriallink.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <gtest/gtest.h>

namespace veluna::test {
namespace {

// Built once the language is installed, as the program builds them.
class PromptWindowsOnScreen : public MainWindowShown<>, public ::testing::WithParamInterface<Language> {
protected:
    // The base SetUp() builds the main window, so the language has to be installed before it runs;
    // in the other order the captions would be made in whichever language was in force before.
    void SetUp() override
    {
        installLanguage(GetParam());
        MainWindowShown::SetUp();
    }
    // The installed language outlives the fixture, so Chinese is put back for the tests that
    // follow in the same process.
    void TearDown() override { installLanguage(Language::Chinese); }

    // The area is in screen coordinates, as is a top-level window's frameGeometry(), so the two
    // can be compared directly. It starts from an empty rectangle, and uniting with that gives the
    // other rectangle unchanged.
    QRect portControls() const
    {
        QRect controls;
        // The list's type is spelled out because the controls are of different classes and no
        // common type could be deduced.
        for (const QWidget *control : std::initializer_list<const QWidget *>{main->Label9, main->Combo5, main->Command15,
                                                                             main->Label10, main->Label11})
            controls |= QRect(control->mapToGlobal(QPoint(0, 0)), control->size());
        return controls;
    }

    // Opens the window by its button in the main window.
    QWidget *open(QPushButton *button)
    {
        QTest::mouseClick(button, Qt::LeftButton);
        // Any button but Command21 is taken to open the handheld window.
        QWidget *window = button == main->Command21 ? static_cast<QWidget *>(voicePromptWindowOf(*main))
                                                    : static_cast<QWidget *>(handheldPromptWindowOf(*main));
        // ASSERT_TRUE needs a function returning void, so this only records a failure; the callers
        // stop on a null window themselves.
        EXPECT_TRUE(window && showSettled(window));
        return window;
    }

    static void expectControlsApart(const QWidget *window)
    {
        // Direct children have their geometry in the window's own coordinates, so they can be
        // compared with rect() and with one another. Controls that merely touch pass: one covering
        // x 0 to 9 does not intersect one starting at x 10.
        QList<QWidget *> shown;
        for (QWidget *child : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (child->isVisible())
                shown.append(child);
        for (int i = 0; i < shown.size(); ++i) {
            EXPECT_TRUE(window->rect().contains(shown[i]->geometry())) << shown[i]->objectName().toStdString();
            for (int j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
                    << shown[i]->objectName().toStdString() << " and " << shown[j]->objectName().toStdString();
        }
    }
};

INSTANTIATE_TEST_SUITE_P(BothLanguages, PromptWindowsOnScreen, ::testing::Values(Language::Chinese, Language::English));

TEST_P(PromptWindowsOnScreen, OpenWholeOnTheScreenClearOfThePortControls)
{
    for (QPushButton *button : {main->Command21, main->Command22}) {
        QWidget *window = open(button);
        ASSERT_NE(window, nullptr);
        const std::string name = window->objectName().toStdString();
        EXPECT_TRUE(window->screen()->availableGeometry().contains(window->frameGeometry())) << name;
        EXPECT_FALSE(window->frameGeometry().intersects(portControls())) << name << " over the port controls";
        expectControlsApart(window);
        expectCaptionsWhole(window);
        keepShot(grabScreen(),
                 QStringLiteral("prompt-window-%1-%2").arg(window->objectName(), languageName(GetParam())));
        // Closed before the next button is clicked, so that the next shot of the whole screen is
        // without it.
        window->close();
    }
}

// In English every word is English but the phrases the unit speaks, shown
// beside their meaning.
TEST_P(PromptWindowsOnScreen, SpeakTheInterfacesLanguage)
{
    for (QPushButton *button : {main->Command21, main->Command22}) {
        QWidget *window = open(button);
        ASSERT_NE(window, nullptr);
        const QStringList chinese = chineseShown(window);
        // Checked in both directions: English must show no Chinese, and the Chinese interface must
        // show some.
        EXPECT_EQ(chinese.isEmpty(), GetParam() == Language::English)
            << window->objectName().toStdString() << ": " << chinese.join(QStringLiteral(" | ")).toStdString();
        window->close();
    }
}

TEST_P(PromptWindowsOnScreen, StayOnTheScreenWhenTheMainWindowStandsLow)
{
    const QRect room = main->screen()->availableGeometry();
    // bottom() is the last row inside the area, hence the 1. With an area of rows 0 to 999 and a
    // frame 700 high, y becomes 300 and the frame ends on row 999.
    main->move(main->x(), room.bottom() + 1 - main->frameGeometry().height());
    // A window manager carries out the move in its own time; a prompt opened too early would be
    // placed beside the old position.
    QTest::qWait(windowManager() == QLatin1String("none") ? 50 : 300);
    for (QPushButton *button : {main->Command21, main->Command22}) {
        QWidget *window = open(button);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(room.contains(window->frameGeometry())) << window->objectName().toStdString();
        keepShot(grabScreen(),
                 QStringLiteral("prompt-window-low-%1-%2").arg(window->objectName(), languageName(GetParam())));
        window->close();
    }
}

} // namespace
} // namespace veluna::test
