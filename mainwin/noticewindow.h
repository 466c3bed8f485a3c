#pragma once
// A borderless notice that tells the operator to press a key at a device
// while a command waits for the host. It has no behaviour of its own.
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
class ShownNotice {
public:
    explicit ShownNotice(NoticeWindow *notice) : notice_(notice) { notice_->showNow(); }
    ~ShownNotice() { notice_->hide(); }
    ShownNotice(const ShownNotice &) = delete;
    ShownNotice &operator=(const ShownNotice &) = delete;

private:
    NoticeWindow *notice_;
};

// The two notices of the main window.
NoticeWindow *makeServiceKeyNotice(QWidget *parent); // Form2
NoticeWindow *makeUrgeDishNotice(QWidget *parent);   // Form4

} // namespace veluna
