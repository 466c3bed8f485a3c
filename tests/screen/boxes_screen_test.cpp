// Message boxes on a real X server: centred over the window whose command
// shows them.
#include "mainwindowshown.h"

#include "fixtures/memoryfixtures.h"

#include "support/onefiledialogs.h"
#include "support/scriptedport.h"
#include "support/testfiles.h"
#include "support/virtualclock.h"

#include "windows/widgets/qtmessageboxes.h"
#include "windows/main/form1.h"
#include "windows/read/form3.h"
#include "core/images/imagefile.h"
#include "core/images/memoryimages.h"
#include "line/seriallink.h"
#include "core/lists/sitelisttexts.h"
#include "core/series/readbacktexts.h"
#include "core/texts/language.h"

#include <QApplication>
#include <QCheckBox>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

#include <optional>

namespace veluna::test {
namespace {

// A message box runs its own event loop, so the command that shows it does not return until the
// box is closed. These tests therefore start a timer first; its ticks run inside the box's loop,
// measure the box, copy out what is to be checked and press a button. Only then does the command
// return and the test compare the values.
class BoxesOnScreen : public MainWindowShown<VirtualClock, QtMessageBoxes> {
protected:
    // Runs `command`; where a message box comes up, notes where it stands
    // once the window manager has placed it, lets `inspect` look at it and
    // presses `answer`.
    std::optional<QRect> boxPlaceDuring(const std::function<void()> &command,
                                        QMessageBox::StandardButton answer = QMessageBox::Ok,
                                        const std::function<void(QMessageBox &)> &inspect = {})
    {
        // Stays empty when no box was measured, so callers assert that it has a value before they
        // use it.
        std::optional<QRect> place;
        QTimer watch;
        QRect last;
        int steady = 0;
        int waited = 0;
        // Without a window manager no title bar will come, so the frame as Qt tells it counts from
        // the first tick.
        const bool framed = windowManager() != QLatin1String("none");
        QObject::connect(&watch, &QTimer::timeout, [&] {
            // Null for a modal window of another kind as well as for none; such ticks count
            // neither as steady nor as waited.
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->windowHandle() || !box->windowHandle()->isExposed())
                return;
            // The window manager frames and places it meanwhile. On a busy
            // machine the frame's extents come late or not at all (Qt then
            // tells a 1 x 1 frame): measured by its frame once that is known
            // and has kept still for 300 ms, else by its inner area after 5 s.
            const QRect inner = box->geometry();
            const QRect frame = box->frameGeometry();
            // A title bar makes the frame higher than the inner area. An inner area of 400 x 150
            // in a frame of 400 x 178 is whole; a 1 x 1 frame fails both comparisons.
            const bool whole = frame.width() >= inner.width() && frame.height() > inner.height();
            const QRect now = whole || !framed ? frame : inner;
            // Counts ticks without a change; a move or a frame not yet known sets it back to 0.
            // The first tick has nothing equal to compare with, so a box that is still from the
            // start is measured on its 16th tick.
            steady = (whole || !framed) && now == last ? steady + 1 : 0;
            last = now;
            // In ticks of 20 ms: 15 are the 300 ms of stillness, 250 are the 5 s. Once that limit
            // is reached, the box is measured as it then stands.
            if (steady < 15 && ++waited < 250)
                return;
            place = now;
            // Before the picture and the click, while the box is still open. What the caller wants
            // to check later must be copied out here.
            if (inspect)
                inspect(*box);
            keepShot(grabScreen(), QStringLiteral("box-%1").arg(box->windowTitle()));
            // Closes the box and so lets the command return. The answer must be one of the box's
            // own buttons, as button() gives null for others.
            box->button(answer)->click();
        });
        // Has to run before the command, which blocks as soon as its box is up.
        watch.start(20);
        command();
        return place;
    }

