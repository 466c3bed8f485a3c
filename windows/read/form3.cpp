// The read window: its controls, places, sizes and load.
#include "form3.h"

#include "comparejob.h"
#include "exportjob.h"
#include "filedialogs.h"
#include "filerow.h"
#include "imagefilejobs.h"
#include "importjob.h"
#include "printjob.h"
#include "planjobs.h"
#include "restorejob.h"
#include "core/images/hexlisting.h"
#include "core/series/memoryreads.h"
#include "core/images/memoryimages.h"
#include "core/images/boxtext.h"
#include "core/images/imagetexts.h"
#include "core/texts/language.h"

#include "windows/widgets/commandroad.h"
#include "windows/widgets/fonts.h"
#include "windows/widgets/screenpaint.h"
#include "windows/widgets/widgets.h"
#include "windows/widgets/windowplacement.h"
#include "windows/widgets/wrappingbutton.h"
#include "windows/widgets/listcombo.h"
#include "windows/widgets/recordgrid.h"
#include "windows/widgets/messageboxes.h"
#include "windows/widgets/twips.h"

#include <QEvent>
#include <QResizeEvent>
#include <algorithm>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace veluna {

namespace {

// Outer sizes of the window as designed; the inner area leaves room for a
// title bar and a thin border.
constexpr int kWidthTwips = 5985;
constexpr int kCompactHeightTwips = 2750;
constexpr int kExpandedHeightTwips = 6800;
constexpr int kFrameWidthTwips = 90;
constexpr int kFrameHeightTwips = 450;

constexpr int kHeadingTopTwips = 2400;

const QColor kStatusColour(192, 0, 0);
constexpr int kClicksToShowListing = 5;

// Room the text field keeps between its frame and its letters.
constexpr int kTextMargin = 2;
// Between the item list, grown for its entries, and the button beside it.
constexpr int kListGapTwips = 90;
// The least width beyond the designed one that the grid takes beside the
// text field; less widens the text field.
constexpr int kGridLeastTwips = 3000;
constexpr int kGridGapTwips = 120;

// A list grown, where its longest entry needs it, up to `right` (the
// control beside it), so that a chosen entry shows whole in its field.
void widenForEntries(QComboBox *list, int right)
{
    int widest = 0;
    for (int entry = 0; entry < list->count(); ++entry)
        widest = std::max(widest, list->fontMetrics().horizontalAdvance(list->itemText(entry)));
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
    constexpr int kFieldMargins = 2 * 2; // a line edit's own, either side
    const int needed = list->width() - field.width() + kFieldMargins + widest;
    list->resize(std::clamp(needed, list->width(), std::max(list->width(), right - list->x())), list->height());
}

} // namespace

