#include "qtmessageboxes.h"

#include <QApplication>
#include <QMessageBox>

namespace veluna {

namespace {

int showBox(QMessageBox::Icon icon, const QString &text, const QString &title,
            QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, title, text, buttons, QApplication::activeWindow());
    box.setObjectName(QStringLiteral("messagebox"));
    return box.exec();
}

} // namespace

void QtMessageBoxes::error(const QString &text, const QString &title)
{
    showBox(QMessageBox::Critical, text, title, QMessageBox::Ok);
}

void QtMessageBoxes::plain(const QString &text, const QString &title)
{
    showBox(QMessageBox::NoIcon, text, title, QMessageBox::Ok);
}

bool QtMessageBoxes::confirm(const QString &text, const QString &title)
{
    return showBox(QMessageBox::Critical, text, title, QMessageBox::Ok | QMessageBox::Cancel)
        == QMessageBox::Ok;
}

} // namespace veluna
