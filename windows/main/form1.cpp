/*
 * Builds the main window in code, gives it its starting values and guards how it closes. The
 * constructor drives the order: the build functions create the widgets and store them in the
 * members, then the handlers and field rules are attached, the port's callbacks are set, and
 * Form1_Load fills in the starting state. Commands go through road_, which also decides whether a
 * close happens now or waits for the running command. The port's callbacks refer back to the
 * window, so the destructor takes them away again.
 */
#include "form1.h"
#include "porttexts.h"

#include "windows/widgets/fieldrules.h"
#include "windows/widgets/fonts.h"
#include "windows/widgets/noticewindow.h"
#include "windows/widgets/widgets.h"

#include "common/codetables.h"
#include "core/texts/codenames.h"
#include "core/commands/pagerrequest.h"
#include "windows/widgets/listcombo.h"
#include "windows/widgets/twips.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <algorithm>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <tuple>

// The icon lives in this library's resources.
static void initResources()
{
    // The macro declares a function of the global namespace, so it has to be used outside
    // namespace veluna; that is why this helper stands above it.
    Q_INIT_RESOURCE(veluna);
}

namespace veluna {

namespace {

// Twips are 1/1440 inch, so at 96 dpi one pixel is 15 twips: the window is designed about 563 by
// 407 pixels, and 615 twips for a button come to 41 pixels.
constexpr int kWidthTwips = 8450;
constexpr int kHeightTwips = 6100;
constexpr int kShortButtonTwips = 615;
const QColor kReceiverButtonFace(0xC0, 0xC0, 0xC0);

// A button face of its own colour, set once in its palette. A style sheet
// would hand the style a fresh palette on every paint, and the style keeps
// a picture of the button in the pixmap cache for each palette it meets:
// another 13 KB with every repaint of the window, until the cache is full.
void paintFace(QPushButton *button, const QColor &colour)
{
    // Works on a copy, so the roles not set here keep the button's present colours; nothing
    // changes on screen until setPalette hands the copy back.
    QPalette face = button->palette();
    face.setColor(QPalette::Button, colour);
    face.setColor(QPalette::Window, colour);
    button->setPalette(face);
}

} // namespace

// CustomizeWindowHint turns off the default title bar, so the window has just the parts listed:
// title, system menu and close button, with no minimise or maximise. The callback given to road_
// calls openport() on a window whose widgets are not built yet, so it must not run before
// buildWindow has returned.
Form1::Form1(SerialLink &link, MessageBoxes &boxes, MemoryImages &images, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint),
      link_(link), boxes_(boxes), images_(images), road_(link, boxes, [this] { openport(); })
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Veluna"));
    initResources();
    setWindowIcon(QIcon(QStringLiteral(":/veluna.svg")));
    // The widget pointers have no initial value in the header. Everything from connectHandlers
    // down to Form1_Load uses them, so this has to come first.
    buildWindow();
    Form2 = makeServiceKeyNotice(this);
    Form4 = makeUrgeDishNotice(this);
    connectHandlers();
    wireFieldRules();
    // repaint() draws at once, while update() would wait for the event loop to run again, which a
    // command in progress can hold up.
    road_.port().setAfterSend([this] { repaint(); });
    road_.port().setOnPortLost([this] { showPortLost(); });
    // Once the command's box is gone and its handler has returned.
    road_.setCarryOutClose([this] { QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection); });
    Form1_Load();
}

Form1::~Form1()
{
    // Both callbacks captured this window. The body of the destructor runs while road_ still
    // exists, so the port can be reached here and emptied of them before the members go.
    road_.port().setAfterSend({});
    road_.port().setOnPortLost({});
}

// Returns false when no command runs, and the caller may close at once. Otherwise road_ remembers
// the wish and later calls the function set in the constructor, which posts a fresh close(). That
// one passes through closeEvent too, so it is kept again if another command is running by then.
bool Form1::keepCloseWhileRunning()
{
    if (!road_.running())
        return false;
    road_.keepClose();
    return true;
}

void Form1::closeEvent(QCloseEvent *event)
{
    // Ignoring the event is what keeps the window open; an accepted close event would hide it in
    // the middle of a command.
    if (keepCloseWhileRunning())
        return event->ignore();
    QWidget::closeEvent(event);
}

