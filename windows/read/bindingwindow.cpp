// The binding window: its controls, the rows shown, the operator's word
// awaited between waits, the notice shown for each wait.
#include "bindingwindow.h"

#include "core/series/walktexts.h"
#include "core/texts/language.h"
#include "windows/widgets/commandroad.h"
#include "windows/widgets/messageboxes.h"
#include "windows/widgets/noticewindow.h"
#include "windows/widgets/screenpaint.h"
#include "windows/widgets/twips.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QKeyEvent>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace veluna {

namespace {

// The window as designed: room for the large letters and a dozen rows.
constexpr int kWidthTwips = 7800;
constexpr int kHeightTwips = 6600;
// How often a close of the main window is looked for while a word is awaited.
constexpr int kCloseWatchMs = 100;

// The font comes by value, so buildWindow can scale the same base three times. It must be sized in
// points: a base of 10 with factor 2.4 gives letters of 24 points.
QFont scaled(QFont font, double factor, bool bold)
{
    font.setPointSizeF(font.pointSizeF() * factor);
    font.setBold(bold);
    return font;
}

QLabel *wrappingLabel(QWidget *parent, const char *name, const QFont &font)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    label->setWordWrap(true);
    // Plain text, so a "<" or "&" in a title or in a failure's wording is shown as written and not
    // read as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QPushButton *button(QWidget *parent, const char *name, const QString &caption)
{
    auto *pressed = new QPushButton(caption, parent);
    pressed->setObjectName(QString::fromLatin1(name));
    // With autoDefault off a focused button leaves Enter to the window's keyPressEvent, which
    // takes it as 绑定; 跳过 in focus would otherwise answer Enter with a skip.
    pressed->setAutoDefault(false);
    return pressed;
}

// The state's colour in the list: bound green, tried in vain red, passed grey.
QColor stateColour(WalkRowState state, const QPalette &palette)
{
    switch (state) {
    case WalkRowState::Bound:
        return QColor(0, 110, 0);
    case WalkRowState::NoReply:
    case WalkRowState::Failed:
        return QColor(176, 0, 0);
    case WalkRowState::Skipped:
        return palette.color(QPalette::Disabled, QPalette::Text);
    // A row not yet tried keeps the list's ordinary text colour, taken from the palette below.
    case WalkRowState::Waiting:
        break;
    }
    return palette.color(QPalette::Text);
}

} // namespace

// The notice while a wait lasts, and the boxes over the window while it is shown.
struct BindingWindow::Shown {
    explicit Shown(MessageBoxes &boxes, QWidget *window) : over(boxes, window) {}
    BoxesOver over;
    // Declared after `over`, so destroyed before it: the notice goes while the boxes still belong
    // to this window.
    std::optional<ShownNotice> notice;
};

// Hands the walk's calls on to the window. Being nested it reaches the window's private members;
// it holds only a reference, and the window owns it through side_, so it must not be used after
// the window is gone.
class BindingWindow::Side : public WalkSide {
public:
    explicit Side(BindingWindow &window) : window_(window) {}
    bool openPort() override { return window_.road_.openPort(); }
    bool ask(const Question &question) override { return window_.road_.boxes().question(question.text, question.title); }
    bool askToWalk(const Question &question, bool &replace) override
    {
        return window_.road_.boxes().questionChoosing(walktexts::withListFound(sitelist::ListKind::Tables, question.text),
                                                       question.title, translated(walktexts::kReplaceChoice), replace);
    }
    void begin(int maximum, const QString &caption) override { window_.begin(maximum, caption); }
    // The count is dropped: the caption alone tells how far the walk is.
    void progress(int, const QString &caption) override { window_.positionText->setText(caption); }
    // Two closes end the walk: one of this window, noted by closeEvent, and one of the main
    // window, kept by the command road.
    bool stopAsked() override { return window_.closedDuringWalk_ || window_.road_.closeKept(); }
    void badChecksum() override { window_.road_.showBadChecksum(); }
    WalkWord awaitWord(const WalkReport &walk, std::size_t row) override { return window_.awaitWord(walk, row); }
    void binding(const WalkReport &walk, std::size_t row) override { window_.showBinding(walk, row); }
    void rowDone(const WalkReport &walk, std::size_t row) override { window_.showRow(walk.rows[row], row); }
    void showNotice() override { window_.showNotice(); }
    void hideNotice() override { window_.hideNotice(); }
    // The report is copied into the window, so it can be used after the walk. Clearing walking_
    // makes a later close an ordinary one, no longer counted as closed during the walk.
    void conclude(const WalkReport &report) override
    {
        window_.report_ = report;
        window_.walking_ = false;
    }

private:
    BindingWindow &window_;
};

