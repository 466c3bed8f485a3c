/*
 * Builds and shows the small notices that stand over a window while a command waits. A ShownNotice
 * remembers the active window, has the notice placed and painted through showNow, and on
 * destruction hides it and gives the activation back if it was lost. Sizes and offsets are kept in
 * twips and turned into pixels by the screen's logical DPI.
 */
#include "noticewindow.h"

#include "fonts.h"
#include "screenpaint.h"
#include "windowplacement.h"

#include "core/texts/language.h"
#include "core/texts/noticetexts.h"
#include "windows/widgets/twips.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScreen>

namespace veluna {

namespace {

const QColor kNoticeGrey(0xE0, 0xE0, 0xE0);

// Holds the notice's text as it stands and paints its lines centred, with
// room around and between them.
class NoticeLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QStringList lines = noticeLines(text());
        const QFontMetrics metrics(font());
        const int margin = metrics.averageCharWidth();
        const int gap = metrics.height() / 3;
        const QRect room = contentsRect().adjusted(margin, 0, -margin, 0);
        QList<QRect> boxes;
        int height = 0;
        for (const QString &line : lines) {
            // Only the height of this rectangle is used below; with word wrap, a line too long for
            // the room counts with all its rows.
            boxes.append(metrics.boundingRect(room, Qt::AlignHCenter | Qt::TextWordWrap, line));
            height += boxes.last().height();
        }
        height += gap * (int(lines.size()) - 1);
        int top = room.top() + (room.height() - height) / 2;
        for (int i = 0; i < lines.size(); ++i) {
            const QRect box(room.left(), top, room.width(), boxes[i].height());
            painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, lines[i]);
            top += box.height() + gap;
        }
    }
};

} // namespace

// The notice takes no part in the window manager's game: no frame, no title,
// no entry in a task bar, no activation, and its place is the one it asks for.
NoticeWindow::NoticeWindow(const QString &name, const QString &text, QPoint drawnTwips, QSize sizeTwips,
                           QWidget *owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus
                         | Qt::X11BypassWindowManagerHint),
      drawnTwips_(drawnTwips)
{
    setObjectName(name);
    setAttribute(Qt::WA_ShowWithoutActivating);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, kNoticeGrey);
    setPalette(grey);
    setAutoFillBackground(true);

    label_ = new NoticeLabel(text, this);
    label_->setObjectName(QStringLiteral("Label1"));
    label_->setFont(songtiFont(12));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label_);

    // The size is worked out once, from the DPI at construction; the place is worked out anew at
    // each showing.
    setFixedSize(twipsSize(sizeTwips.width(), sizeTwips.height(), logicalDpiOf(this)));
}

QPoint NoticeWindow::placeOverOwner() const
{
    const QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
    // Wholly on the screen, where the owner stands near an edge.
    const QScreen *screen = owner ? owner->screen() : this->screen();
    // The offset is taken from the owner's outer frame, title bar included. Without an owner it
    // counts from (0, 0).
    return placeAsDrawn(drawnTwips_, logicalDpiOf(this), owner ? owner->frameGeometry().topLeft() : QPoint(), size(),
                        screen ? screen->availableGeometry() : QRect());
}

void NoticeWindow::showNow()
{
    // Placed before it is shown, so that it does not appear elsewhere first and then jump.
    move(placeOverOwner());
    showExposed(this);
}

QString NoticeWindow::text() const
{
    return label_->text();
}

// The active window is noted in the initialiser, before showNow could change it. The QPointer
// turns null if that window is deleted during the wait.
ShownNotice::ShownNotice(NoticeWindow *notice) : notice_(notice), active_(QApplication::activeWindow())
{
    notice_->showNow();
}

ShownNotice::~ShownNotice()
{
    // Hidden first, so that the check below sees the activation as it is without the notice.
    notice_->hide();
    if (active_ && !active_->isActiveWindow())
        active_->activateWindow();
}

NoticeWindow *makeServiceKeyNotice(QWidget *owner)
{
    // At 96 DPI this is an offset of 353 by 232 pixels and a size of 202 by 62.
    return new NoticeWindow(QStringLiteral("Form2"),
                            translated(notices::kServiceKeyText), QPoint(5295, 3480),
                            QSize(3030, 930), owner);
}

NoticeWindow *makeUrgeDishNotice(QWidget *owner)
{
    return new NoticeWindow(QStringLiteral("Form4"),
                            translated(notices::kUrgeDishText), QPoint(4140, 3090),
                            QSize(3255, 930), owner);
}

} // namespace veluna
