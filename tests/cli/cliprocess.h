#pragma once
// veluna-cli run as its own program, as an installer's terminal runs it: no
// display and no Qt platform plugin, VELUNA_COM1 naming the port, the waits'
// second shortened to the shortest over a real line.
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <sys/resource.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace veluna::test {

constexpr int kCliGuardMs = 60000; // an import of 40 pagers waits 40 periods
constexpr int kCliSecondMs = 500;  // the shortest second over a real line

struct Ran {
    int status = -1; // -1: it did not end by itself within the guard
    QString out;
    QString err;
    QByteArray outBytes; // standard output as written
    qint64 elapsedMs = 0;
};

class CliProcess {
public:
    QString com1; // what VELUNA_COM1 names
    QString program = QStringLiteral(VELUNA_CLI_PROGRAM);
    // Set over the test's environment for each run; an empty value unsets.
    std::vector<std::pair<QString, QString>> variables;
    QStringList through; // a program the command runs under, with its arguments
    // Where standard output goes: to the test, into a pipe whose reader has
    // gone (`| true`), or to a full device (`>/dev/full`).
    enum class Output { Read, ClosedPipe, Full };
    Output output = Output::Read;
    std::optional<rlim_t> fileSizeLimit; // bytes, as `ulimit -f` sets it

    QString file(const char *name) const { return dir_.filePath(QString::fromUtf8(name)); }

    Ran run(const QStringList &arguments) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM_PLUGIN_PATH"), dir_.filePath(QStringLiteral("no-plugins")));
        environment.insert(QStringLiteral("VELUNA_COM1"), com1);
        environment.insert(QStringLiteral("VELUNA_SECOND_MS"), QString::number(kCliSecondMs));
        for (const auto &[name, value] : variables) {
            if (value.isEmpty())
                environment.remove(name);
            else
                environment.insert(name, value);
        }
        QProcess process;
        process.setProcessEnvironment(environment);
        int pipe[2] = {-1, -1};
        if (output == Output::ClosedPipe && ::pipe2(pipe, O_CLOEXEC) == 0)
            ::close(pipe[0]); // no reader from the start
        process.setChildProcessModifier([this, pipe] {
            // As a shell leaves them: the signals do what they do by default.
            std::signal(SIGPIPE, SIG_DFL);
            std::signal(SIGXFSZ, SIG_DFL);
            if (output == Output::ClosedPipe)
                ::dup2(pipe[1], STDOUT_FILENO);
            if (output == Output::Full) {
                const int full = ::open("/dev/full", O_WRONLY);
                ::dup2(full, STDOUT_FILENO);
            }
            if (fileSizeLimit) {
                const rlimit limit{*fileSizeLimit, *fileSizeLimit};
                ::setrlimit(RLIMIT_FSIZE, &limit);
            }
        });
        QElapsedTimer clock;
        clock.start();
        if (through.isEmpty())
            process.start(program, arguments);
        else
            process.start(through.first(), through.mid(1) + QStringList{program} + arguments);
        process.closeWriteChannel();
        if (pipe[1] >= 0)
            ::close(pipe[1]);
        Ran ran;
        if (!process.waitForFinished(kCliGuardMs) || process.exitStatus() != QProcess::NormalExit)
            return ran;
        ran.elapsedMs = clock.elapsed();
        ran.status = process.exitCode();
        ran.outBytes = process.readAllStandardOutput();
        ran.out = QString::fromUtf8(ran.outBytes);
        ran.err = QString::fromUtf8(process.readAllStandardError());
        return ran;
    }

private:
    QTemporaryDir dir_;
};

} // namespace veluna::test