// CustomizeWindowHint drops the default decorations, so the window gets only the title, system
// menu and close button named here. The road, images and dialogs are held by reference and must
// outlive the window; `notice` may be null. Nothing is shown yet: begin does that, after the
// modality has been set.
BindingWindow::BindingWindow(CommandRoad &road, MemoryImages &images, FileDialogs &dialogs, NoticeWindow *notice,
                             const QString &folder, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint),
      road_(road), images_(images), dialogs_(dialogs), notice_(notice), folder_(folder),
      side_(std::make_unique<Side>(*this))
{
    setObjectName(QStringLiteral("bindingWindow"));
    setWindowModality(Qt::ApplicationModal);
    buildWindow();
}

// Defaulted here and not in the header, because unique_ptr needs the full types of Side and Shown
// to delete them.
BindingWindow::~BindingWindow() = default;

WalkSide &BindingWindow::side()
{
    return *side_;
}

void BindingWindow::buildWindow()
{
    const QFont base = font();
    positionText = wrappingLabel(this, "positionText", base);
    tableText = wrappingLabel(this, "tableText", scaled(base, 2.4, true));
    pagerText = wrappingLabel(this, "pagerText", scaled(base, 1.5, false));
    instruction = wrappingLabel(this, "instruction", scaled(base, 1.3, true));
    // Room for two lines is held at all times, so the list below does not jump when a one-line
    // instruction gives way to a longer one.
    instruction->setMinimumHeight(QFontMetrics(instruction->font()).lineSpacing() * 2);

    auto *current = new QFrame(this);
    current->setObjectName(QStringLiteral("currentRow"));
    current->setFrameShape(QFrame::StyledPanel);
    auto *currentRows = new QVBoxLayout(current);
    currentRows->addWidget(tableText);
    currentRows->addWidget(pagerText);
    currentRows->addWidget(instruction);

    rowList = new QTableWidget(0, kColumns, this);
    rowList->setObjectName(QStringLiteral("rowList"));
    rowList->setHorizontalHeaderLabels({tr("行"), tr("餐桌号"), tr("传呼号"), tr("状态")});
    rowList->verticalHeader()->hide();
    rowList->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    rowList->horizontalHeader()->setStretchLastSection(true);
    rowList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rowList->setSelectionBehavior(QAbstractItemView::SelectRows);
    rowList->setSelectionMode(QAbstractItemView::SingleSelection);
    // The list takes no keyboard focus, so a click on a row does not draw Enter or the arrow keys
    // away from the buttons.
    rowList->setFocusPolicy(Qt::NoFocus);
    rowList->setAccessibleName(tr("餐桌呼叫器列表"));

    readProgress = new QProgressBar(this);
    readProgress->setObjectName(QStringLiteral("readProgress"));
    readProgress->hide();

    bindButton = button(this, "bindButton", tr("绑定"));
    skipButton = button(this, "skipButton", tr("跳过"));
    stopButton = button(this, "stopButton", tr("停止"));
    retryButton = button(this, "retryButton", tr("重试未响应"));
    exportButton = button(this, "exportButton", tr("导出…"));
    checkButton = button(this, "checkButton", tr("读取核对"));
    closeButton = button(this, "closeButton", tr("关闭"));
    auto *buttons = new QHBoxLayout;
    for (QPushButton *shown : {bindButton, skipButton, stopButton})
        buttons->addWidget(shown);
    buttons->addStretch(1);
    // These belong to the end of the walk and start hidden; begin and awaitWord leave them so.
    for (QPushButton *atTheEnd : {retryButton, exportButton, checkButton, closeButton}) {
        buttons->addWidget(atTheEnd);
        atTheEnd->hide();
    }

    auto *rows = new QVBoxLayout(this);
    rows->addWidget(positionText);
    rows->addWidget(current);
    rows->addWidget(rowList, 1);
    rows->addWidget(readProgress);
    rows->addLayout(buttons);

    // The three words all go through choose, which drops them when no row is awaited.
    connect(bindButton, &QPushButton::clicked, this, [this] { choose(WalkWord::Go); });
    connect(skipButton, &QPushButton::clicked, this, [this] { choose(WalkWord::Skip); });
    connect(stopButton, &QPushButton::clicked, this, [this] { choose(WalkWord::Stop); });
    connect(retryButton, &QPushButton::clicked, this, [this] { retryUnanswered(); });
    connect(exportButton, &QPushButton::clicked, this, [this] { exportRecord(); });
    connect(checkButton, &QPushButton::clicked, this, [this] { checkOnHost(); });
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    // Disabled until awaitWord has a row on the screen to take a word for.
    setWordControls(false);

    const double dpi = logicalDpiOf(this);
    resize(twipsSize(kWidthTwips, kHeightTwips, dpi));
}

