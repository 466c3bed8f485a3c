// A 1 MB list of bad rows (262,144 rows of "0,0"), refused by veluna-cli's
// pager import and by the read window's 导入…: each a process of its own,
// its wall time and peak resident memory, beside the same for a list of one
// bad row.
#include "benchsupport.h"

#include "support/onefiledialogs.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace veluna;

struct Ran {
    double seconds = 0;
    long peakKb = 0;
};

// Runs `program` with `arguments`, its output dropped.
Ran runProcess(const std::string &program, const std::vector<std::string> &arguments)
{
    std::fflush(stdout);
    QElapsedTimer wall;
    wall.start();
    const pid_t child = fork();
    if (child == 0) {
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        std::vector<char *> argv{const_cast<char *>(program.c_str())};
        for (const std::string &argument : arguments)
            argv.push_back(const_cast<char *>(argument.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    return {wall.nsecsElapsed() / 1e9, usage.ru_maxrss};
}

void writeRows(const QString &path, int rows)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        std::exit(1);
    file.write(QByteArray("0,0\n").repeated(rows));
}

// The read window's 导入… of the list at `path`, offscreen.
int importInTheWindow(int argc, char **argv, const QString &path)
{
    bench::runOffscreenByDefault();
    QApplication app(argc, argv);
    bench::OfflineReader reader;
    test::OneFile dialogs;
    dialogs.path = path;
    reader.show();
    reader.window->setFileDialogs(dialogs);
    reader.window->Command9->click();
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && std::string(argv[1]) == "--window")
        return importInTheWindow(argc, argv, QString::fromLocal8Bit(argv[2]));
    QTemporaryDir dir;
    const QString one = dir.filePath(QStringLiteral("one.csv"));
    const QString many = dir.filePath(QStringLiteral("many.csv"));
    writeRows(one, 1);
    writeRows(many, 262144);
    const std::string self = argv[0];
    const struct {
        const char *what;
        std::string program;
        std::vector<std::string> before;
        std::vector<std::string> after;
    } runs[] = {
        {"veluna-cli pager import", VELUNA_CLI_PROGRAM, {"pager", "import"}, {"--yes"}},
        {"the read window's 导入…", self, {"--window"}, {}},
    };
    for (const auto &run : runs) {
        for (const auto &[list, rows] : {std::pair{one, 1}, std::pair{many, 262144}}) {
            std::vector<std::string> arguments = run.before;
            arguments.push_back(list.toStdString());
            arguments.insert(arguments.end(), run.after.begin(), run.after.end());
            const Ran ran = runProcess(run.program, arguments);
            std::printf("%s, %d bad rows: %.3f s, peak resident %.1f MB\n", run.what, rows, ran.seconds,
                        ran.peakKb / 1024.0);
        }
    }
    return 0;
}
