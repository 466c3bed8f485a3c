// The main window on a real X server: every control inside its group and
// the window, apart from its neighbours, and every caption whole, in either
// language.
#include "captionswhole.h"
#include "chineseshown.h"
#include "mainwindowshown.h"

#include "support/recordingboxes.h"
#include "support/scriptedport.h"
#include "support/virtualclock.h"

#include "core/texts/language.h"
#include "windows/widgets/listcombo.h"
#include "windows/main/form1.h"
#include "core/images/memoryimages.h"
#include "line/seriallink.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <gtest/gtest.h>

namespace veluna::test {
namespace {

class MainWindowOnScreen : public MainWindowShown<> { };

// The window built once the language is installed, as the program does.
class MainWindowInLanguage : public MainWindowOnScreen, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override
    {
        installLanguage(GetParam());
        MainWindowOnScreen::SetUp();
    }
    void TearDown() override { installLanguage(Language::Chinese); }
    static QString language() { return languageName(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(BothLanguages, MainWindowInLanguage, ::testing::Values(Language::Chinese, Language::English));

TEST_P(MainWindowInLanguage, EveryControlStandsInsideItsParentApartFromItsNeighbours)
{
    keepShot(grabScreen(main->frameGeometry()), QStringLiteral("main-window-") + language());
    EXPECT_TRUE(main->screen()->availableGeometry().contains(main->frameGeometry())) << "the window on the screen";
    QList<QWidget *> parents{main.get()};
    for (QWidget *parent : main->findChildren<QWidget *>())
        parents.append(parent);
    for (QWidget *parent : parents) {
        QList<QWidget *> shown;
        for (QWidget *child : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (child->isVisible() && !child->isWindow())
                shown.append(child);
        for (int i = 0; i < shown.size(); ++i) {
            EXPECT_TRUE(parent->rect().contains(shown[i]->geometry())) << nameOf(shown[i]) << " inside " << nameOf(parent);
            for (int j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
                    << nameOf(shown[i]) << " and " << nameOf(shown[j]);
        }
    }
}

TEST_P(MainWindowInLanguage, EveryCaptionIsWhole)
{
    expectCaptionsWhole(main.get());
}

TEST_P(MainWindowInLanguage, SpeaksTheInterfacesLanguage)
{
    const QStringList chinese = chineseShown(main.get());
    EXPECT_EQ(chinese.isEmpty(), GetParam() == Language::English) << chinese.join(QStringLiteral(" | ")).toStdString();
}

// A typed network port, opened: the status and the text in the list whole.
TEST_F(MainWindowOnScreen, ATypedNetworkPortShowsWhole)
{
    const QString typed = QStringLiteral("tcp://192.0.2.7:4001");
    main->Combo5->setEditText(typed);
    main->Command15->click();
    QApplication::processEvents();
    ASSERT_EQ(main->Label11->text(), typed + QStringLiteral("已打开"));
    keepShot(grabScreen(main->frameGeometry()), QStringLiteral("main-window-tcp"));
    const QSize needed = main->Label11->fontMetrics().size(0, main->Label11->text());
    EXPECT_LE(needed.width(), main->Label11->contentsRect().width());
    // The list is as narrow as its COM entries: it shows the start, its
    // tip the whole text.
    EXPECT_TRUE(main->Combo5->lineEdit()->text().startsWith(QStringLiteral("tcp://")));
    EXPECT_EQ(main->Combo5->toolTip(), typed);
}

} // namespace
} // namespace veluna::test
