// The read window offscreen: its load, the three reads on a scripted line
// with a virtual clock, their failures, the typed display and the listing.
#include "fixtures/memoryfixtures.h"
#include "support/qtprinters.h"
#include "support/readwindowsize.h"
#include "support/toolparts.h"

#include "windows/widgets/commandroad.h"
#include "windows/widgets/fonts.h"
#include "windows/widgets/wrappingbutton.h"
#include "windows/widgets/twips.h"
#include "windows/widgets/listcombo.h"
#include "windows/widgets/recordgrid.h"
#include "windows/read/form3.h"
#include "core/images/hexlisting.h"
#include "core/images/memoryimages.h"
#include "core/images/typeddisplay.h"
#include "line/frame.h"
#include "line/seriallink.h"

#include <QAccessible>
#include <QApplication>
#include <QTableView>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace veluna::test {
namespace {

using namespace std::chrono_literals;

// What the window showed when a request went out.
struct AtRequest {
    QByteArray frame;
    Clock::Duration at;
    // Read while the request goes out, before its reply is scheduled, so it shows what the blocks
    // before it left on the bar.
    int progress;
    QString caption;
};

// ScriptedTool brings the port, the virtual clock, the link, the box recorder and the images; this
// fixture adds the window and a device that answers from three memories. A click on a read button
// sends requests to answer(), whose replies arrive on the virtual clock, so a test can check the
// frames sent, the images and the labels once the click returns.
class Form3Window : public ::testing::Test, protected ScriptedTool {
protected:
    // Declared before the window, which is built on it and must be destroyed first. The lambda is
    // how a command gets its port opened; with port.refuseOpen set, the command sends nothing.
    CommandRoad road{link, boxes, [this] { link.openPort(PortName::com(1)); }};
    std::unique_ptr<form3> window;
    QList<AtRequest> seen;

    // The device's memories; the responder answers every read from them.
    QByteArray host = readMemoryFixture(pagerImage(0));
    // The two receivers start from different fixtures, so an answer taken from the wrong one shows
    // in the image.
    QByteArray internal = readMemoryFixture(receiverImage(3));
    QByteArray external = readMemoryFixture(receiverImage(6));
    // May rewrite (or empty: no reply) the reply to a block.
    std::function<QByteArray(int block, const QByteArray &reply)> alter;

    // The window must be up before a test reads isVisible() or the geometry, and the responder
    // must be in place before the first click, or a read would meet silence.
    void SetUp() override
    {
        window = std::make_unique<form3>(road, images);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        port.onRequest = [this](const QByteArray &request) { answer(request); };
    }

    // Stands in for the device: it notes the window's state first, then picks the memory and the
    // block out of the request's bytes. In 55 55 AA 01 0D 01 00 F0, index 4 is the command (0D,
    // the host read), index 5 the payload length and index 6 the block.
    void answer(const QByteArray &request)
    {
        seen.append({request, clock.now(), window->ProgressBar1->value(), window->Label1->text()});
        const std::uint8_t command = request[4];
        const int block = std::uint8_t(request[6]);
        // Both receivers are read with command 14. The external one's request carries a second
        // payload byte, so its length of 2 tells them apart.
        const bool externalReceiver = request[5] == 2;
        const QByteArray &memory = command == 13 ? host : externalReceiver ? external : internal;
        // Block 15 of the host, for example, is the 128 bytes from 1920 to 2047, the last of its
        // 2048.
        QByteArray reply = frame::reply(command, memory.mid(block * 128, 128));
        if (alter)
            reply = alter(block, reply);
        // An empty reply means silence: nothing is scheduled, and the read has to find that out by
        // waiting.
        if (!reply.isEmpty())
            port.arriveAfter(150ms, reply);
    }

    // Copies the first `size` bytes out, so that an image can be compared with a fixture; `size`
    // must not pass the end of the array.
    QByteArray image(const MemoryImages::Image &from, int size) const
    {
        return QByteArray(reinterpret_cast<const char *>(from.data()), size);
    }

    bool textBoxInSight() const
    {
        return window->Text1->geometry().bottom() < window->height();
    }

