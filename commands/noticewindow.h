#pragma once
// A borderless notice that tells the operator to press a key at a device
// while a command waits for the host. It has no behaviour of its own.
#include <QPointer>
#include <QWidget>

class QLabel;

namespace veluna {

class NoticeWindow : public QWidget {
    Q_OBJECT
public:
    // Size and place in twips.
    NoticeWindow(const QString &name, const QString &text, QRect twips, QWidget *parent = nullptr);

    // Shows the notice and has it painted at once, taking no input.
    void showNow();
    QString text() const;

private:
    QLabel *label_;
};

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
NoticeWindow *makeServiceKeyNotice(QWidget *parent); // Form2
NoticeWindow *makeUrgeDishNotice(QWidget *parent);   // Form4

} // namespace veluna
