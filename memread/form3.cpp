/*
 * Sets up the read window, which Qt::Window keeps top-level even with a parent; the link, images
 * and boxes are held by reference and must outlive it.
 */
#include "form3.h"

namespace veluna {

form3::form3(SerialLink &link, MemoryImages &images, MessageBoxes &boxes,
             std::function<void()> openport, QWidget *mainWindow, QWidget *parent)
    : QWidget(parent, Qt::Window), link_(link), images_(images), boxes_(boxes),
      openport_(std::move(openport)), mainWindow_(mainWindow)
{
    setObjectName(QStringLiteral("form3"));
    setWindowTitle(QStringLiteral("读取"));
}

} // namespace veluna