    // Centred over the window, give or take its title bar.
    static void expectCentredOver(QRect box, QRect window)
    {
        EXPECT_LE(std::abs(box.center().x() - window.center().x()), 4) << "box centred across its window";
        // Wider than across because the place may be the inner area, which lies below its title
        // bar, while the window is given by its frame.
        EXPECT_LE(std::abs(box.center().y() - window.center().y()), 24) << "box centred down its window";
        EXPECT_TRUE(window.contains(box)) << "box over its window";
    }
};

TEST_F(BoxesOnScreen, ABoxOfTheMainWindowStandsOverIt)
{
    main->Text1[0]->clear(); // a pager number is missing: the command refuses
    // The click itself returns only after the timer has pressed OK.
    const auto place = boxPlaceDuring([&] { QTest::mouseClick(main->Command1, Qt::LeftButton); });
    ASSERT_TRUE(place.has_value());
    expectCentredOver(*place, main->frameGeometry());
}

TEST_F(BoxesOnScreen, ABoxOfTheReadWindowStandsOverTheReadWindow)
{
    QTest::mouseClick(main->Command12, Qt::LeftButton);
    // The read window is looked up among the main window's children; it is there once Command12
    // has been clicked.
    auto *reader = main->findChild<form3 *>();
    ASSERT_NE(reader, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(reader));
    // Exposed does not mean placed: the window manager may still move the window, and its frame is
    // what the box is compared with below.
    QTest::qWait(300);
    // Nothing read yet: the typed display says so in a box.
    const auto place = boxPlaceDuring([&] { QTest::mouseClick(reader->Command5, Qt::LeftButton); });
    ASSERT_TRUE(place.has_value());
    expectCentredOver(*place, reader->frameGeometry());
}

TEST_F(BoxesOnScreen, TheRestoreQuestionOfAFullHostStandsWholeOnTheScreen)
{
    QTest::mouseClick(main->Command12, Qt::LeftButton);
    auto *reader = main->findChild<form3 *>();
    ASSERT_NE(reader, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(reader));
    QTest::qWait(300);
    // Puts a full host image in place without any traffic on the port, so the restore has
    // something to ask about and port.written stays empty until a command sends.
    takeFromFile(images, ImageKind::Host, readMemoryFixture(kFullHost));
    const auto place =
        boxPlaceDuring([&] { QTest::mouseClick(reader->Command8, Qt::LeftButton); }, QMessageBox::Cancel);
    ASSERT_TRUE(place.has_value());
    // Measured against the screen without its panels, not against the read window: this question
    // may be larger than the window under it.
    EXPECT_TRUE(reader->screen()->availableGeometry().contains(*place)) << "the question whole on the screen";
    EXPECT_TRUE(port.written.isEmpty()) << "nothing sent after Cancel";
}

// The restore question's choice, in either language: the check box whole
// inside its box, between the text and the buttons.
class RestoreChoiceInLanguage : public BoxesOnScreen, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override
    {
        // Before the base's set-up, so that the window is already built under the language being
        // tested.
        installLanguage(GetParam());
        BoxesOnScreen::SetUp();
    }
    void TearDown() override
    {
        BoxesOnScreen::TearDown();
        // The language outlives the fixture. The plain tests of this suite compare with Chinese
        // texts, so it is put back after each run.
        installLanguage(Language::Chinese);
    }
};
INSTANTIATE_TEST_SUITE_P(BothLanguages, RestoreChoiceInLanguage, ::testing::Values(Language::Chinese, Language::English));

TEST_P(RestoreChoiceInLanguage, StandsWholeInTheQuestion)
{
    QTest::mouseClick(main->Command12, Qt::LeftButton);
    auto *reader = main->findChild<form3 *>();
    ASSERT_NE(reader, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(reader));
    QTest::qWait(300);
    takeFromFile(images, ImageKind::Host, readMemoryFixture(kFullHost));
    // Copies of what the box showed: the box has been closed by the time the expectations below
    // run.
    QString caption;
    QRect choice, room, buttons;
    int needed = 0;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    const auto place = boxPlaceDuring([&] { QTest::mouseClick(reader->Command8, Qt::LeftButton); }, QMessageBox::Cancel,
                                      [&](QMessageBox &box) {
                                          icon = box.icon();
                                          QCheckBox *check = box.checkBox();
                                          // Leaves the caption empty and the rectangles null, so a
                                          // missing or hidden check box fails below; the box is
                                          // still answered with Cancel.
                                          if (!check || !check->isVisible())
                                              return;
                                          caption = check->text();
                                          // In the box's own coordinates, like the room and the
                                          // buttons, whatever widget the check box sits in.
                                          choice = QRect(check->mapTo(&box, QPoint(0, 0)), check->size());
                                          // The width the check box asks for with its caption;
                                          // anything narrower would cut the text.
                                          needed = check->sizeHint().width();
                                          room = box.rect();
                                          buttons = QRect(box.button(QMessageBox::Ok)->mapTo(&box, QPoint(0, 0)),
                                                          box.button(QMessageBox::Ok)->size());
                                          keepShot(grabScreen(box.frameGeometry()),
                                                   QStringLiteral("restore-choice-%1")
                                                       .arg(GetParam() == Language::English ? "en" : "zh"));
                                      });
    ASSERT_TRUE(place.has_value());
    EXPECT_EQ(icon, QMessageBox::Question) << "a question, not an error";
    EXPECT_EQ(caption, translated(readbacktexts::kChangedOnly));
    EXPECT_TRUE(room.contains(choice)) << "the check box inside its box";
    EXPECT_GE(choice.width(), needed) << "its caption whole";
    EXPECT_LT(choice.bottom(), buttons.top()) << "above the buttons";
    EXPECT_TRUE(port.written.isEmpty()) << "nothing sent after Cancel";
}

