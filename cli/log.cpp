#include "log.h"

#include "progressbar.h"

#include <QString>
#include <QtGlobal>
#include <atomic>
#include <ostream>

namespace veluna::cli {

namespace {

std::atomic<bool> verboseLog = false;
std::ostream *logStream = nullptr;

void logLine(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if ((type == QtDebugMsg || type == QtInfoMsg) && !verboseLog)
        return;
    ProgressBar::interruptDrawn();
    *logStream << "veluna-cli: " << message.toStdString() << '\n' << std::flush;
}

} // namespace

void installTerminalLog(std::ostream &err)
{
    logStream = &err;
    qInstallMessageHandler(logLine);
}

void setVerboseLog(bool verbose)
{
    verboseLog = verbose;
}

} // namespace veluna::cli