    // The display and listing texts end their lines with CR LF, while toPlainText() gives a bare
    // LF, so the expected text is converted before it is compared.
    static QString shownText(const QString &crlfText)
    {
        return QString(crlfText).replace("\r\n", "\n");
    }
};

// --- the window as it loads -------------------------------------------------

TEST_F(Form3Window, LoadsCompactWithItsControls)
{
    EXPECT_EQ(window->windowTitle(), "读取");
    // sizeOf(false) is the compact size and sizeOf(true) the expanded one, with the text box in
    // sight.
    EXPECT_EQ(window->size(), window->sizeOf(false)) << "opens at the compact size";
    EXPECT_EQ(window->minimumSize(), window->sizeOf(false)) << "grows from it, never smaller";
    EXPECT_GT(window->maximumWidth(), 10000) << "the operator may grow it";
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    const std::pair<const char *, const char *> buttons[] = {
        {"Command1", "读取主机"}, {"Command2", "读取内置接收机"}, {"Command3", "读取外置接收机"},
        {"Command4", "内存排列"}, {"Command5", "按类型显示"}};
    for (const auto &[name, caption] : buttons)
        EXPECT_EQ(window->findChild<QPushButton *>(name)->text(), caption) << name;
    const std::pair<const char *, const char *> labels[] = {
        {"Label5", "请选择显示的项目"}, {"Label6", "主机未读取"}, {"Label7", "分机未读取"}, {"Label1", "读取进度条"}};
    for (const auto &[name, text] : labels)
        EXPECT_EQ(window->findChild<QLabel *>(name)->text(), text) << name;
    EXPECT_FALSE(window->Command4->isVisible());
    EXPECT_TRUE(window->ProgressBar1->isVisible());
    EXPECT_EQ(window->Combo1->currentText(), "传呼号");
    EXPECT_EQ(window->Combo1->count(), 10);
    EXPECT_EQ(window->Label5->buddy(), window->Combo1);
    EXPECT_EQ(window->Label1->buddy(), window->ProgressBar1);
    EXPECT_FALSE(window->Text1->accessibleName().isEmpty());
    EXPECT_EQ(window->Label6->palette().color(QPalette::WindowText), QColor(192, 0, 0));
    EXPECT_FALSE(isExpanded(*window));
    // The compact window hides the text box by ending above it: the box keeps its place and is
    // uncovered when the window grows.
    EXPECT_GT(window->Text1->y(), window->height()) << "the text box lies below the compact window";
    EXPECT_GT(window->Label3->y(), window->ProgressBar1->geometry().bottom());
    EXPECT_GE(window->Label3->y(), window->height()) << "headings out of sight";
    EXPECT_GT(window->height(), window->ProgressBar1->geometry().bottom());
}

// The status labels: a screen reader hears the status as it stands.
// Grown by the operator: the text field and the file row follow the
// window's bottom, the grid takes the room beside the text field; back at
// the designed size all stands as designed.
TEST_F(Form3Window, GrowsWithItsFrame)
{
    // Fills the host image without a read on the line, so the display has records to show while
    // the window has not yet been through a read.
    takeFromFile(images, ImageKind::Host, readMemoryFixture(kFullHost));
    window->Combo1->setCurrentIndex(0);
    window->Command5_Click();
    const QSize designed = window->sizeOf(true);
    ASSERT_EQ(window->size(), designed);
    const QRect text = window->Text1->geometry();
    const QRect row = window->Command8->geometry();
    EXPECT_FALSE(window->grid->isVisible());

    // 600 pixels more in width give the grid its room, so the text field keeps its width and grows
    // by the 300 in height alone.
    window->resize(designed + QSize(600, 300));
    QApplication::processEvents();
    EXPECT_EQ(window->Text1->geometry(), text.adjusted(0, 0, 0, 300)) << "the text field as drawn, taller";
    EXPECT_EQ(window->Command8->geometry(), row.translated(0, 300)) << "the file row at the bottom";
    ASSERT_TRUE(window->grid->isVisible());
    EXPECT_GT(window->grid->geometry().left(), window->Text1->geometry().right());
    EXPECT_LE(window->grid->geometry().right(), window->width());
    EXPECT_EQ(window->grid->view->model()->rowCount(), 40) << "the pagers shown as the text shows them";

    // A read keeps the operator's size: the file row stays in sight.
    QTest::mouseClick(window->Command1, Qt::LeftButton);
    // From its designed size a read shrinks the window to the compact one; a size the operator has
    // set has to survive it.
    EXPECT_EQ(window->size(), designed + QSize(600, 300));
    EXPECT_TRUE(window->rect().contains(window->Command8->geometry()));

    // 100 pixels are too few for the grid, so the text field takes them all.
    window->resize(designed + QSize(100, 0));
    QApplication::processEvents();
    EXPECT_FALSE(window->grid->isVisible()) << "no room for the grid: the text field wider";
    EXPECT_EQ(window->Text1->width(), text.width() + 100);

    // Returning to the designed size must give exactly the first geometry: an error that added up
    // over the resizes would show here.
    window->resize(designed);
    QApplication::processEvents();
    EXPECT_EQ(window->Text1->geometry(), text);
    EXPECT_EQ(window->Command8->geometry(), row);
}

TEST_F(Form3Window, StatusLabelsSpeakTheirText)
{
    // Asks through the accessibility interface, as a screen reader does, so a label whose name
    // stayed fixed while its text changed would be caught.
    const auto heard = [](QLabel *label, QAccessible::Text what = QAccessible::Name) {
        return QAccessible::queryAccessibleInterface(label)->text(what);
    };
    EXPECT_EQ(heard(window->Label6), "主机未读取");
    EXPECT_EQ(heard(window->Label7), "分机未读取");
    QTest::mouseClick(window->Command1, Qt::LeftButton);
    QTest::mouseClick(window->Command2, Qt::LeftButton);
    EXPECT_EQ(heard(window->Label6), "主机内容已读取");
    EXPECT_EQ(heard(window->Label7), "分机内容已读取");
    EXPECT_EQ(heard(window->Label6, QAccessible::Description), "主机状态");
    EXPECT_EQ(heard(window->Label7, QAccessible::Description), "分机状态");
}

// The listing button is narrower than its caption: the caption takes two
// lines inside it.
TEST_F(Form3Window, ListingButtonHoldsItsCaptionOnTwoLines)
{
    auto *button = qobject_cast<WrappingButton *>(window->Command4);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->size(), twipsSize(495, 615));
    const QRect caption = button->captionRect();
    EXPECT_TRUE(button->rect().contains(caption));
    // Two pixels are allowed for rounding between the text's rectangle and the font's line height.
    EXPECT_GE(caption.height(), 2 * button->fontMetrics().height() - 2) << "two lines";
    EXPECT_GT(button->fontMetrics().horizontalAdvance(button->text()), button->width()) << "wider than the button on one line";
}