// A port that cannot be opened: the cause on its own line under the
// sentence, whole inside the box.
TEST_F(BoxesOnScreen, APortThatCannotOpenNamesItsCauseUnderTheSentence)
{
    port.refuseOpen = true;
    QString cause;
    bool whole = false;
    const auto place = boxPlaceDuring([&] { QTest::mouseClick(main->Command15, Qt::LeftButton); }, QMessageBox::Ok,
                                      [&](QMessageBox &box) {
                                          cause = box.informativeText();
                                          // Qt's internal object name for the informative text's
                                          // label, which QMessageBox does not hand out. Should the
                                          // name not be found, `whole` stays false and the test
                                          // fails.
                                          auto *line = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"));
                                          whole = line && line->isVisible()
                                                  && box.rect().contains(QRect(line->mapTo(&box, QPoint()), line->size()))
                                                  && line->width() >= line->sizeHint().width();
                                      });
    ASSERT_TRUE(place.has_value());
    EXPECT_EQ(cause, QStringLiteral("scripted: port refused"));
    EXPECT_TRUE(whole) << "the cause's line whole in the box";
}

// A summary offering 读取核对: both buttons whole in the box, in either
// language; the offer pressed is the answer.
TEST_P(RestoreChoiceInLanguage, ASummaryOffersTheCheckBesideItsOk)
{
    const QString offer = GetParam() == Language::English ? QStringLiteral("Read and check") : QStringLiteral("读取核对");
    bool whole = false;
    bool answer = false;
    // A timer of its own, as boxPlaceDuring can press only a standard button and the offer is not
    // one.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->windowHandle() || !box->windowHandle()->isExposed())
            return;
        // Stopped before the wait: qWait runs the event loop, and a further tick would enter this
        // function again while it is at work.
        watch.stop();
        QTest::qWait(200);
        // Found by its object name, so the caption may differ between the languages.
        auto *offered = box->findChild<QPushButton *>(QStringLiteral("offer"));
        QAbstractButton *ok = box->button(QMessageBox::Ok);
        whole = offered && ok && offered->isVisible() && ok->isVisible()
                && box->rect().contains(QRect(offered->mapTo(box, QPoint()), offered->size()))
                && box->rect().contains(QRect(ok->mapTo(box, QPoint()), ok->size()))
                && offered->width() >= offered->sizeHint().width();
        keepShot(grabScreen(box->frameGeometry()), QStringLiteral("summary-offer-%1")
                                                       .arg(GetParam() == Language::English ? "en" : "zh"));
        if (offered)
            offered->click();
    });
    watch.start(20);
    // Returns after the box is closed: true when the offer was the button pressed. The offer's
    // caption is handed in, so the box has to make room for whichever language is given.
    answer = boxes.summaryOffering(QStringLiteral("导入传呼机已结束。\n已写入：40 条"),
                                   translated(sitelist::texts::kImportTitle), false, offer);
    EXPECT_TRUE(whole) << "both buttons whole in the box";
    EXPECT_TRUE(answer) << "the offer pressed";
}

