// The read window on a real X server: beside the main window, whole lines
// without sideways scrolling, columns under their headings, the listing's
// heading in sight while the listing grows, captions within their controls.
#include "captionswhole.h"
#include "chineseshown.h"
#include "mainwindowshown.h"

#include "support/readwindowsize.h"
#include "support/onefiledialogs.h"
#include "support/recordingboxes.h"
#include "support/scriptedport.h"
#include "support/virtualclock.h"

#include "windows/widgets/fonts.h"
#include "windows/widgets/wrappingbutton.h"
#include "windows/widgets/listcombo.h"
#include "common/memorymap.h"
#include "windows/main/form1.h"
#include "windows/read/form3.h"
#include "windows/widgets/recordgrid.h"
#include "core/images/hexlisting.h"
#include "core/images/imagefile.h"
#include "core/images/memoryimages.h"
#include "core/images/typeddisplay.h"
#include "line/seriallink.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <QTemporaryDir>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace veluna::test {
namespace {

using namespace memmap;

// Images whose lines are the widest each item writes: three-digit pagers of
// table 65535, the longest model and rate with a tone, every setting set.
MemoryImages widestImages()
{
    MemoryImages images;
    // Whatever is not written below stays erased, so the images hold just the records and settings
    // set here.
    images.mainram.fill(kErased);
    // Writes five bytes in a row from the start of the pager's record: the kind, then the four
    // data bytes.
    auto pager = [&](int number, std::uint8_t kind, std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) {
        int at = host::pagerRecord(number);
        for (std::uint8_t byte : {kind, a, b, c, d})
            images.mainram[at++] = byte;
    };
    pager(1, 'B', 0x12, 0x34, 0x56, 0x70);      // 反 数字新型 512 音调1
    // Adding 32 to a capital gives its small letter: 'D' is 68, so the kind stored is 100, 'd'.
    pager(9, 'D' + 32, 0xAB, 0xCD, 0xEF, 0x13); // 正 数字新型 2400 音调4
    pager(40, 'K' + 32, 0x98, 0x76, 0x54, 0x32); // 正 中文字符 1200 音调3
    const std::uint8_t tables[][8] = {
        {0x0A, 0xFF, 0x00, 0xFF, 0xFF, 199, 199, 199},
        {0x01, 0x02, 0x03, 0x00, 0x05, 200, 0, 7},
        {0xAB, 0xCD, 0xEF, 0x04, 0xD2, 1, 255, 12},
    };
    // Table records are counted from 0 here, while the pagers above go by their numbers.
    for (int i = 0; i < 3; ++i)
        std::copy(std::begin(tables[i]), std::end(tables[i]), images.mainram.begin() + host::tableRecord(i));
    // Must agree with the number of rows copied above.
    images.mainram[host::kTableCount] = 3;
    images.mainram[host::kPromptLanguage] = 1;
    images.mainram[host::kCallInitiator] = 8;
    images.mainram[host::kKeyPhrases] = 2;
    images.mainram[host::kKeyPhrases + 1] = 15;
    images.mainram[host::kKeyPhrases + 2] = 16;
    images.mainram[host::kHandheldByTable] = 2;
    images.mainram[host::kHandheldByPager] = 4;
    images.mainram[host::kTxFrequency] = 0x41;
    images.mainram[host::kTxFrequency + 1] = 0xA5;
    images.mainram[host::kTxFrequency + 2] = 0xAA;
    images.mainram[host::kTxFrequencySet] = 1;
    images.mainram[host::kMessageUnitType] = 0;
    images.subram.fill(kErased);
    images.subram[250] = 4;
    images.subram[255] = 36;
    // A pattern that differs from byte to byte: 11, 48, 85 and so on, wrapping at 256, so byte 7
    // is 270 - 256 = 14. As 37 is odd, 256 bytes in a row take 256 different values.
    for (int i = 0; i < kHostSize; ++i)
        images.rambuf[i] = std::uint8_t(i * 37 + 11);
    images.rambuf[255] = 36;
    images.mainread = images.subread = images.anyread = true;
    // Chooses what Command4 lists: true for the receiver, false for the host. Tests change it
    // after the window is open.
    images.lastsub = true;
    return images;
}

// A Chinese character (or full-width sign) takes two Latin cells.
int cellsOf(QChar c)
{
    return c.unicode() >= 0x2E80 ? 2 : 1;
}

// The character of `line` that starts at cell `cell`, or -1 where a wide
// character covers that cell or the line is shorter.
int characterAtCell(const QString &line, int cell)
{
    // `at` is the cell where character i starts. In "反A" cell 0 gives 0, cell 1 lies under the
    // wide character and gives -1, and cell 2 gives 1. Cell 3, just past the end, gives the line's
    // size, 2, which is no valid index: a caller that reads the character must check for it.
    int at = 0;
    for (int i = 0; i < line.size(); ++i) {
        if (at == cell)
            return i;
        at += cellsOf(line[i]);
        if (at > cell)
            return -1;
    }
    return at == cell ? int(line.size()) : -1;
}

// Cells at which a heading's words begin.
std::vector<int> wordStarts(const QString &heading)
{
    // A word starts at the first character or after a space. In "号  ab" the wide character takes
    // cells 0 and 1 and the spaces 2 and 3, so the result is 0 and 4.
    std::vector<int> starts;
    int cell = 0;
    for (int i = 0; i < heading.size(); ++i) {
        if (heading[i] != ' ' && (i == 0 || heading[i - 1] == ' '))
            starts.push_back(cell);
        cell += cellsOf(heading[i]);
    }
    return starts;
}

// Built once the language is installed, as the program builds it.
class ReadWindowOnScreen : public MainWindowShown<>, public ::testing::WithParamInterface<Language> {
protected:
    // A child of the main window, which owns it; the pointer holds as long as `main` does.
    form3 *window = nullptr;