// The text box writes in a font whose Chinese characters take two Latin
// cells, small enough for its widest line, and its headings take the same.
TEST_F(Form3Window, ColumnsKeepToCellsAndTheWidestLineFits)
{
    const QFont font = window->Text1->font();
    // columnCell() gives the width of one Latin cell, or 0 for a font that cannot keep the
    // columns, so a zero here means that no fitting font was found.
    const qreal cell = columnCell(font);
    ASSERT_GT(cell, 0) << QFontInfo(font).family().toStdString();
    const QFontMetricsF metrics(font);
    EXPECT_DOUBLE_EQ(metrics.horizontalAdvance(display::kPagerHeading), 57 * cell);
    EXPECT_DOUBLE_EQ(metrics.horizontalAdvance(display::kTableHeading), 61 * cell);
    // Seven Chinese characters at two cells each and one space make 7 * 2 + 1 = 15 cells.
    EXPECT_DOUBLE_EQ(metrics.horizontalAdvance(QStringLiteral("数字新型 正反无")), 15 * cell);
    for (QLabel *heading : {window->Label2, window->Label3, window->Label4})
        EXPECT_EQ(heading->font(), font) << heading->objectName().toStdString();
    // The document keeps its margin on both sides inside the viewport, so twice the margin is lost
    // to the text; the next check leaves one more pixel for the cursor.
    const qreal room = window->Text1->viewport()->width() - 2 * window->Text1->document()->documentMargin();
    EXPECT_LE(display::kWidestLineCells * cell, room - 1) << "the widest line fits, the cursor too";
}

// A font that puts a Chinese character on other than two cells keeps no columns.
TEST(ColumnFonts, OnlyTwoCellChineseKeepsColumns)
{
    // Fixed-pitch Latin letters, but Chinese from another font, wider or narrower.
    QFont latinMono(QStringLiteral("DejaVu Sans Mono"));
    latinMono.setPixelSize(12);
    // Where this font is not installed Qt puts another in its place, and the check would then be
    // about an unknown font, so it is left out.
    if (QFontInfo(latinMono).family() == QLatin1String("DejaVu Sans Mono")) {
        EXPECT_EQ(columnCell(latinMono), 0);
    }
    // 5.5 is the widest cell allowed: the font found has to keep columns and stay within that
    // width.
    EXPECT_GT(columnCell(columnFont(5.5)), 0);
    EXPECT_LE(columnCell(columnFont(5.5)), 5.5);
}

// --- reads ------------------------------------------------------------------

