#pragma once
// The veluna-hostsim program on a link of the test's own, its log of the
// line kept in a file, and the commands it heard read from that log.
#include "cliprocess.h"

#include "support/testfiles.h"

#include <QFile>
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

namespace veluna::test {

// The simulator program; its log of the line kept in a file.
class HostProgram {
public:
    HostProgram(const QString &link, const QString &log, const QStringList &knobs = {}) : log_(log)
    {
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(log);
        process.start(QStringLiteral(VELUNA_HOSTSIM_PROGRAM), QStringList{"--link", link} + knobs);
        process.waitForStarted(kCliGuardMs);
        for (int wait = 0; wait < 250 && !QFile::exists(link); ++wait)
            QThread::msleep(20);
    }
    ~HostProgram()
    {
        process.terminate();
        if (!process.waitForFinished(kCliGuardMs))
            process.kill();
    }
    // The command of each request heard since the last call, in order.
    QList<int> heard()
    {
        const QStringList lines = QString::fromUtf8(veluna::test::fileContents(log_)).split('\n');
        QList<int> commands;
        static const QRegularExpression request(QStringLiteral(" <- 55 55 AA 01 ([0-9A-F]{2}) "));
        for (qsizetype n = seen_; n < lines.size(); ++n)
            if (const auto match = request.match(lines[n]); match.hasMatch())
                commands.append(match.captured(1).toInt(nullptr, 16));
        seen_ = lines.size() - 1; // the last line may be under way
        return commands;
    }
    QProcess process;

private:
    QString log_;
    qsizetype seen_ = 0;
};

} // namespace veluna::test