void Form1::buildWindow()
{
    // Rows are added from top to bottom. The order in which the builders create their widgets also
    // gives Qt's default Tab order, so moving a call can change both the picture and the keyboard
    // path.
    auto *rows = new QVBoxLayout(this);
    rows->setContentsMargins(8, 6, 8, 6);
    rows->setSpacing(4);
    rows->addLayout(buildPortRow());
    rows->addLayout(buildSettingRows());
    rows->addWidget(buildPagerGroup());

    auto *groups = new QGridLayout;
    groups->setHorizontalSpacing(8);
    groups->setVerticalSpacing(4);
    groups->addWidget(buildPagerDeleteGroup(), 0, 0);
    groups->addWidget(buildTableCallerGroup(), 0, 1);
    groups->addWidget(buildTableCallerDeleteGroup(), 1, 0);
    groups->addWidget(buildPromptGroup(), 1, 1);
    // Column 1 takes the spare width, so the wider table-caller group grows and the delete groups
    // in column 0 stay narrow.
    groups->setColumnStretch(1, 1);
    rows->addLayout(groups);
    // Takes up the height left over in the fixed-size window, which holds the button row at the
    // bottom edge.
    rows->addStretch(1);
    rows->addLayout(buildButtonRow());
    // These groups join no layout, but they must still be created: Form1_Load clears Text2, Text5
    // and Text11.
    buildHiddenGroups();
}

QLayout *Form1::buildPortRow()
{
    Label9 = makeLabel(QStringLiteral("Label9"), tr("通讯端口"), this);
    Combo5 = makeList(QStringLiteral("Combo5"),
                      {QStringLiteral("COM1"), QStringLiteral("COM2"), QStringLiteral("COM3"), QStringLiteral("COM4"),
                       QStringLiteral("COM5"), QStringLiteral("COM6"), QStringLiteral("COM7"), QStringLiteral("COM8")},
                      this, Label9);
    Command15 = makeButton(QStringLiteral("Command15"), tr(porttexts::kOpenCaption), this, kShortButtonTwips);
    Label10 = makeLabel(QStringLiteral("Label10"), tr("端口状态："), this);
    Label11 = makeLabel(QStringLiteral("Label11"), tr(porttexts::kClosed), this);
    for (QLabel *label : {Label9, Label10, Label11})
        label->setFont(kaitiFont(12));
    // QLabel has no double-click signal, so eventFilter catches the event for it.
    Label9->installEventFilter(this);
    // A screen reader hears the status itself; the role is its description.
    Label11->setAccessibleDescription(tr("端口状态"));

    auto *row = new QHBoxLayout;
    row->addWidget(Label9);
    row->addWidget(Combo5);
    row->addWidget(Command15);
    row->addSpacing(24);
    row->addWidget(Label10);
    // The stretch gives the status text the rest of the row, so a longer status does not push the
    // controls before it aside.
    row->addWidget(Label11, 1);
    return row;
}