TEST_F(Form3Window, HostReadTakesSixteenBlocksAtOneSecondEach)
{
    // A marker in the whole buffer: after the read it still stands from position 2048 on, which
    // shows that the image takes the buffer's tail along with the 2048 bytes read.
    images.rambuf.fill(0x5A);
    // A well-formed host reply with the wrong bytes. Taken for block 0 it would put 0x11 into the
    // first 128 positions, which the comparison with `host` below would catch.
    port.arriveNow(frame::reply(13, QByteArray(128, '\x11'))); // stale: before the read
    // Runs while the success box is up, the one moment at which the order of box and image can be
    // seen; after the click both are done.
    boxes.onShow = [this](const ShownBox &) {
        EXPECT_EQ(window->Label6->text(), "主机未读取") << "the box comes before the image is taken";
        EXPECT_FALSE(images.mainread);
    };
    QTest::mouseClick(window->Command1, Qt::LeftButton);

    ASSERT_EQ(seen.size(), 16);
    for (int block = 0; block < 16; ++block) {
        SCOPED_TRACE(block);
        EXPECT_EQ(seen[block].frame, frame::request(13, QByteArray(1, char(block))));
        EXPECT_EQ(seen[block].caption, "正在读取主机内容……");
        // The bar takes a block's own number when its reply arrives: the request for block 1 still
        // sees 0, that for block 2 sees 1 and that for block 15 sees 14.
        EXPECT_EQ(seen[block].progress, block == 0 ? 0 : block - 1) << "value after the previous block";
        if (block > 0) {
            // The replies come after 150 ms, yet the requests are a full second apart: the read
            // waits out its period and does not hurry on when a reply is in. The upper bound shows
            // that the reply's delay is not added to it.
            EXPECT_GE(seen[block].at - seen[block - 1].at, 1s);
            EXPECT_LT(seen[block].at - seen[block - 1].at, 1s + 1ms);
        }
    }
    // The frames above are compared with what frame::request builds; these literal bytes also pin
    // the builder itself.
    EXPECT_EQ(seen.first().frame, QByteArray::fromHex("5555AA010D0100F0"));
    EXPECT_EQ(boxes.shown, QList<ShownBox>({{BoxKind::Plain, "OK", "读取主机内容成功！"}}));
    EXPECT_EQ(image(images.mainram, 2048), host);
    EXPECT_EQ(images.mainram[2048], 0x5A) << "positions past the read keep the buffer's bytes";
    EXPECT_EQ(images.mainram[2500], 0x5A);
    // Sixteen blocks of 128 bytes.
    EXPECT_EQ(images.rampos, 2048);
    EXPECT_TRUE(images.mainread && images.anyread);
    EXPECT_FALSE(images.subread || images.lastsub);
    EXPECT_EQ(window->Label6->text(), "主机内容已读取");
    EXPECT_EQ(window->Label7->text(), "分机未读取");
    EXPECT_EQ(window->Label1->text(), "读取进度条");
    EXPECT_EQ(window->ProgressBar1->value(), 0);
    EXPECT_EQ(window->ProgressBar1->maximum(), 15);
    EXPECT_FALSE(isExpanded(*window));
}

TEST_F(Form3Window, ReceiverReadsWaitNineSecondsForTheFirstBlock)
{
    struct Case {
        // A pointer to member, so one table can name the button for both reads; it is applied to
        // the window at the click.
        QPushButton *form3::*button;
        // What follows the block number in the request: nothing for the internal receiver, a 01
        // byte for the external one.
        QByteArray payloadTail;
        const char *caption;
        const char *success;
        const QByteArray *memory;
    };
    const Case cases[] = {
        {&form3::Command2, {}, "正在读取内置接收机内容……", "读取内置接收机内容成功！", &internal},
        {&form3::Command3, QByteArray(1, '\x01'), "正在读取外置接收机内容……", "读取外置接收机内容成功！", &external},
    };
    // A host read first: the receiver reads leave its bytes past 255.
    QTest::mouseClick(window->Command1, Qt::LeftButton);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.caption);
        seen.clear();
        boxes.clear();
        QTest::mouseClick(window.get()->*c.button, Qt::LeftButton);
        // A receiver holds 256 bytes, so two blocks are the whole read.
        ASSERT_EQ(seen.size(), 2);
        EXPECT_EQ(seen[0].frame, frame::request(14, QByteArray(1, '\0') + c.payloadTail));
        EXPECT_EQ(seen[1].frame, frame::request(14, QByteArray(1, '\1') + c.payloadTail));
        EXPECT_GE(seen[1].at - seen[0].at, 9s);
        EXPECT_LT(seen[1].at - seen[0].at, 9s + 1ms);
        // Receiver reads count blocks from one on the bar: with block 0 in, it shows 1 of 2. A
        // host read would still show 0 there.
        EXPECT_EQ(seen[1].progress, 1);
        EXPECT_EQ(seen[1].caption, c.caption);
        EXPECT_EQ(window->ProgressBar1->maximum(), 2);
        EXPECT_EQ(window->ProgressBar1->value(), 0);
        EXPECT_EQ(boxes.shown, QList<ShownBox>({{BoxKind::Plain, "OK", c.success}}));
        EXPECT_EQ(image(images.subram, 256), *c.memory);
        // The receiver read overwrites the first 256 positions of the shared buffer, and the whole
        // buffer becomes the image, so the earlier host read's bytes are still found behind them.
        EXPECT_EQ(image(images.subram, 2048).mid(256), host.mid(256));
        EXPECT_EQ(image(images.mainram, 2048), host);
        EXPECT_TRUE(images.subread && images.lastsub && images.mainread);
        EXPECT_EQ(window->Label7->text(), "分机内容已读取");
        EXPECT_EQ(window->Label6->text(), "主机内容已读取");
    }
}