// Over the middle of the window that opened it, wholly on the screen.
void BindingWindow::placeOverParent()
{
    const QWidget *over = parentWidget() ? parentWidget()->window() : nullptr;
    const QScreen *screen = over ? over->screen() : this->screen();
    const QRect room = screen ? screen->availableGeometry() : QRect();
    // At most nine tenths of the free screen: with 1000 pixels of height available, the window
    // gets no more than 900 unless its minimum size asks for more.
    if (room.isValid())
        resize(size().boundedTo(room.size() * 0.9));
    QPoint place = over ? over->frameGeometry().center() - QPoint(width() / 2, height() / 2) : pos();
    if (room.isValid()) {
        // The right limit is the screen's right edge less the window's width: 1919 - 520 allows x
        // up to 1399. std::max keeps that limit from falling below the left edge when the window
        // is wider than the room, as std::clamp is undefined for crossed bounds.
        place.setX(std::clamp(place.x(), room.left(), std::max(room.left(), room.right() - width())));
        place.setY(std::clamp(place.y(), room.top(), std::max(room.top(), room.bottom() - height())));
    }
    move(place);
}

// Readies the window for a walk of `rows` rows and shows it. The count must cover the walk's rows,
// since showRow and showBinding use the cells without checking that they exist.
void BindingWindow::begin(int rows, const QString &title)
{
    // Set before the window can be seen, so that a close from the first moment on counts as a
    // close during the walk.
    walking_ = true;
    setWindowTitle(title);
    rowList->setRowCount(rows);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < kColumns; ++column)
            rowList->setItem(row, column, new QTableWidgetItem);
    // The boxes go over this window from here on, and showNotice does nothing without it.
    shown_ = std::make_unique<Shown>(road_.boxes(), this);
    placeOverParent();
    showExposed(this);
    raise();
    activateWindow();
}

// Writes a row's number, table, pagers and state into the cells begin made. Used for the first
// filling of the list and again whenever a row is done.
void BindingWindow::showRow(const WalkRow &row, std::size_t index)
{
    const int at = int(index);
    rowList->item(at, kLineColumn)->setText(QString::number(row.listed.line));
    rowList->item(at, kTableColumn)->setText(QString::number(row.listed.table));
    rowList->item(at, kPagersColumn)->setText(walktexts::pagers(row));
    QTableWidgetItem *state = rowList->item(at, kStateColumn);
    state->setText(walktexts::stateText(row));
    state->setForeground(stateColour(row.state, palette()));
}

void BindingWindow::showCurrent(const WalkReport &walk, std::size_t row)
{
    const WalkRow &current = walk.rows[row];
    tableText->setText(tr("餐桌号 %1").arg(current.listed.table));
    pagerText->setText(tr("传呼号：%1").arg(walktexts::pagers(current)));
    // The state is what the last try left. A row awaited again after no reply or a failure says so
    // and offers another try; the other states just send the operator to the table.
    switch (current.state) {
    case WalkRowState::NoReply:
        instruction->setText(tr("餐桌 %1 的呼叫器未响应。按回车再试一次，或按“跳过”到下一张餐桌。").arg(current.listed.table));
        break;
    case WalkRowState::Failed:
        instruction->setText(tr("绑定失败：%1\n按回车再试一次，或按“跳过”到下一张餐桌。").arg(walktexts::stateText(current)));
        break;
    case WalkRowState::Waiting:
    case WalkRowState::Bound:
    case WalkRowState::Skipped:
        instruction->setText(walktexts::goToTable(current.listed.table));
        break;
    }
    rowList->selectRow(int(row));
    rowList->scrollToItem(rowList->item(int(row), kLineColumn), QAbstractItemView::PositionAtCenter);
}

