// The read window's 站点方案… on a real X server, in either language: the
// file row's two plan buttons with their captions whole, what the plan
// would change in the text field, and its question (the question icon)
// whole on the screen over the read window.
#include "captionswhole.h"
#include "mainwindowshown.h"

#include "fixtures/memoryfixtures.h"
#include "support/onefiledialogs.h"
#include "support/planworkbook.h"
#include "support/testfiles.h"

#include "common/memorymap.h"
#include "core/images/memoryimages.h"
#include "core/plan/planexport.h"
#include "core/plan/planread.h"
#include "core/texts/language.h"
#include "windows/read/form3.h"
#include "windows/widgets/qtmessageboxes.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace veluna::test {
namespace {

using namespace memmap;

class SitePlanOnScreen : public MainWindowShown<VirtualClock, QtMessageBoxes>, public ::testing::WithParamInterface<Language> {
protected:
    form3 *reader = nullptr;
    OneFile dialogs;
    QTemporaryDir dir;

    void SetUp() override
    {
        installLanguage(GetParam());
        MainWindowShown::SetUp();
        QTest::mouseClick(main->Command12, Qt::LeftButton);
        reader = main->findChild<form3 *>();
        ASSERT_NE(reader, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(reader));
        QTest::qWait(windowManager() == QLatin1String("none") ? 50 : 300);
        reader->setFileDialogs(dialogs);
    }
    void TearDown() override { installLanguage(Language::Chinese); }

    // The full host with room for one binding more, and its plan with two
    // pager edits and a table to be bound.
    QString editedPlan()
    {
        QByteArray host = readMemoryFixture(kFullHost);
        host[host::kTableCount] = char(host::kTableCapacity - 1);
        takeFromFile(images, ImageKind::Host, host);
        MemoryImages::Image image;
        std::copy(host.begin(), host.end(), image.begin());
        PlanSheets sheets = plan::exportPlan(image, QStringLiteral("巴黎餐厅")).sheets;
        sitelist::ExportedSheet &pagers = sheetOf(sheets, "传呼机");
        pagers.rows[2][1] = QStringLiteral("1000003");
        pagers.rows[4][5] = pagers.rows[4][5] == "音调1" ? QStringLiteral("音调2") : QStringLiteral("音调1");
        sheetOf(sheets, "餐桌").rows.push_back({"300", "", "3", "无", "无"});
        const QString file = dir.filePath(QStringLiteral("site.xlsx"));
        putFile(file, planWorkbook(sheets));
        return file;
    }
};
INSTANTIATE_TEST_SUITE_P(BothLanguages, SitePlanOnScreen, ::testing::Values(Language::Chinese, Language::English));

TEST_P(SitePlanOnScreen, TheQuestionStandsWholeOverTheReadWindowBesideWhatWouldChange)
{
    dialogs.path = editedPlan();
    QRect place, text, screen = reader->screen()->availableGeometry();
    QString shownText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool textWhole = false;
    QTimer watch;
    int steady = 0;
    int looked = 0;
    QRect last;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Placed by the window manager once its frame keeps still; taken as
        // it is after 5 s, so that a box never placed fails, not hangs.
        const bool late = ++looked > 250;
        if (!late && (!box->windowHandle() || !box->windowHandle()->isExposed()))
            return;
        steady = box->frameGeometry() == last ? steady + 1 : 0;
        last = box->frameGeometry();
        if (steady < 15 && !late)
            return;
        place = last;
        icon = box->icon();
        shownText = reader->Text1->toPlainText();
        text = reader->Text1->geometry();
        auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        textWhole = label && box->rect().contains(QRect(label->mapTo(box, QPoint()), label->size()));
        keepShot(grabScreen(), QStringLiteral("siteplan-question-%1").arg(languageName(GetParam())));
        box->button(QMessageBox::Cancel)->click();
    });
    watch.start(20);
    QTest::mouseClick(reader->Command13, Qt::LeftButton);

    ASSERT_TRUE(place.isValid()) << "the question came up";
    EXPECT_EQ(icon, QMessageBox::Question) << "a question, not an error";
    EXPECT_TRUE(screen.contains(place)) << "the question whole on the screen";
    EXPECT_TRUE(textWhole) << "its text whole in the box";
    EXPECT_TRUE(reader->frameGeometry().intersects(place)) << "over the read window";
    EXPECT_GT(shownText.count('\n'), 10) << "what would change in the text field";
    EXPECT_TRUE(text.isValid() && reader->Text1->isVisible());
    EXPECT_TRUE(port.written.isEmpty()) << "nothing sent after Cancel";
    QTest::qWait(300); // the box gone from the screen
    keepShot(grabScreen(reader->frameGeometry()), QStringLiteral("siteplan-shown-%1").arg(languageName(GetParam())));
    expectCaptionsWhole(reader);
    for (QPushButton *button : {reader->Command13, reader->Command14})
        EXPECT_TRUE(reader->rect().contains(QRect(button->mapTo(reader, QPoint()), button->size())))
            << nameOf(button) << " inside the read window";
}

