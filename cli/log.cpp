#include "log.h"

#include <QString>
#include <QtGlobal>
#include <atomic>
#include <cstdio>

namespace veluna::cli {

namespace {

std::atomic<bool> verboseLog = false;

void logLine(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if ((type == QtDebugMsg || type == QtInfoMsg) && !verboseLog)
        return;
    std::fprintf(stderr, "veluna-cli: %s\n", message.toUtf8().constData());
    std::fflush(stderr);
}

} // namespace

void installTerminalLog()
{
    qInstallMessageHandler(logLine);
}

void setVerboseLog(bool verbose)
{
    verboseLog = verbose;
}

} // namespace veluna::cli