QLayout *Form1::buildSettingRows()
{
    Label8 = makeLabel(QStringLiteral("Label8"), tr("接收器频率   （MHZ）"), this);
    Combo2 = makeList(QStringLiteral("Combo2"), shownNames(codes::kRxFreqTexts), this, Label8);
    Command13 = makeButton(QStringLiteral("Command13"), tr("写入"), this, kShortButtonTwips);
    Label12 = makeLabel(QStringLiteral("Label12"), tr("发射机频率  （MHZ）"), this);
    Label12->setStyleSheet(QStringLiteral("color: #0000FF;"));
    Text7 = makeField(QStringLiteral("Text7"), this, Label12);
    Command14 = makeButton(QStringLiteral("Command14"), tr("写入"), this, kShortButtonTwips);

    Frame10 = makeGroup(QStringLiteral("Frame10"), tr("增强器内容"), kWritingCaption, this);
    Command16 = makeButton(QStringLiteral("Command16"), tr("写入"), Frame10, kShortButtonTwips);
    Command17 = makeButton(QStringLiteral("Command17"), tr("删除"), Frame10, kShortButtonTwips);
    auto *repeater = new QHBoxLayout(Frame10);
    repeater->addWidget(Command16);
    repeater->addWidget(Command17);

    Frame9 = makeGroup(QStringLiteral("Frame9"), tr("信息机类型"), kWritingCaption, this);
    Combo3 = makeList(QStringLiteral("Combo3"), shownNames(codes::kUnitTypes), Frame9, nullptr);
    // The list is made without a label, so its name for screen readers is set by hand.
    Combo3->setAccessibleName(tr("信息机类型"));
    Combo3->setToolTip(tr("按回车键(Enter)发送显示屏设置：数字为闪烁显示，语音为滚动显示"));
    Command20 = makeButton(QStringLiteral("Command20"), tr("写入"), Frame9, kShortButtonTwips);
    // The display setting's interval; Enter here or in Combo3 sends it.
    displayIntervalLabel = makeLabel(QStringLiteral("displayIntervalLabel"), tr("显示间隔(秒)"), Frame9);
    displayInterval = makeField(QStringLiteral("displayInterval"), Frame9, displayIntervalLabel);
    displayInterval->setToolTip(tr("2-30秒，不填则用默认值；按回车键(Enter)发送显示屏设置"));
    auto *unit = new QGridLayout(Frame9);
    // Two rows in the height of the rows beside it.
    unit->setContentsMargins(8, 2, 8, 4);
    unit->setVerticalSpacing(2);
    unit->addWidget(Combo3, 0, 0);
    unit->addWidget(Command20, 0, 1);
    unit->addWidget(displayIntervalLabel, 1, 0);
    unit->addWidget(displayInterval, 1, 1);

    auto *fields = new QGridLayout;
    fields->addWidget(Label8, 0, 0);
    fields->addWidget(Combo2, 0, 1);
    fields->addWidget(Command13, 0, 2);
    fields->addWidget(Label12, 1, 0);
    fields->addWidget(Text7, 1, 1);
    fields->addWidget(Command14, 1, 2);

    Label18 = makeLabel(QStringLiteral("Label18"), tr("接收器号码"), this);
    Text10 = makeField(QStringLiteral("Text10"), this, Label18);
    // Hidden explicitly, because a child that is not would appear together with the window, and
    // these two have no place in a layout.
    Label18->hide();
    Text10->hide();

    auto *rows = new QHBoxLayout;
    rows->addLayout(fields);
    rows->addWidget(Frame10);
    rows->addWidget(Frame9);
    return rows;
}

QGroupBox *Form1::buildPagerGroup()
{
    Frame1 = makeGroup(QStringLiteral("Frame1"), tr("设置传呼机"), kWritingCaption, this);
    const QStringList captions = {tr("传呼号"), tr("地址码"), tr("机型"), tr("极性"), tr("速率"), tr("音调")};
    // The order has to match captions 2 to 5 above and the indexes Form1_Load sets: model,
    // polarity, rate, tone.
    const std::array<QStringList, 4> lists = {shownNames(codes::kPagerModels), shownNames(codes::kPolarities),
                                              shownNames(codes::kPagerRates), shownNames(codes::kTones)};
    auto *grid = new QGridLayout(Frame1);
    for (int i = 0; i < 6; ++i) {
        Label1[i] = makeLabel(indexed("Label1", i), captions[i], Frame1);
        grid->addWidget(Label1[i], 0, i);
    }
    for (int i = 0; i < 2; ++i) {
        Text1[i] = makeField(indexed("Text1", i), Frame1, Label1[i]);
        grid->addWidget(Text1[i], 1, i);
    }
    for (int i = 0; i < 4; ++i) {
        // The lists start after the two text fields, hence the offset of 2: Combo1[2], the rate,
        // belongs to Label1[4] and stands in column 4. The button follows in column 6.
        Combo1[i] = makeList(indexed("Combo1", i), lists[i], Frame1, Label1[2 + i]);
        grid->addWidget(Combo1[i], 1, 2 + i);
    }
    Command1 = makeButton(QStringLiteral("Command1"), tr("写入"), Frame1, kShortButtonTwips);
    grid->addWidget(Command1, 1, 6);
    return Frame1;
}