TEST_F(Form3Window, RepliesBehindNoiseStillGiveTheExactImage)
{
    // The memory holds the reply headers of both reads.
    host.replace(300, 5, QByteArray::fromHex("55AA020D80"));
    // Position 1000 lies in block 7 (896 to 1023), so these header bytes reach the reader inside a
    // payload, where they must be taken as data and not as the start of a new reply.
    host.replace(1000, 6, QByteArray::fromHex("55AA020E8055"));
    internal.replace(10, 5, QByteArray::fromHex("55AA020E80"));
    // Each prefix holds bytes that look like the start of a frame, so the reader has to drop a
    // false start without losing the true one right behind it.
    const QByteArray prefixes[] = {
        QByteArray::fromHex("550055AA01"),       // garbage holding lead-in bytes
        QByteArray::fromHex("55"),               // a doubled lead-in: 55 55 AA ...
        frame::request(13, QByteArray(1, '\0')), // an echo of a request
    };
    for (const QByteArray &prefix : prefixes) {
        SCOPED_TRACE(prefix.toHex().toStdString());
        alter = [&prefix](int, const QByteArray &reply) { return prefix + reply; };
        boxes.clear();
        QTest::mouseClick(window->Command1, Qt::LeftButton);
        QTest::mouseClick(window->Command2, Qt::LeftButton);
        EXPECT_EQ(boxes.shown.size(), 2);
        EXPECT_EQ(image(images.mainram, 2048), host);
        EXPECT_EQ(image(images.subram, 256), internal);
    }
}