form3::form3(CommandRoad &road, MemoryImages &images, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      road_(road), boxes_(road.boxes()), images_(images), systemDialogs_(std::make_unique<QtFileDialogs>())
{
    setObjectName(QStringLiteral("form3"));
    setWindowTitle(tr("读取"));
    buildWindow();
    takeSize(false);
}

form3::~form3() = default;

void form3::buildWindow()
{
    const double dpi = logicalDpiOf(this);
    const auto place = [dpi](QWidget *widget, int left, int top, int width, int height) {
        widget->setGeometry(twipsRect(left, top, width, height, dpi));
    };
    const auto placeLabel = [dpi](QLabel *label, int left, int top) {
        label->adjustSize();
        label->move(twipsToPixels(left, dpi), twipsToPixels(top, dpi));
    };

    Command1 = makeButton(QStringLiteral("Command1"), tr("读取主机"), this);
    Command2 = makeButton(QStringLiteral("Command2"), tr("读取内置接收机"), this);
    Command3 = makeButton(QStringLiteral("Command3"), tr("读取外置接收机"), this);
    place(Command1, 360, 240, 1455, 495);
    place(Command2, 2160, 240, 1455, 495);
    place(Command3, 3960, 240, 1455, 495);

    Label5 = makeLabel(QStringLiteral("Label5"), tr("请选择显示的项目"), this);
    placeLabel(Label5, 2040, 1080);
    Label5->installEventFilter(this);
    // Designed narrower than its caption: the caption takes two lines.
    Command4 = new WrappingButton(tr("内存排列"), this);
    Command4->setObjectName(QStringLiteral("Command4"));
    Command4->setAutoDefault(false);
    place(Command4, 5400, 1080, 495, 615);
    Command4->hide();

    Label6 = makeLabel(QStringLiteral("Label6"), translated(imagetexts::kHostNotRead), this);
    Label7 = makeLabel(QStringLiteral("Label7"), translated(imagetexts::kReceiverNotRead), this);
    for (QLabel *status : {Label6, Label7}) {
        QPalette palette = status->palette();
        palette.setColor(QPalette::WindowText, kStatusColour);
        status->setPalette(palette);
    }
    // A screen reader hears the status itself; the role is its description.
    Label6->setAccessibleDescription(tr("主机状态"));
    Label7->setAccessibleDescription(tr("分机状态"));
    placeLabel(Label6, 480, 1200);
    placeLabel(Label7, 480, 1440);

    Command5 = makeButton(QStringLiteral("Command5"), tr("按类型显示"), this);
    place(Command5, 4200, 1200, 1095, 495);
    Combo1 = new ListCombo(display::shownItemNames(), this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Label5->setBuddy(Combo1);
    place(Combo1, 1920, 1320, 1815, 300);
    widenForEntries(Combo1, Command5->x() - twipsToPixels(kListGapTwips, dpi));

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setValue(0);
    place(ProgressBar1, 600, 1950, 4695, 255);
    // The caption stands above the bar: higher than designed where the
    // font is taller than the room between them.
    Label1 = makeLabel(QStringLiteral("Label1"), translated(reads::kIdleCaption), this);
    Label1->setBuddy(ProgressBar1);
    placeLabel(Label1, 240, 1750);
    Label1->move(Label1->x(), std::min(Label1->y(), ProgressBar1->y() - Label1->height()));

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAccessibleName(tr("读取的内容"));
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->document()->setDocumentMargin(kTextMargin);
    place(Text1, 120, 2640, 5655, 3495);
    designedText_ = Text1->geometry();
    Text1->setFont(columnFont(widestCell()));
    grid = new RecordGrid(this);
    grid->hide();

    Label4 = makeLabel(QStringLiteral("Label4"), translated(display::kTableHeading), this);
    Label3 = makeLabel(QStringLiteral("Label3"), translated(display::kPagerHeading), this);
    Label2 = makeLabel(QStringLiteral("Label2"), listing::kByteHeading, this);
    for (QLabel *heading : {Label4, Label3, Label2}) {
        heading->setFont(Text1->font());
        heading->adjustSize();
        heading->hide();
    }
    placeHeadings();
    buildFileRow();

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
}

// The jobs of the row, in its order from the left.
void form3::buildFileRow()
{
    fileRow_ = std::make_unique<FileRow>(
        RowJobParts{.window = *this, .road = road_, .images = images_, .view = *this, .dialogs = systemDialogs_.get()});
    Command6 = fileRow_->add<SaveImageJob>();
    Command7 = fileRow_->add<OpenImageJob>();
    Command11 = fileRow_->add<CompareImageJob>();
    Command9 = fileRow_->add<ImportListJob>();
    Command10 = fileRow_->add<ExportListJob>();
    Command8 = fileRow_->add<RestoreJob>();
    Command12 = fileRow_->add<PrintSheetJob>();
    Command13 = fileRow_->add<SitePlanJob>();
    Command14 = fileRow_->add<ExportPlanJob>();
    fileRow_->place(kWidthTwips - kFrameWidthTwips);
}

void form3::setFileDialogs(FileDialogs &dialogs)
{
    fileRow_->parts().dialogs = &dialogs;
}

void form3::setServiceKeyNotice(NoticeWindow *notice)
{
    fileRow_->parts().serviceKeyNotice = notice;
}

// The widest a Latin cell of the text field may be, so that its widest line
// fits between its frame, its margins and its vertical scroll bar.
qreal form3::widestCell() const
{
    const int scrollBar = Text1->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Text1->verticalScrollBar());
    const int cursor = 1;
    const int room = Text1->width() - 2 * Text1->frameWidth() - scrollBar - 2 * kTextMargin - cursor;
    return qreal(room) / display::kWidestLineCells;
}

// The headings stand on the cells of the text field's columns: the table and
// pager headings from where the box writes its first letter, the byte
// heading behind the width of an address label.
void form3::placeHeadings()
{
    const int textLeft = Text1->viewport()->mapTo(this, QPoint(0, 0)).x() + kTextMargin
                         - Text1->horizontalScrollBar()->value();
    const int top = twipsToPixels(kHeadingTopTwips, logicalDpiOf(this));
    const int labelWidth = qRound(QFontMetricsF(Text1->font()).horizontalAdvance(listing::addressLabel(0)));
    Label3->move(textLeft, top);
    Label4->move(textLeft, top);
    Label2->move(textLeft + labelWidth, top);
}

QSize form3::sizeOf(bool expanded) const
{
    // The file row below the text field adds to the expanded size.
    const int height = expanded ? kExpandedHeightTwips + fileRow_->heightTwips() : kCompactHeightTwips;
    return twipsSize(kWidthTwips - kFrameWidthTwips, height - kFrameHeightTwips, logicalDpiOf(this));
}

// Grown while a command runs, the window is on the screen at its new size
// before the command goes on.
void form3::takeSize(bool expanded)
{
    // At one of its designed sizes the window takes the other; a window the
    // operator sized (or maximised) keeps its size, grown where the new
    // size needs more, so that the file row stays in sight.
    const QSize designed = sizeOf(expanded);
    const bool asDesigned = size() == sizeOf(true) || size() == sizeOf(false);
    if (!isVisible() || (asDesigned && !isMaximized() && !isFullScreen()))
        resizeExposed(this, designed);
    else if (!isMaximized() && !isFullScreen())
        resizeExposed(this, size().expandedTo(designed));
    setMinimumSize(designed);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    placeForSize();
    if (isVisible() && !isMaximized() && !isFullScreen())
        keepOnScreen(this); // grown past the screen's edge, it moves back on
}

void form3::placeForSize()
{
    if (!fileRow_)
        return; // still being built
    const QSize designed = sizeOf(true);
    const int wider = std::max(0, width() - designed.width());
    const int taller = std::max(0, height() - designed.height());
    const double dpi = logicalDpiOf(this);
    const bool besideGrid = wider >= twipsToPixels(kGridLeastTwips, dpi);
    QRect text = designedText_.adjusted(0, 0, besideGrid ? 0 : wider, taller);
    Text1->setGeometry(text);
    grid->setVisible(besideGrid);
    if (besideGrid) {
        const int gap = twipsToPixels(kGridGapTwips, dpi);
        grid->setGeometry(text.right() + 1 + gap, text.top(), width() - text.right() - 1 - 2 * gap, text.height());
    }
    fileRow_->lower(taller);
}

void form3::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeForSize();
}