    void SetUp() override
    {
        installLanguage(GetParam());
        // Filled before the main window is built on these images and before the read window opens,
        // so both start with the full data.
        images = widestImages();
        MainWindowShown::SetUp();
        QTest::mouseClick(main->Command12, Qt::LeftButton);
        window = main->findChild<form3 *>();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        // With a window manager the frame may come after the window is exposed, and the tests
        // measure frameGeometry().
        QTest::qWait(windowManager() == QLatin1String("none") ? 50 : 300);
    }

    // Leaves Chinese in force for later tests, since the language is not part of the fixture.
    void TearDown() override { installLanguage(Language::Chinese); }

    // A screenshot's name in the window's language.
    static QString shot(const QString &name) { return name + QLatin1Char('-') + languageName(GetParam()); }

    // Choosing an entry is not enough: the click on Command5 writes the item into the text box.
    // This also brings the window to its expanded size, so what concerns the compact size has to
    // be checked before the first call.
    void display(int item)
    {
        window->Combo1->setCurrentIndex(item);
        QTest::mouseClick(window->Command5, Qt::LeftButton);
        QTest::qWait(30);
    }

    // Five clicks on Label5 bring out Command4, the listing button, so this comes before any use
    // of that button.
    void showListingButton()
    {
        for (int click = 0; click < 5; ++click)
            QTest::mouseClick(window->Label5, Qt::LeftButton);
        QTest::qWait(30);
    }

    // Screen coordinates, as grabScreen() takes them; a control's own geometry() is relative to
    // its parent.
    QRect onScreen(const QWidget *widget) const
    {
        return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    }

    // x (in the read window) of a cell of a heading, and of the same cell in
    // line `block` of the text box.
    double headingX(const QLabel *heading, int cell) const
    {
        // The x is the left edge of the heading's contents plus the width of the text before the
        // character, so it holds for a heading drawn from the left. The cell must be one where a
        // character starts: for -1, left() would return the whole text.
        const int at = characterAtCell(heading->text(), cell);
        return heading->mapTo(window, heading->contentsRect().topLeft()).x()
               + QFontMetricsF(heading->font()).horizontalAdvance(heading->text().left(at));
    }
    double textX(int block, int character) const
    {
        const QTextBlock line = window->Text1->document()->findBlockByNumber(block);
        // The layout works in document coordinates. Taking off the scroll position gives the place
        // in the viewport, and mapping the viewport's corner gives the place in the read window,
        // where headingX() measures too. Only the first laid-out line of the block is looked at,
        // so the text must not be wrapped before the character.
        const QPointF origin = window->Text1->document()->documentLayout()->blockBoundingRect(line).topLeft();
        const double x = origin.x() + line.layout()->lineAt(0).cursorToX(character) - window->Text1->horizontalScrollBar()->value();
        return window->Text1->viewport()->mapTo(window, QPoint(0, 0)).x() + x;
    }