// A block that goes wrong ends the read and leaves images and flags as
// they were; the buffer keeps the blocks stored up to then.
TEST_F(Form3Window, FailedReadsLeaveImagesAndFlags)
{
    // Where the read breaks: no reply in time, a reply shorter or longer than 128 bytes, a request
    // that cannot be written, or a port that fails while the reply is awaited.
    enum class Fault { Silent, Length127, Length200, WriteFails, ReadFails };
    struct Case {
        const char *name;
        QPushButton *form3::*button;
        // The block that fails; those before it arrive whole.
        int block;
        Fault fault;
        const char *message;
        // A silent block leaves the bar at its predecessor (6 for host block 7), while one of the
        // wrong length has already moved it (3 for host block 3), since the bar moves before the
        // length is checked. A failed write leaves it at 0.
        int progress;
        const char *caption;
    };
    // A failed write also differs in its texts: the message names the memory being read, and the
    // caption keeps saying that the read is under way.
    const Case cases[] = {
        {"no reply to host block 7", &form3::Command1, 7, Fault::Silent, "通讯失败！请检查连线！", 6, "读取进度条"},
        {"host block 3 of 127 bytes", &form3::Command1, 3, Fault::Length127, "接收数据长度错误！", 3, "读取进度条"},
        {"port gone before host block 4", &form3::Command1, 4, Fault::WriteFails, "读取主机内容失败！", 0,
         "正在读取主机内容……"},
        {"port gone while waiting for host block 2", &form3::Command1, 2, Fault::ReadFails, "通讯失败！请检查连线！", 1,
         "读取进度条"},
        {"no reply to internal block 1", &form3::Command2, 1, Fault::Silent, "通讯失败！请检查连线！", 1, "读取进度条"},
        {"external block 0 of 200 bytes", &form3::Command3, 0, Fault::Length200, "接收数据长度错误！", 1, "读取进度条"},
        {"port gone before external block 1", &form3::Command3, 1, Fault::WriteFails, "读取外置接收机内容失败！", 0,
         "正在读取外置接收机内容……"},
    };
    // The members are swapped for other memories before each case, so the ones under test are kept
    // here to be put back.
    const QByteArray newHost = host, newInternal = internal, newExternal = external;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Complete reads of other memories first.
        host = readMemoryFixture(voiceImage(3));
        // These reads fill the buffer and both images with bytes unlike those of the failing read,
        // so whatever that read stores, or wrongly keeps, can be told apart. They also leave
        // lastsub true at the start of each case.
        internal = external = readMemoryFixture(receiverImage(7));
        alter = nullptr;
        QTest::mouseClick(window->Command1, Qt::LeftButton);
        QTest::mouseClick(window->Command2, Qt::LeftButton);
        host = newHost;
        internal = newInternal;
        external = newExternal;
        // A copy of images, flags and buffer, taken after the complete reads and before the
        // failing one.
        const MemoryImages before = images;
        const bool hostRead = c.button == &form3::Command1;
        const QByteArray &memory = hostRead ? host : c.button == &form3::Command2 ? internal : external;

        alter = [&](int block, const QByteArray &reply) {
            // Set while the block before is being answered: that reply still arrives, and the next
            // request is the first write to fail. It needs c.block to be at least 1.
            if (c.fault == Fault::WriteFails && block == c.block - 1)
                port.failWrites = true; // the device is gone before the next request
            if (block != c.block)
                return reply;
            switch (c.fault) {
            case Fault::Silent: return QByteArray();
            case Fault::Length127: return frame::reply(13, memory.mid(block * 128, 127));
            case Fault::Length200: return frame::reply(14, QByteArray(200, '\x42'));
            // The reply is still scheduled, but the port fails when it is read, so the case ends
            // as silence does.
            case Fault::ReadFails: port.failReads = true; return reply;
            case Fault::WriteFails: return reply;
            }
            return reply;
        };
        // The two complete reads showed their own success boxes, which must not count here.
        boxes.clear();
        QTest::mouseClick(window.get()->*c.button, Qt::LeftButton);
        // The cases share one port, so its faults are cleared before the next case begins with
        // complete reads.
        port.failReads = port.failWrites = false;

        EXPECT_EQ(boxes.shown, QList<ShownBox>({{BoxKind::Error, "错误", c.message}}));
        EXPECT_EQ(window->ProgressBar1->value(), c.progress);
        EXPECT_EQ(window->Label1->text(), c.caption);
        EXPECT_FALSE(isExpanded(*window));
        EXPECT_EQ(images.mainram, before.mainram);
        EXPECT_EQ(images.subram, before.subram);
        EXPECT_EQ(images.mainread, before.mainread);
        EXPECT_EQ(images.subread, before.subread);
        EXPECT_EQ(images.anyread, before.anyread);
        // The flag is set when a read starts and is not put back on failure. It was true before,
        // so the host cases see it turn false although their image was never taken.
        EXPECT_EQ(images.lastsub, !hostRead) << "follows the read started";
        // For host block 7 the first 7 * 128 = 896 bytes are new, and from 896 on the buffer is as
        // it was before, since a block of the wrong length is not stored even in part.
        EXPECT_EQ(image(images.rambuf, 128 * c.block), memory.left(128 * c.block)) << "blocks stored before";
        EXPECT_EQ(image(images.rambuf, 2501).mid(128 * c.block), image(before.rambuf, 2501).mid(128 * c.block))
            << "nothing of the failed block or after it";
    }
}

TEST_F(Form3Window, ClosedPortChangesNothing)
{
    port.refuseOpen = true;
    // Set by hand so that a change would show: with no open port the read does not count as
    // started, and the flag stays.
    images.lastsub = false;
    QTest::mouseClick(window->Command2, Qt::LeftButton);
    EXPECT_TRUE(port.requests.isEmpty());
    EXPECT_TRUE(boxes.shown.isEmpty());
    EXPECT_FALSE(images.lastsub);
    EXPECT_EQ(window->Label1->text(), "读取进度条");
}

// --- showing again ------------------------------------------------------------

TEST_F(Form3Window, EachShowingLoadsAfresh)
{
    QTest::mouseClick(window->Command1, Qt::LeftButton);
    window->Combo1->setCurrentIndex(1);
    QTest::mouseClick(window->Command5, Qt::LeftButton);
    // The listing button is hidden until the label Label5 has been clicked five times.
    for (int click = 0; click < 5; ++click)
        QTest::mouseClick(window->Label5, Qt::LeftButton);
    ASSERT_TRUE(window->Command4->isVisible());

    // The same window object is closed and shown again. The status label is filled from the
    // images, which outlive the showing, while the text, the choice, the size and the listing
    // button start anew.
    window->close();
    window->show();
    EXPECT_EQ(window->Label6->text(), "主机内容已读取");
    EXPECT_EQ(window->Text1->toPlainText(), "");
    EXPECT_EQ(window->Combo1->currentText(), "传呼号");
    EXPECT_EQ(selectedIndex(window->Combo1), 0);
    EXPECT_FALSE(isExpanded(*window));
    EXPECT_FALSE(window->Command4->isVisible());
    // The five clicks of the first showing must not count on: four fresh ones leave the button
    // hidden.
    for (int click = 0; click < 4; ++click)
        QTest::mouseClick(window->Label5, Qt::LeftButton);
    EXPECT_FALSE(window->Command4->isVisible()) << "four clicks";
    QTest::mouseClick(window->Label5, Qt::LeftButton);
    EXPECT_TRUE(window->Command4->isVisible()) << "the fifth";
}