void form3::showHeading(display::Heading heading)
{
    placeHeadings();
    Label2->hide();
    Label3->setVisible(heading == display::Heading::Pagers);
    Label4->setVisible(heading == display::Heading::TableCallers);
}

void form3::showBox(const BoxText &box)
{
    BoxesOver over(boxes_, this);
    veluna::showBox(boxes_, box);
}

// CR LF line ends become the box's own line breaks.
void form3::showText(display::Heading heading, const QString &text)
{
    takeSize(true);
    showHeading(heading);
    Text1->setPlainText(text);
}

void form3::clearText()
{
    Text1->clear();
    showHeading(display::Heading::None);
}

int form3::chosenItem() const
{
    return selectedIndex(Combo1);
}

void form3::appendText1(const QString &text)
{
    QTextCursor end(Text1->document());
    end.movePosition(QTextCursor::End);
    end.insertText(text);
}

void form3::showStatus()
{
    Label6->setText(hostStatus(images_));
    Label7->setText(receiverStatus(images_));
    Label6->adjustSize();
    Label7->adjustSize();
    Label6->show();
    Label7->show();
}

void form3::setCaption(const QString &caption)
{
    Label1->setText(caption);
    Label1->adjustSize();
}

void form3::form3_Load()
{
    showStatus();
    listclicks_ = 0;
    Command4->hide();
    setCaption(translated(reads::kIdleCaption));
    ProgressBar1->show();
    takeSize(false);
    Text1->clear();
    Combo1->setCurrentIndex(0);
    Combo1->setEditText(Combo1->itemText(0));
}

void form3::showEvent(QShowEvent *event)
{
    // A showing asked for by the program, not one the window system makes
    // (restoring it) runs the load.
    if (!event->spontaneous())
        form3_Load();
    QWidget::showEvent(event);
}

bool form3::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Label5 && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        Label5_Click();
    return QWidget::eventFilter(watched, event);
}

void form3::Label5_Click()
{
    if (listclicks_ < kClicksToShowListing && ++listclicks_ == kClicksToShowListing)
        Command4->show();
}

} // namespace veluna