QGroupBox *Form1::buildPagerDeleteGroup()
{
    const auto made = makeFieldGroup(
        {"Frame4", tr("删除传呼机"), kDeletingCaption, "Label4", tr("传呼号"), "Text4", "Command4", tr("删除")}, this,
        kShortButtonTwips);
    // Copies the four made widgets into the members pairwise. The pointer types differ, so
    // swapping two names on one side does not compile.
    std::tie(Frame4, Label4, Text4, Command4) = std::tie(made.group, made.label, made.field, made.button);
    return Frame4;
}

QGroupBox *Form1::buildTableCallerGroup()
{
    Frame3 = makeGroup(QStringLiteral("Frame3"), tr("设置餐桌呼叫器"), kWritingCaption, this);
    const QStringList captions = {tr("餐桌号"), tr("接收器号码"), tr("传呼号1"), tr("传呼号2"), tr("传呼号3")};
    auto *grid = new QGridLayout(Frame3);
    // Counts the visible columns apart from i, so the hidden field leaves no gap: i = 0 goes to
    // column 0, i = 1 is skipped, i = 2, 3 and 4 go to columns 1, 2 and 3, and the button to 4.
    // The array indexes stay as they are, with pagers 1 to 3 at Text3[2] to Text3[4].
    int column = 0;
    for (int i = 0; i < 5; ++i) {
        Label3[i] = makeLabel(indexed("Label3", i), captions[i], Frame3);
        Text3[i] = makeField(indexed("Text3", i), Frame3, Label3[i]);
        if (i == 1) { // the receiver number is never shown
            Label3[i]->hide();
            Text3[i]->hide();
            continue;
        }
        grid->addWidget(Label3[i], 0, column);
        grid->addWidget(Text3[i], 1, column);
        ++column;
    }
    Command3 = makeButton(QStringLiteral("Command3"), tr("写入"), Frame3, kShortButtonTwips);
    grid->addWidget(Command3, 1, column);
    return Frame3;
}

QGroupBox *Form1::buildTableCallerDeleteGroup()
{
    const auto made = makeFieldGroup(
        {"Frame6", tr("删除餐桌呼叫器"), kDeletingCaption, "Label6", tr("餐桌号"), "Text6", "Command5", tr("删除")},
        this, kShortButtonTwips);
    std::tie(Frame6, Label6, Text6, Command5) = std::tie(made.group, made.label, made.field, made.button);
    return Frame6;
}

QGroupBox *Form1::buildPromptGroup()
{
    Frame8 = makeGroup(QStringLiteral("Frame8"), tr("语音提示类型设置"), kWritingCaption, this);
    Command21 = makeButton(QStringLiteral("Command21"), tr("Pellora呼叫器"), Frame8, kShortButtonTwips);
    Command22 = makeButton(QStringLiteral("Command22"), tr("手持呼叫器"), Frame8, kShortButtonTwips);
    auto *row = new QHBoxLayout(Frame8);
    row->addWidget(Command21);
    row->addWidget(Command22);
    return Frame8;
}

QLayout *Form1::buildButtonRow()
{
    Command6 = makeButton(QStringLiteral("Command6"), tr("初始化接收器"), this, kShortButtonTwips);
    paintFace(Command6, kReceiverButtonFace);
    Command7 = makeButton(QStringLiteral("Command7"), tr("初始化主机"), this, kShortButtonTwips);
    Command12 = makeButton(QStringLiteral("Command12"), tr("读取内容"), this, kShortButtonTwips);
    Command9 = makeButton(QStringLiteral("Command9"), tr("退出(&x)"), this, kShortButtonTwips);
    // Has to follow the caption, since setting a button's text replaces its shortcut with the one
    // the text defines.
    Command9->setShortcut(QKeySequence(Qt::ALT | Qt::Key_X)); // also where mnemonics are off
    auto *row = new QHBoxLayout;
    for (QPushButton *button : {Command6, Command7, Command12, Command9})
        row->addWidget(button);
    return row;
}

