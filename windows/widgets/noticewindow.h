#pragma once
// A borderless notice that tells the operator to press a key at a device
// while a command waits for the host. It has no behaviour of its own.
#include "core/texts/noticetexts.h"

#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QStringList>
#include <QWidget>

class QLabel;

namespace veluna {

class NoticeWindow : public QWidget {
    Q_OBJECT
public:
    // `drawnTwips`: its drawn place; shown, it keeps its drawn offset from
    // the main window, taken from `owner`'s. `sizeTwips`: its size.
    NoticeWindow(const QString &name, const QString &text, QPoint drawnTwips, QSize sizeTwips, QWidget *owner);

    // Shows the notice over its owner and has it on the screen, painted,
    // before returning; takes no input meanwhile.
    void showNow();
    QString text() const;
    QLabel *label() const { return label_; }
    // Where the notice goes over its owner as it stands now (screen pixels).
    QPoint placeOverOwner() const;

private:
    QLabel *label_;
    QPoint drawnTwips_;
};

// The notice centres each of its lines itself.
using notices::noticeLines;

// Shows a notice for as long as it lives, whatever the outcome of the wait.
// Where the window system activated the notice anyway, the window that was
// active gets the activation back, so that the command's focus move lands.
class ShownNotice {
public:
    explicit ShownNotice(NoticeWindow *notice);
    ~ShownNotice();
    ShownNotice(const ShownNotice &) = delete;
    ShownNotice &operator=(const ShownNotice &) = delete;

private:
    NoticeWindow *notice_;
    QPointer<QWidget> active_;
};

// The two notices of the main window.
NoticeWindow *makeServiceKeyNotice(QWidget *owner); // Form2
NoticeWindow *makeUrgeDishNotice(QWidget *owner);   // Form4

} // namespace veluna
