#pragma once
// veluna-cli as its own program with its standard input on a terminal the
// test types on (or on none), its standard error read as it comes.
#include "cliprocess.h"

#include "support/ptypair.h"

#include <QProcess>
#include <fcntl.h>
#include <unistd.h>

namespace veluna::test {

// veluna-cli with its standard input on a terminal the test types on (or
// none), its output and errors read as they come.
class CliAtATerminal {
public:
    PtyPair terminal;
    QProcess process;
    QString err;

    void start(const QString &com1, const QStringList &arguments, bool onTheTerminal)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.insert(QStringLiteral("VELUNA_COM1"), com1);
        environment.insert(QStringLiteral("VELUNA_SECOND_MS"), QString::number(kCliSecondMs));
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

} // namespace veluna::test
