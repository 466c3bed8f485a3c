/*
 * Shows the message boxes as modal dialogs through one shared helper. Each call blocks in a nested
 * event loop until the operator answers, so timers and other events can run in the meantime.
 */
#include "qtmessageboxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace veluna {

namespace {

int showBox(QWidget *owner, QMessageBox::Icon icon, const QString &text, const QString &title,
            QMessageBox::StandardButtons buttons)
{
    // The owner may be a control, so its top-level window is used; without an owner or an active
    // window the box has no parent.
    QWidget *over = owner ? owner->window() : QApplication::activeWindow();
    QMessageBox box(icon, title, text, buttons, over);
    box.setObjectName(QStringLiteral("messagebox"));
    // button() returns null for a button that was not requested.
    if (QAbstractButton *ok = box.button(QMessageBox::Ok))
        ok->setText(QStringLiteral("确定"));
    if (QAbstractButton *cancel = box.button(QMessageBox::Cancel))
        cancel->setText(QStringLiteral("取消"));
    return box.exec();
}

} // namespace

void QtMessageBoxes::error(const QString &text, const QString &title)
{
    showBox(owner(), QMessageBox::Critical, text, title, QMessageBox::Ok);
}

void QtMessageBoxes::plain(const QString &text, const QString &title)
{
    showBox(owner(), QMessageBox::NoIcon, text, title, QMessageBox::Ok);
}

bool QtMessageBoxes::confirm(const QString &text, const QString &title)
{
    // Escape counts as Cancel, so it yields false.
    return showBox(owner(), QMessageBox::Critical, text, title, QMessageBox::Ok | QMessageBox::Cancel)
        == QMessageBox::Ok;
}

} // namespace veluna