    // Every cell where a heading's word begins stands at the same x in the
    // heading and in each line of the box that has a character there.
    void expectColumnsUnder(const QLabel *heading, int firstLine)
    {
        ASSERT_TRUE(heading->isVisible());
        const QStringList lines = window->Text1->toPlainText().split('\n');
        int checked = 0;
        // Lines before `firstLine` do not follow the columns and are left out.
        for (int cell : wordStarts(heading->text()))
            for (int block = firstLine; block < lines.size(); ++block) {
                const int character = characterAtCell(lines[block], cell);
                // Skipped where a wide character covers the cell or the line ends at or before it.
                // The second test catches the end-of-line result of characterAtCell(), which is
                // not negative.
                if (character < 0 || character >= lines[block].size())
                    continue;
                EXPECT_DOUBLE_EQ(textX(block, character), headingX(heading, cell))
                    << heading->objectName().toStdString() << " cell " << cell << " line " << block;
                ++checked;
            }
        // Without this the check would pass when all the lines had been skipped.
        EXPECT_GT(checked, 10);
    }
};

INSTANTIATE_TEST_SUITE_P(BothLanguages, ReadWindowOnScreen, ::testing::Values(Language::Chinese, Language::English));

TEST_P(ReadWindowOnScreen, OpensBesideTheMainWindowClearOfThePortControls)
{
    QRect portControls;
    for (const QWidget *control : std::initializer_list<const QWidget *>{main->Label9, main->Combo5, main->Command15,
                                                                         main->Label10, main->Label11})
        portControls |= onScreen(control);
    // A copy of the frame as the window opened, still compact; display() below makes it larger, so
    // it is measured again there.
    const QRect read = window->frameGeometry();
    EXPECT_FALSE(read.intersects(portControls)) << "read window over the port controls";
    const QRect room = window->screen()->availableGeometry();
    // sizeOf(true) is the expanded size without the frame, so the frame's share is added: a
    // 400x300 window in a 408x330 frame adds 8x30.
    const QSize expandedOuter = window->sizeOf(true) + (window->frameGeometry().size() - window->size());
    // Room below or to the right is enough. On a screen with neither, the read window may cover
    // the main window, but still not the port controls.
    const bool roomBeside = main->frameGeometry().bottom() + expandedOuter.height() < room.bottom()
                            || main->frameGeometry().right() + expandedOuter.width() < room.right();
    if (roomBeside) {
        EXPECT_FALSE(read.intersects(main->frameGeometry())) << "beside, not over, the main window";
    }
    display(0);
    const QRect expanded = window->frameGeometry();
    EXPECT_TRUE(room.contains(expanded)) << "expanded, still on the screen: " << expanded.x() << "," << expanded.y() << " "
                                         << expanded.width() << "x" << expanded.height() << " on " << room.width() << "x"
                                         << room.height();
    keepShot(grabScreen(), shot(QStringLiteral("read-window-beside-main")));
}

// Every item of a full host shown: in English no Chinese but the phrases
// the unit speaks beside their meaning; the host's data are numbers.
TEST_P(ReadWindowOnScreen, SpeaksTheInterfacesLanguageOverEveryItem)
{
    for (int item = 0; item < window->Combo1->count(); ++item) {
        // Displayed one after another because chineseShown() sees just the text now in the box.
        display(item);
        const QStringList chinese = chineseShown(window);
        if (GetParam() == Language::English)
            EXPECT_TRUE(chinese.isEmpty()) << "item " << item << ": " << chinese.join(QStringLiteral(" | ")).toStdString();
        else
            EXPECT_FALSE(chinese.isEmpty()) << "item " << item;
    }
}

TEST_P(ReadWindowOnScreen, EveryLineFitsWithoutSidewaysScrolling)
{
    for (int item = 0; item < 10; ++item) {
        display(item);
        EXPECT_TRUE(isExpanded(*window));
        // A maximum of 0 means that nothing is wider than the viewport. The images were made with
        // the widest lines so that this covers shorter ones too.
        EXPECT_EQ(window->Text1->horizontalScrollBar()->maximum(), 0)
            << "item " << item << ": " << window->Text1->toPlainText().toStdString();
        if (item <= 1)
            keepShot(grabScreen(window->frameGeometry()), shot(QStringLiteral("read-window-item%1").arg(item)));
    }
    showListingButton();
    for (bool receiver : {true, false}) {
        // The window works on the fixture's own images, so changing the flag is enough to switch
        // the next listing.
        images.lastsub = receiver;
        QTest::mouseClick(window->Command4, Qt::LeftButton);
        QTest::qWait(30);
        EXPECT_EQ(window->Text1->horizontalScrollBar()->maximum(), 0) << (receiver ? "receiver" : "host") << " listing";
    }
    // Taken after the loop, so it shows the host's listing, the last one written.
    keepShot(grabScreen(window->frameGeometry()), shot(QStringLiteral("read-window-listing")));
}

TEST_P(ReadWindowOnScreen, ColumnsStandUnderTheirHeadingsToThePixel)
{
    const QFont font = window->Text1->font();
    const qreal cell = columnCell(font);
    // A cell width of 0 means the font keeps no columns; the comparisons below would then mean
    // nothing.
    ASSERT_GT(cell, 0) << QFontInfo(font).family().toStdString() << " keeps no columns";
    // Every character the columns show takes its cells in the box's font.
    const QFontMetricsF metrics(font);
    // The texts of both items are collected first, since the second replaces the first in the box.
    display(0);
    const QString pagers = window->Text1->toPlainText();
    display(1);
    const QString tables = window->Text1->toPlainText();
    for (const QString &text :
         {pagers, tables, window->Label3->text(), window->Label4->text(), listing::kByteHeading}) {
        for (QChar c : text) {
            if (c == '\n')
                continue;
            // With a cell of 7.5, a Latin character must advance 7.5 and a Chinese one exactly 15.
            // A font that falls short of this for one character would shift the rest of its line
            // away from the heading.
            EXPECT_DOUBLE_EQ(metrics.horizontalAdvance(c), cell * cellsOf(c)) << QString(c).toStdString();
        }
    }
    // The headings are separate labels, so their words meet the columns only if they are set in
    // the box's own font.
    for (const QLabel *heading : {window->Label2, window->Label3, window->Label4})
        EXPECT_EQ(heading->font(), font) << heading->objectName().toStdString();

    display(0);
    expectColumnsUnder(window->Label3, 0);
    display(1);
    expectColumnsUnder(window->Label4, 1);

    // The listing: each byte column under its two heading digits.
    showListingButton();
    images.lastsub = true;
    QTest::mouseClick(window->Command4, Qt::LeftButton);
    QTest::qWait(30);
    // A listing line starts with an address label that the heading lacks. After it a byte takes
    // three cells, two digits and a space: byte 5 is at character labelCells + 15 and belongs
    // under the heading's cell 15.
    const int labelCells = listing::addressLabel(0).size();
    const QStringList lines = window->Text1->toPlainText().split('\n');
    for (int column = 0; column < listing::kBytesPerLine; ++column)
        for (int block = 0; block < 16; ++block)
            EXPECT_DOUBLE_EQ(textX(block, labelCells + 3 * column), headingX(window->Label2, 3 * column))
                << "column " << column << " line " << block;
}

TEST_P(ReadWindowOnScreen, ListingHeadingIsOnTheScreenWhileTheListingGrows)
{
    display(0); // the pager heading stood there before
    showListingButton();
    images.lastsub = false;
    int writes = 0;
    QImage heading;
    QImage box;
    // The signal comes while the click on Command4 is still being handled, so the grabs show what
    // has really reached the screen midway, not what is painted once the listing is done.
    QObject::connect(window->Text1->document(), &QTextDocument::contentsChange, window, [&] {
        // One grab, at the 700th change; the count runs on so that the test can tell afterwards
        // that this point was reached.
        if (++writes != 700)
            return;
        heading = grabScreen(onScreen(window->Label2));
        box = grabScreen(onScreen(window->Text1->viewport()));
    });
    QTest::mouseClick(window->Command4, Qt::LeftButton);
    // With fewer changes no grab was made, and both images would still be null.
    ASSERT_GE(writes, 700);
    keepShot(heading, shot(QStringLiteral("listing-heading-midway")));
    keepShot(box, shot(QStringLiteral("listing-box-midway")));
    // The heading is one line, hence one band of ink; none would mean that it was not yet painted.
    EXPECT_EQ(inkOf(heading).bands.size(), 1u) << "the byte heading is written on the screen";
    EXPECT_GE(inkOf(box).bands.size(), 10u) << "the listing's lines are on the screen as they grow";
}

TEST_P(ReadWindowOnScreen, ListingButtonShowsItsWholeCaption)
{
    showListingButton();
    auto *button = qobject_cast<WrappingButton *>(window->Command4);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), GetParam() == Language::English ? "Hex list" : "内存排列");
    EXPECT_TRUE(button->rect().contains(button->captionRect()));
    const QImage grab = grabScreen(onScreen(button));
    keepShot(grab, shot(QStringLiteral("listing-button")));
    // Inside the button's frame the caption's strokes keep clear of it: a
    // caption cut off by the button would run into its edges.
    const int frame = devicePixels(3);
    const QImage inside = grab.copy(grab.rect().adjusted(frame, frame, -frame, -frame));
    const Ink ink = inkOf(inside);
    // One more pixel is kept free on each side: ink in the outermost row or column of the crop
    // counts as running into the frame.
    EXPECT_TRUE(inside.rect().adjusted(1, 1, -1, -1).contains(ink.box)) << "caption clear of the button's edges";
    const QFontMetrics metrics(button->font());
    EXPECT_GT(ink.box.height(), devicePixels(metrics.height())) << "the caption on two lines";
    // On one line the four Chinese characters would be about four widths of 内 wide, on two lines
    // about two; the limit of three lies between them.
    EXPECT_LT(ink.box.width(), devicePixels(3 * metrics.horizontalAdvance(QStringLiteral("内"))))
        << "two characters a line";
}

