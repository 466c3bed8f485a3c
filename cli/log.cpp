/*
 * Sends Qt's log messages to one output stream, dropping debug and info messages unless the
 * verbose flag is set.
 */
#include "log.h"

#include "progressbar.h"

#include <QString>
#include <QtGlobal>
#include <atomic>
#include <ostream>

namespace veluna::cli {

namespace {

std::atomic<bool> verboseLog_ = false;
std::ostream *logStream = nullptr;

void logLine(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if ((type == QtDebugMsg || type == QtInfoMsg) && !verboseLog_)
        return;
    ProgressBar::interruptDrawn();
    *logStream << "veluna-cli: " << message.toStdString() << '\n' << std::flush;
}

} // namespace

void installTerminalLog(std::ostream &err)
{
    // Must be set before the handler goes in, since logLine writes through it untested; the stream
    // is borrowed and has to outlive the handler.
    logStream = &err;
    qInstallMessageHandler(logLine);
}

bool verboseLog()
{
    return verboseLog_;
}

void setVerboseLog(bool verbose)
{
    verboseLog_ = verbose;
}

} // namespace veluna::cli
