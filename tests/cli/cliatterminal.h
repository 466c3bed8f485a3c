#pragma once
// veluna-cli as its own program for tests that need a terminal: its
// standard input on a terminal the test types on (or none), beside the
// simulator program (hostprogram.h).
#include "cliprocess.h"
#include "hostprogram.h"

#include "support/ptypair.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <fcntl.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace veluna::test {

// veluna-cli with its standard input on a terminal the test types on (or
// none), its output and errors read as they come.
class CliAtATerminal {
public:
    PtyPair terminal;
    QProcess process;
    QString err;
    std::vector<std::pair<QString, QString>> variables; // set over the environment

    void start(const QString &com1, const QStringList &arguments, bool onTheTerminal)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.insert(QStringLiteral("VELUNA_COM1"), com1);
        environment.insert(QStringLiteral("VELUNA_SECOND_MS"), QString::number(kCliSecondMs));
        for (const auto &[name, value] : variables)
            environment.insert(name, value);
        process.setProcessEnvironment(environment);
        if (onTheTerminal) {
            const QByteArray device = terminal.devicePath().toLocal8Bit();
            process.setChildProcessModifier([device] {
                const int input = ::open(device.constData(), O_RDWR | O_NOCTTY);
                if (input >= 0) {
                    ::dup2(input, STDIN_FILENO);
                    ::close(input);
                }
            });
        }
        process.setReadChannel(QProcess::StandardError);
        process.start(QStringLiteral(VELUNA_CLI_PROGRAM), arguments);
        if (!onTheTerminal)
            process.closeWriteChannel();
    }
    // Waits until standard error has said `text` `times` times in all.
    bool heard(const QString &text, int times = 1, int guardMs = 20000)
    {
        while (err.count(text) < times) {
            if (!process.waitForReadyRead(guardMs))
                return false;
            err += QString::fromUtf8(process.readAllStandardError());
        }
        return true;
    }
    void type(const char *keys) { terminal.write(keys); }
    // Its exit status (-1: it did not end within the guard) and output.
    std::pair<int, QByteArray> finish(int guardMs = kCliGuardMs)
    {
        if (!process.waitForFinished(guardMs))
            return {-1, {}};
        err += QString::fromUtf8(process.readAllStandardError());
        return {process.exitCode(), process.readAllStandardOutput()};
    }
};


// Waits until `folder` holds a port's lock file; its path, empty when none
// came within the guard.
inline QString awaitedLock(const QString &folder, int guardMs = 5000)
{
    for (int waited = 0; waited < guardMs; waited += 25) {
        const QStringList files = QDir(folder).entryList({QStringLiteral("veluna-dev-*.lock")}, QDir::Files);
        if (!files.isEmpty())
            return QDir(folder).filePath(files.first());
        QThread::msleep(25);
    }
    return {};
}

} // namespace veluna::test