void BindingWindow::setWordControls(bool enabled)
{
    for (QPushButton *control : {bindButton, skipButton, stopButton})
        control->setEnabled(enabled);
}

// Shows the row and blocks in a local event loop until choose sets a word. The buttons, Enter, a
// close of this window and the watch on the main window all end it through choose. A close seen
// before the row is shown returns Stop at once.
WalkWord BindingWindow::awaitWord(const WalkReport &walk, std::size_t row)
{
    // An empty first cell means nothing has been written since begin, so the whole list is filled
    // once; later calls find it filled and rows are updated singly by rowDone.
    if (rowList->item(int(row), kLineColumn)->text().isEmpty())
        for (std::size_t index = 0; index < walk.rows.size(); ++index)
            showRow(walk.rows[index], index);
    // What was pressed while the wait before ran goes nowhere: the controls
    // take no word until the row is shown.
    QCoreApplication::processEvents();
    // Looked at after the events are run, since one of them may have been the close.
    if (closedDuringWalk_ || road_.closeKept())
        return WalkWord::Stop;
    showCurrent(walk, row);
    // From here choose accepts a word; the old one is cleared before the buttons are enabled, so
    // it cannot answer for this row.
    awaited_ = row;
    word_.reset();
    setWordControls(true);
    bindButton->setFocus();
    // The row on the screen at once, laid out for its letters.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    repaint();
    QEventLoop loop;
    loop_ = &loop;
    QTimer closeWatch;
    // A close of the main window is kept by the road and sends no event here, so it is polled. The
    // timer is local and stops with this call.
    connect(&closeWatch, &QTimer::timeout, this, [this] {
        if (road_.closeKept())
            choose(WalkWord::Stop);
    });
    closeWatch.start(kCloseWatchMs);
    emit wordAwaited(int(row));
    // A slot of wordAwaited may already have chosen. The quit it sent came before exec and would
    // be lost, so the loop must not be started then.
    if (!word_)
        loop.exec();
    // The loop is local: the pointer must be cleared before it goes, or a later choose or close
    // would use it.
    loop_ = nullptr;
    awaited_.reset();
    setWordControls(false);
    // A loop ended without a word, as when the application quits, counts as Stop.
    return word_.value_or(WalkWord::Stop);
}

void BindingWindow::choose(WalkWord word)
{
    // Only the first word for a row counts. If 绑定 is pressed and the window closed before the loop
    // ends, the word stays Go, and the close is still seen through stopAsked.
    if (!awaited_ || word_)
        return;
    word_ = word;
    if (loop_)
        loop_->quit();
}

// On the screen before the wait: nothing is painted during it.
void BindingWindow::showBinding(const WalkReport &walk, std::size_t row)
{
    const WalkRow &current = walk.rows[row];
    instruction->setText(tr("请按餐桌 %1 的呼叫器的服务键……").arg(current.listed.table));
    // Only the text changes; showRow later puts the result and its colour in its place.
    rowList->item(int(row), kStateColumn)->setText(tr("正在绑定……"));
    repaint();
}

void BindingWindow::showNotice()
{
    // Nothing to show without a main window's notice, or before begin has made shown_.
    if (notice_ && shown_)
        shown_->notice.emplace(notice_);
}

void BindingWindow::hideNotice()
{
    if (shown_)
        shown_->notice.reset();
}

// Enter anywhere in the window binds, as 绑定 does: no control of the
// window takes it for itself.
void BindingWindow::keyPressEvent(QKeyEvent *event)
{
    // The button stands for the state: it is enabled only while awaitWord waits, so Enter during a
    // bind falls through to the base class.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && bindButton->isEnabled()
        && bindButton->isVisible())
        return choose(WalkWord::Go);
    QWidget::keyPressEvent(event);
}

void BindingWindow::closeEvent(QCloseEvent *event)
{
    if (walking_) {
        // Between waits: the walk ends there, what was bound stays.
        closedDuringWalk_ = true;
        // Ends awaitWord's loop if one is running. Otherwise choose does nothing, and
        // closedDuringWalk_ alone stops the walk at its next look.
        choose(WalkWord::Stop);
    }
    if (loop_ && atEnd_)
        loop_->quit();
    QWidget::closeEvent(event);
}

} // namespace veluna
