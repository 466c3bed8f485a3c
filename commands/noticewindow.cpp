/*
 * Builds a small grey notice and ties its visibility to a guard object. ShownNotice shows the
 * window through showNow and hides it in its destructor, so an early return or an exception also
 * takes it down. The notice itself outlives the guard and can be shown again.
 */
#include "noticewindow.h"

#include "fonts.h"

#include "common/twips.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>

namespace veluna {

NoticeWindow::NoticeWindow(const QString &name, const QString &text, QRect twips, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(name);
    setAttribute(Qt::WA_ShowWithoutActivating);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    setPalette(grey);
    setAutoFillBackground(true);

    label_ = new QLabel(text, this);
    label_->setObjectName(QStringLiteral("Label1"));
    label_->setFont(songtiFont(12));
    label_->setWordWrap(true);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label_);

    // A twip is 1/1440 inch, so at 96 dpi a width of 3030 twips comes to 202 pixels.
    const double dpi = logicalDpiOf(this);
    setGeometry(twipsRect(twips.left(), twips.top(), twips.width(), twips.height(), dpi));
    setFixedSize(size());
}

void NoticeWindow::showNow()
{
    show();
    raise();
    // show() only schedules painting, and a blocking wait could follow; user input stays queued
    // meanwhile.
    repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QString NoticeWindow::text() const
{
    return label_->text();
}

// The initialiser records the active window before the body shows the notice, which might take the
// activation.
ShownNotice::ShownNotice(NoticeWindow *notice) : notice_(notice), active_(QApplication::activeWindow())
{
    notice_->showNow();
}

ShownNotice::~ShownNotice()
{
    notice_->hide();
    // The QPointer is null if that window was destroyed meanwhile.
    if (active_ && !active_->isActiveWindow())
        active_->activateWindow();
}

NoticeWindow *makeServiceKeyNotice(QWidget *parent)
{
    return new NoticeWindow(QStringLiteral("Form2"),
                            QStringLiteral("   请按呼叫器的服务键!     ……4秒钟后自动返回……"),
                            QRect(5295, 3480, 3030, 930), parent);
}

NoticeWindow *makeUrgeDishNotice(QWidget *parent)
{
    return new NoticeWindow(QStringLiteral("Form4"),
                            QStringLiteral(" 请按催菜器的任意键加#键     ……4秒钟后自动返回……"),
                            QRect(4140, 3090, 3255, 930), parent);
}

} // namespace veluna