TEST_P(ReadWindowOnScreen, FileRowShowsEveryCaptionWhole)
{
    display(0);
    const QList<QPushButton *> row = {window->Command6, window->Command7,  window->Command11, window->Command9,
                                      window->Command10, window->Command8, window->Command12};
    // Grows to take in all the buttons, for one shot of the whole row.
    QRect whole;
    for (QPushButton *button : row) {
        SCOPED_TRACE(button->text().toStdString());
        EXPECT_TRUE(window->rect().contains(button->geometry())) << "within the window";
        whole |= onScreen(button);
        const QImage grab = grabScreen(onScreen(button));
        // The caption's strokes keep clear of the button's frame: a caption
        // cut off by the button would run into its edges.
        const int frame = devicePixels(3);
        const QImage inside = grab.copy(grab.rect().adjusted(frame, frame, -frame, -frame));
        const Ink ink = inkOf(inside);
        EXPECT_TRUE(inside.rect().adjusted(1, 1, -1, -1).contains(ink.box)) << "caption clear of the button's edges";
        // Ink is narrower than the text's advance, which counts the space around the letters, so
        // three quarters is asked for: 60 pixels for an advance of 80. A caption with a letter or
        // two cut off may still pass this, but then it fails the edge check above.
        EXPECT_GE(ink.box.width(), devicePixels(QFontMetrics(button->font()).horizontalAdvance(button->text())) * 3 / 4)
            << "the whole caption is drawn";
    }
    keepShot(grabScreen(whole), shot(QStringLiteral("read-window-file-row")));
    keepShot(grabScreen(window->frameGeometry()), shot(QStringLiteral("read-window-expanded")));
}