// 导出方案…'s small input dialog: over the read window, its label whole,
// the name typed becoming the plan's.
TEST_P(SitePlanOnScreen, TheSitesNameIsAskedInASmallDialogOverTheReadWindow)
{
    takeFromFile(images, ImageKind::Host, readMemoryFixture(kFullHost));
    dialogs.path = dir.filePath(QStringLiteral("built.xlsx"));
    QRect place;
    QString title;
    int titleRoom = 0; // the dialog's width beside its title's text
    bool labelWhole = false;
    QTimer watch;
    int steady = 0;
    int looked = 0;
    QRect last;
    QString outcome;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // The export's outcome, once the name was given.
        if (place.isValid()) {
            for (QWidget *shown : QApplication::topLevelWidgets())
                if (auto *box = qobject_cast<QMessageBox *>(shown); box && box->isVisible()) {
                    outcome = box->text();
                    box->accept();
                }
            return;
        }
        auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        if (!dialog || place.isValid())
            return;
        // Taken as it is after 5 s, so that a dialog never placed fails, not hangs.
        const bool late = ++looked > 250;
        if (!late && (!dialog->windowHandle() || !dialog->windowHandle()->isExposed()))
            return;
        steady = dialog->frameGeometry() == last ? steady + 1 : 0;
        last = dialog->frameGeometry();
        if (steady < 15 && !late)
            return;
        place = last;
        title = dialog->windowTitle();
        QFont bold = dialog->font();
        bold.setBold(true);
        titleRoom = dialog->width() - QFontMetrics(bold).horizontalAdvance(title);
        for (const QLabel *label : dialog->findChildren<QLabel *>())
            labelWhole = label->isVisible() && label->width() >= label->sizeHint().width();
        keepShot(grabScreen(), QStringLiteral("siteplan-name-%1").arg(languageName(GetParam())));
        if (QLineEdit *field = dialog->findChild<QLineEdit *>())
            QTest::keyClicks(field, QStringLiteral("Bistro 17"));
        dialog->accept();
    });
    watch.start(20);
    QTest::mouseClick(reader->Command14, Qt::LeftButton);

    ASSERT_TRUE(place.isValid()) << "the name was asked";
    EXPECT_EQ(title, GetParam() == Language::English ? "Export site plan" : "导出站点方案");
    EXPECT_TRUE(labelWhole) << "its label whole";
    EXPECT_GT(titleRoom, 100) << "room beside the title for the title bar's icon and buttons";
    EXPECT_TRUE(reader->frameGeometry().intersects(place)) << "over the read window";
    EXPECT_TRUE(reader->screen()->availableGeometry().contains(place));
    EXPECT_TRUE(outcome.contains("built.xlsx")) << "the export told: " << outcome.toStdString();
    const plan::ReadPlan built = plan::readPlan(dialogs.path);
    EXPECT_EQ(built.plan.name, "Bistro 17");
}

} // namespace
} // namespace veluna::test
