// Veluna: configures the host unit of a wireless restaurant call system
// over one serial line.
#include "tool.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Veluna"));
    veluna::Tool tool;
    QObject::connect(&tool.window, &veluna::Form1::endRequested, &app, &QApplication::quit, Qt::QueuedConnection);
    tool.window.show();
    return QApplication::exec();
}