// Maximised: the text field and the file row follow the window's bottom,
// the grid of the chosen item stands beside the text field, painted,
// sorted and filtered on the screen; restored, the window is as designed.
TEST_P(ReadWindowOnScreen, GrowsWhenMaximisedWithTheGridBeside)
{
    if (windowManager() == QLatin1String("none"))
        GTEST_SKIP() << "maximising is the window manager's";
    display(0);
    // Taken after display(), so this is the expanded size, to which the window has to return at
    // the end.
    const QSize designed = window->size();
    window->showMaximized();
    // The window manager resizes in its own time, so the new width is waited for, up to 5 seconds.
    // The 200 keeps a small adjustment from being taken for maximising.
    QTRY_VERIFY_WITH_TIMEOUT(window->width() > designed.width() + 200, 5000);
    QTest::qWait(300);
    EXPECT_GT(window->Text1->height(), window->sizeOf(true).height() / 2);
    EXPECT_TRUE(window->rect().contains(window->Command12->geometry())) << "the file row within the window";
    EXPECT_GT(window->Command8->y(), window->Text1->geometry().bottom()) << "the file row below the text field";
    ASSERT_TRUE(window->grid->isVisible());
    QTableView *view = window->grid->view;
    EXPECT_GT(view->model()->rowCount(), 0);
    const Ink painted = inkOf(grabScreen(onScreen(view->viewport())));
    const int rowHeight = view->rowHeight(0);
    // Two rows' height of ink shows that rows are really drawn; a row count in the model alone
    // would not.
    EXPECT_GE(painted.box.height(), devicePixels(rowHeight) * 2) << "the grid's rows are painted";
    EXPECT_GT(painted.box.width(), devicePixels(view->columnWidth(0))) << "across its columns";
    view->sortByColumn(0, Qt::DescendingOrder);
    QTest::qWait(50);
    // Read through the view's model, which gives the rows in the order shown. The ends must differ
    // strictly, so the item needs at least two rows with different numbers in column 0.
    const int first = view->model()->index(0, 0).data().toInt();
    const int last = view->model()->index(view->model()->rowCount() - 1, 0).data().toInt();
    EXPECT_GT(first, last) << "sorted by the heading";
    // The filter text is the second column of the row now on top, read before typing starts. It
    // must occur in that row alone, or more than one row stays; changes to the pagers in
    // widestImages() have to keep it so.
    QTest::keyClicks(window->grid->filterField, view->model()->index(0, 1).data().toString());
    QTest::qWait(50);
    EXPECT_EQ(view->model()->rowCount(), 1) << "the filter keeps one pager";
    keepShot(grabScreen(window->frameGeometry()), shot(QStringLiteral("read-window-maximised")));
    window->showNormal();
    // Some slack is left, as a window manager need not restore the width to the pixel.
    QTRY_VERIFY_WITH_TIMEOUT(window->width() < designed.width() + 50, 5000);
}