void Form1::buildHiddenGroups()
{
    // Groups of the window that nothing ever shows; they take no input.
    const auto receiver = makeFieldGroup(
        {"Frame2", tr("设置接收器号码"), kWritingCaption, "Label2", tr("接收器号码"), "Text2", "Command2", tr("写入")},
        this, kShortButtonTwips);
    std::tie(Frame2, Label2, Text2, Command2) = std::tie(receiver.group, receiver.label, receiver.field, receiver.button);
    const auto urgeDelete = makeFieldGroup(
        {"Frame5", tr("删除催菜器"), kDeletingCaption, "Label5", tr("催菜器号码"), "Text5", "Command10", tr("删除")},
        this, kShortButtonTwips);
    std::tie(Frame5, Label5, Text5, Command10) =
        std::tie(urgeDelete.group, urgeDelete.label, urgeDelete.field, urgeDelete.button);
    const auto urgeSet = makeFieldGroup(
        {"Frame7", tr("设置催菜器"), kWritingCaption, "Label13", tr("催菜器号码"), "Text11", "Command19", tr("写入")},
        this, kShortButtonTwips);
    std::tie(Frame7, Label13, Text11, Command19) = std::tie(urgeSet.group, urgeSet.label, urgeSet.field, urgeSet.button);
    // An explicit hide lasts when the window itself is shown, and the fields and buttons inside
    // stay out of sight with their group.
    for (QGroupBox *group : {Frame2, Frame5, Frame7})
        group->hide();
}

// Fixes the size and puts the window at the top of the screen, centred across. It needs the
// finished layout, because minimumSizeHint() is taken from it.
void Form1::placeOnScreen()
{
    const double dpi = logicalDpiOf(this);
    const QSize designed = twipsSize(kWidthTwips, kHeightTwips, dpi);
    // Takes the larger value for width and height separately, so longer translated captions or
    // bigger fonts widen the window instead of being cut off.
    setFixedSize(designed.expandedTo(minimumSizeHint()));
    const QScreen *screen = this->screen();
    const int screenWidth = screen ? screen->availableGeometry().width() : designed.width();
    const int left = screen ? screen->availableGeometry().left() : 0;
    const int top = screen ? screen->availableGeometry().top() : 0;
    // Uses width() after the size is fixed, so the centring fits the real width: 600 pixels on a
    // 1920 pixel screen starting at 0 gives x = 960 - 300 = 660. The available area leaves out
    // task bars, and its left and top may be other than 0 on a second screen.
    move(left + screenWidth / 2 - width() / 2, top);
}

void Form1::Form1_Load()
{
    // The port starts closed: only the link opens it.
    placeOnScreen();
    for (QLineEdit *field : {Text2, Text4, Text5, Text6, Text7, Text10, Text11, displayInterval})
        field->clear();
    road_.port().lowerRts();
    for (QLineEdit *field : Text1)
        field->clear();
    for (QLineEdit *field : Text3)
        field->clear();
    // These are positions in the lists filled by buildPagerGroup, so reordering a list there
    // changes which entry is the default.
    Combo1[0]->setCurrentIndex(pager::kListDefaults.model);
    Combo1[1]->setCurrentIndex(pager::kListDefaults.polarity);
    Combo1[2]->setCurrentIndex(pager::kListDefaults.rate);
    Combo1[3]->setCurrentIndex(pager::kListDefaults.tone);
    Combo5->setCurrentIndex(0);
    // Counted from 0, so this is the eighth receiver frequency in codes::kRxFreqTexts.
    Combo2->setCurrentIndex(7);
    Combo3->setCurrentIndex(0);
    Text1[0]->setFocus(); // the first box an operator fills
}

void Form1::mousePressEvent(QMouseEvent *event)
{
    // Labels pass their mouse presses on to the parent, so a press on one arrives here as well.
    // childAt() finds the label then, and the press does not count as a background click; the
    // inside of a visible group box is left out the same way.
    if (!childAt(event->position().toPoint()))
        Form1_Click();
    QWidget::mousePressEvent(event);
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true ends the event here, so the label does not handle it as well. Other events,
    // including Label9's single clicks, go on as usual.
    if (watched == Label9 && event->type() == QEvent::MouseButtonDblClick) {
        Label9_DblClick();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace veluna