// A box with a short text and a long title, as an import's summary may be:
// as wide as its title, so the title bar shows it whole.
TEST_P(RestoreChoiceInLanguage, AShortBoxIsAsWideAsItsTitle)
{
    // Two titles joined make a caption far longer than the text "OK", so only the title can
    // account for the width asked for below.
    const QString title = translated(sitelist::texts::kImportTablesTitle) + QStringLiteral(" — ") +
                          translated(sitelist::texts::kImportTitle);
    int width = 0;
    int titleNeeds = 0;
    const auto place = boxPlaceDuring([&] { boxes.plain(QStringLiteral("OK"), title); }, QMessageBox::Ok,
                                      [&](QMessageBox &box) {
                                          width = box.width();
                                          QFont bold = box.font();
                                          // Measured in bold, as title bars often write their
                                          // caption so; the bold width is normally the larger one.
                                          bold.setBold(true);
                                          titleNeeds = QFontMetrics(bold).horizontalAdvance(title);
                                          keepShot(grabScreen(box.frameGeometry().adjusted(-4, -4, 4, 4)),
                                                   QStringLiteral("short-box-%1")
                                                       .arg(GetParam() == Language::English ? "en" : "zh"));
                                      });
    ASSERT_TRUE(place.has_value());
    // Two heights of the main window's font are left for the buttons beside the title: with a
    // height of 16 the box must be 32 wider than the bold title.
    EXPECT_GE(width, titleNeeds + 2 * QFontMetrics(main->font()).height()) << "its title and the title bar's buttons";
}

// The question of a table list walk: its check box under the text, all of
// it in the box and the box on the screen; Cancel sends nothing.
TEST_F(BoxesOnScreen, TheWalksQuestionShowsItsChoiceWhole)
{
    QTest::mouseClick(main->Command12, Qt::LeftButton);
    auto *reader = main->findChild<form3 *>();
    ASSERT_NE(reader, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(reader));
    QTemporaryDir dir;
    OneFile list;
    list.path = dir.filePath("tables.csv");
    QByteArray text = "餐桌号,传呼号1\r\n";
    // Rows 0 to 29 give tables 1 to 30, rows 30 to 39 give 1 to 10 again: row 0 and row 30 both
    // name table 1.
    for (int row = 0; row < 40; ++row)
        text += QByteArray::number(row % 30 + 1) + ",3\r\n"; // ten tables on two rows each
    putFile(list.path, text);
    // The read window takes its list from this path; no file dialog opens that the timer would
    // have to answer.
    reader->setFileDialogs(list);
    bool seen = false;
    QTimer watch;
    int shown = 0;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // The count stands last in the condition, so only ticks with an exposed box raise it:
        // about 300 ms for the box to be placed before it is looked at.
        if (!box || !box->windowHandle() || !box->windowHandle()->isExposed() || ++shown < 15)
            return;
        // The expectations in here run only if a box came up; without this flag the test would
        // pass when no question was asked.
        seen = true;
        EXPECT_EQ(box->icon(), QMessageBox::Question) << "a question, not an error";
        QCheckBox *choice = box->checkBox();
        // EXPECT and not ASSERT: an ASSERT would leave the function before Cancel is pressed, and
        // the box would stay open with the click below still waiting on it.
        EXPECT_TRUE(choice && choice->isVisible());
        if (choice) {
            EXPECT_EQ(choice->text(), QStringLiteral("绑定前先删除每个餐桌号在主机中已有的绑定"));
            EXPECT_FALSE(choice->isChecked()) << "off by default";
            EXPECT_TRUE(box->rect().contains(QRect(choice->mapTo(box, QPoint()), choice->size()))) << "the choice in the box";
        }
        EXPECT_TRUE(box->screen()->availableGeometry().contains(box->frameGeometry())) << "the question whole on the screen";
        keepShot(grabScreen(box->frameGeometry()), QStringLiteral("box-walk-question"));
        box->button(QMessageBox::Cancel)->click();
    });
    watch.start(20);
    // Blocks in the question until the timer has pressed Cancel, so both checks after it see the
    // finished command.
    QTest::mouseClick(reader->Command9, Qt::LeftButton);
    EXPECT_TRUE(seen);
    EXPECT_TRUE(port.written.isEmpty()) << "nothing sent after Cancel";
}

} // namespace
} // namespace veluna::test