// --- typed display ---------------------------------------------------------------

TEST_F(Form3Window, TypedDisplayExpandsUnderItsHeading)
{
    QTest::mouseClick(window->Command5, Qt::LeftButton);
    EXPECT_EQ(boxes.shown, QList<ShownBox>({{BoxKind::Plain, "错误", "读取数据区为空，请先读取主机或分机内容后再点击此按钮！"}}));
    EXPECT_FALSE(isExpanded(*window)) << "nothing read: only the box";

    QTest::mouseClick(window->Command1, Qt::LeftButton);
    QTest::mouseClick(window->Command5, Qt::LeftButton);
    EXPECT_TRUE(isExpanded(*window));
    EXPECT_TRUE(textBoxInSight());
    EXPECT_TRUE(window->Label3->isVisible());
    EXPECT_FALSE(window->Label4->isVisible() || window->Label2->isVisible());
    // The first check ties the box to typedDisplay(); the literal first line after it pins the
    // spacing, which the two could otherwise get wrong together.
    EXPECT_EQ(window->Text1->toPlainText(), shownText(display::typedDisplay(0, images).text));
    EXPECT_TRUE(window->Text1->toPlainText().startsWith("  1     1 2 3 4 5 6 7     反     中文字符    1200    音调1\n"))
        << window->Text1->toPlainText().left(60).toStdString();

    // No table callers: the box, under the table heading.
    boxes.clear();
    // The host fixture holds no table callers, so this choice gives a box instead of a text; the
    // window still expands and its heading still changes.
    window->Combo1->setCurrentIndex(1);
    QTest::mouseClick(window->Command5, Qt::LeftButton);
    EXPECT_EQ(boxes.shown, QList<ShownBox>({{BoxKind::Error, "注意", "没有餐桌号！"}}));
    EXPECT_TRUE(window->Label4->isVisible());
    EXPECT_FALSE(window->Label3->isVisible());
    EXPECT_EQ(window->Text1->toPlainText(), "");

    EXPECT_EQ(boxes.owners.last(), window.get()) << "the box over the read window";

    // Typed over: no entry chosen.
    window->Combo1->lineEdit()->setText("传呼");
    QTest::mouseClick(window->Command5, Qt::LeftButton);
    EXPECT_TRUE(isExpanded(*window));
    EXPECT_FALSE(window->Label3->isVisible() || window->Label4->isVisible());
    EXPECT_EQ(window->Text1->toPlainText(), "");

    // A read brings the compact size back.
    QTest::mouseClick(window->Command2, Qt::LeftButton);
    EXPECT_FALSE(isExpanded(*window));
    // The last read was the receiver's, which is where this entry takes its number from.
    window->Combo1->setCurrentIndex(3);
    QTest::mouseClick(window->Command5, Qt::LeftButton);
    EXPECT_EQ(window->Text1->toPlainText(), "此接收机的号码为： 34号");
}

TEST_F(Form3Window, GetvoicevalueAppendsTheKeyPhrase)
{
    // The phrase is added behind the text already in the box. Codes 14 and 16 between them add a
    // single phrase, so a code without one leaves the text as it stands.
    window->Text1->setPlainText("按键1的语音提示内容为：");
    window->voicecode = 14;
    window->getvoicevalue();
    window->voicecode = 16;
    window->getvoicevalue();
    EXPECT_EQ(window->Text1->toPlainText(), "按键1的语音提示内容为：“Bill”");
}

// --- hex listing -------------------------------------------------------------------