// The differences stand in the text box on the screen, a line an entry.
TEST_P(ReadWindowOnScreen, ComparisonIsShownInTheTextBox)
{
    QTemporaryDir dir;
    // A separate copy of the host's bytes: the two changes below go into the file, while the
    // window's images stay as they were. That leaves exactly two differences to show.
    QByteArray saved = deviceImage(images, ImageKind::Host);
    saved[host::pagerRecord(9) + pagerrec::kDigit7Tone] = char(0x11); // pager 9's tone
    // widestImages() set this byte to 1, so the saved file differs here as well.
    saved[host::kTxFrequencySet] = char(kErased);
    OneFile dialogs;
    dialogs.path = dir.filePath(QStringLiteral("saved.bin"));
    // The result tests true when writing failed, hence ASSERT_FALSE.
    ASSERT_FALSE(imagefile::write(dialogs.path, saved));
    // Makes Command11 take its file from `dialogs`, so that no real dialog waits for an answer.
    // `dialogs` has to live until the click is handled.
    window->setFileDialogs(dialogs);
    QTest::mouseClick(window->Command11, Qt::LeftButton);
    QTest::qWait(30);
    // One heading, two items and a line under each make 1 + 2 + 2 = 5 lines, the same number as
    // the bands of ink below.
    EXPECT_EQ(window->Text1->toPlainText().count('\n'), 5) << window->Text1->toPlainText().toStdString();
    const Ink ink = inkOf(grabScreen(onScreen(window->Text1->viewport())));
    EXPECT_EQ(ink.bands.size(), 5u) << "the heading, two items and their lines painted";
    keepShot(grabScreen(window->frameGeometry()), shot(QStringLiteral("read-window-comparison")));
}

TEST_P(ReadWindowOnScreen, NoControlOverlapsAnother)
{
    // Brings out Command4 first, so that it is compared with its neighbours too.
    showListingButton();
    // Run once for each size; the children are collected anew because different ones are in sight
    // after the window has grown.
    const auto expectApart = [&](const char *size) {
        QList<QWidget *> shown;
        // In the compact size the text box and its headings lie out of sight.
        for (QWidget *child : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (child->isVisible() && child->geometry().intersects(window->rect()))
                shown.append(child);
        for (int i = 0; i < shown.size(); ++i) {
            for (int j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
                    << size << ": " << shown[i]->objectName().toStdString() << " and "
                    << shown[j]->objectName().toStdString();
        }
        // A control that lies partly outside passes the filter above, which asks only for an
        // overlap with the window, and is caught here.
        for (QWidget *child : shown)
            EXPECT_TRUE(window->rect().contains(child->geometry())) << size << ": " << child->objectName().toStdString();
    };
    expectApart("compact");
    expectCaptionsWhole(window);
    keepShot(grabScreen(window->frameGeometry()), shot(QStringLiteral("read-window-compact")));
    // Displaying an item expands the window, so the compact checks had to come first.
    display(1);
    expectApart("expanded");
    expectCaptionsWhole(window);
}

} // namespace
} // namespace veluna::test
