// Veluna: configures the host unit of a wireless restaurant call system
// over one serial line.
#include "common/qtmessageboxes.h"
#include "mainwin/form1.h"
#include "memread/memoryimages.h"
#include "serial/clock.h"
#include "serial/qtlineport.h"
#include "serial/seriallink.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Veluna"));

    veluna::QtLinePort port;
    veluna::SteadyClock clock;
    veluna::QtMessageBoxes boxes;
    veluna::SerialLink link(port, clock, boxes);
    veluna::MemoryImages images;

    veluna::Form1 window(link, boxes, images);
    QObject::connect(&window, &veluna::Form1::endRequested, &app, &QApplication::quit, Qt::QueuedConnection);
    window.show();
    const int code = QApplication::exec();
    link.closePort();
    return code;
}