class PaintCounter : public QObject {
public:
    int paints = 0;
    // Returns false so that the event goes on to the viewport: the filter counts paints and does
    // not swallow them.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

TEST_F(Form3Window, ListingGrowsByteByByte)
{
    for (int click = 0; click < 5; ++click)
        QTest::mouseClick(window->Label5, Qt::LeftButton);
    // The button can be shown before anything has been read; the click then gives the box and
    // leaves the window compact.
    QTest::mouseClick(window->Command4, Qt::LeftButton);
    EXPECT_EQ(boxes.shown, QList<ShownBox>({{BoxKind::Plain, "错误", "读取数据区为空，请先读取主机或分机内容后再点击此按钮！"}}));
    EXPECT_FALSE(isExpanded(*window));

    QTest::mouseClick(window->Command1, Qt::LeftButton);
    QTest::mouseClick(window->Command5, Qt::LeftButton); // pager heading shown
    PaintCounter counter;
    // The text edit paints on its viewport, so the filter sits there; on the widget itself it
    // would miss these paints.
    window->Text1->viewport()->installEventFilter(&counter);
    QTest::mouseClick(window->Command4, Qt::LeftButton);
    EXPECT_GE(counter.paints, 2048) << "a repaint after each byte";
    EXPECT_TRUE(isExpanded(*window));
    EXPECT_TRUE(window->Label2->isVisible());
    EXPECT_FALSE(window->Label3->isVisible() || window->Label4->isVisible());
    EXPECT_EQ(window->Text1->toPlainText(), shownText(listing::hexListing(images)));
    const QStringList lines = window->Text1->toPlainText().split('\n');
    // 2048 bytes at 16 to a line fill 128 lines, and the address of the next line, 800H (2048), is
    // written after them with no bytes behind it.
    ASSERT_EQ(lines.size(), 129);
    EXPECT_TRUE(lines.first().startsWith("000H -- 4B 12 34 56 70 "));
    EXPECT_EQ(lines.last(), "800H -- ");

    // The byte heading stands over the byte columns.
    QTextCursor firstByte(window->Text1->document());
    // The first byte stands right after the address label, so the label's length is the cursor
    // position to measure.
    firstByte.setPosition(listing::addressLabel(0).size());
    // cursorRect() speaks in viewport coordinates, so the point is mapped to the window, where the
    // heading's x is measured.
    const int column = window->Text1->viewport()->mapTo(window.get(), window->Text1->cursorRect(firstByte).topLeft()).x();
    EXPECT_NEAR(window->Label2->x(), column, 2);
}

TEST_F(Form3Window, ListingAfterAFailedReceiverReadMixesTheReads)
{
    // Fills the shared buffer with host bytes, for the receiver read to overwrite in part.
    QTest::mouseClick(window->Command1, Qt::LeftButton);
    alter = [](int block, const QByteArray &reply) { return block == 1 ? QByteArray() : reply; };
    QTest::mouseClick(window->Command2, Qt::LeftButton);
    // Called directly, since the button is still hidden and a click would not reach it.
    window->Command4_Click();
    MemoryImages expected;
    // Block 0 came from the receiver; block 1 stayed silent, so positions 128 to 255 still hold
    // the host's bytes.
    const QByteArray mixed = internal.left(128) + host.mid(128, 128);
    std::copy(mixed.begin(), mixed.end(), expected.rambuf.begin());
    // The listing takes its length from this flag: 256 bytes after a receiver read, 2048 after a
    // host read.
    expected.lastsub = true;
    EXPECT_EQ(window->Text1->toPlainText(), shownText(listing::hexListing(expected)));
    // 256 bytes at 16 to a line end 16 lines; the last address stands after them without a line
    // break.
    EXPECT_EQ(window->Text1->toPlainText().count('\n'), 16);
}

TEST_F(Form3Window, ListingAfterAFailedHostReadHasAllLines)
{
    alter = [](int block, const QByteArray &reply) { return block == 3 ? QByteArray() : reply; };
    QTest::mouseClick(window->Command1, Qt::LeftButton);
    // This read has blocks 0 and 1 alone, so the fault at block 3 does not touch it. It completes,
    // and with something read the listing no longer answers with the box.
    QTest::mouseClick(window->Command2, Qt::LeftButton);
    alter = [](int block, const QByteArray &reply) { return block == 3 ? QByteArray() : reply; };
    QTest::mouseClick(window->Command1, Qt::LeftButton);
    window->Command4_Click();
    MemoryImages expected;
    const QByteArray mixed = host.left(384) + internal.mid(384);
    std::copy(mixed.begin(), mixed.end(), expected.rambuf.begin());
    EXPECT_EQ(window->Text1->toPlainText(), shownText(listing::hexListing(expected)));
    // The host read stopped after 384 bytes, yet all 128 lines are listed: the length follows the
    // kind of read started last, not how much of it arrived.
    EXPECT_EQ(window->Text1->toPlainText().count('\n'), 128);
}

} // namespace
} // namespace veluna::test
