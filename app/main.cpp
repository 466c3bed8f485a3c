// Veluna: configures the host unit of a wireless restaurant call system
// over one serial line.
#include "closerequests.h"
#include "desktopsession.h"
#include "startup.h"
#include "tool.h"

#include "core/texts/language.h"

#include <QApplication>
#include <string_view>
#include <vector>

int main(int argc, char *argv[])
{
    // Runs before QApplication exists, so help and version work without a display.
    if (const auto status = veluna::endBeforeWindow(argc, argv))
        return *status;
    // Copied before QApplication is built, because its constructor takes the options it knows out
    // of argc and argv.
    const veluna::Language language = veluna::startLanguage(std::vector<std::string_view>(argv, argv + argc));
    veluna::beginWindowSystemStart(language);
    QApplication app(argc, argv);
    veluna::endWindowSystemStart();
    veluna::installLanguage(language);
    QApplication::setApplicationName(QStringLiteral("Veluna"));
    QApplication::setApplicationVersion(QStringLiteral(VELUNA_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("veluna"));
    veluna::Tool tool;
    // Declared after app and tool, so it is destroyed before the window it refers to.
    veluna::KeptCloseRequests keptCloses(tool.window);
    app.installNativeEventFilter(&keptCloses);
    // Queued, so quit runs from the event loop after the emitting code has returned.
    QObject::connect(&tool.window, &veluna::Form1::endRequested, &app, &QApplication::quit, Qt::QueuedConnection);
    tool.window.show();
    return QApplication::exec();
}
