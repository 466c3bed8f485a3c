// Start-up of the tool: from process start to the main window painted
// (offscreen), and the peak resident memory; without catalogues (the
// sources as they are) and in each language as the program installs it.
// Prints figures only.
#include "app/tool.h"
#include "core/texts/language.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <spawn.h>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

// The steady clock counts from the same origin in all processes of one Linux machine. That lets
// measureOnce() subtract its own start time from the time its child prints.
long long steadyNowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Runs in the child and reports the first paint event as one line on stdout. A filter sees an
// event before its receiver does, so the time is that of the event's delivery to the window.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !seen) {
            seen = true;
            std::printf("%lld\n", steadyNowNs());
            // Stdout is a pipe here and therefore fully buffered; the flush sends the line now and
            // not at exit.
            std::fflush(stdout);
            // Quitting through the event loop lets the current paint finish first.
            QTimer::singleShot(0, qApp, &QApplication::quit);
        }
        return false;
    }
    bool seen = false;
};

// The languages measured: none installed, then each as --lang names it.
struct Mode {
    const char *name;
    // Empty means that installLanguage() is not called at all.
    std::optional<veluna::Language> language;
    const char *what;
};
constexpr Mode kModes[] = {
    {"none", std::nullopt, "no catalogue"},
    {"zh", veluna::Language::Chinese, "Chinese (Qt's catalogues)"},
    {"en", veluna::Language::English, "English (ours)"},
};

// The child's side of a measurement, with the mode's name in argv[2]. The language is installed
// before the tool is built, and the filter before the window is shown, so that the first paint
// cannot be missed. A name not in kModes runs like "none".
int runTool(int argc, char **argv)
{
    QApplication app(argc, argv);
    const std::string_view mode = argc > 2 ? argv[2] : "none";
    for (const Mode &known : kModes)
        if (mode == known.name && known.language)
            veluna::installLanguage(*known.language);
    veluna::Tool tool;
    FirstPaint paint;
    tool.window.installEventFilter(&paint);
    tool.window.show();
    return QApplication::exec();
}

// File actions of one spawn, destroyed with it.
class SpawnActions {
public:
    SpawnActions() { posix_spawn_file_actions_init(&actions_); }
    ~SpawnActions() { posix_spawn_file_actions_destroy(&actions_); }
    // A copy would destroy the same file actions twice.
    SpawnActions(const SpawnActions &) = delete;
    SpawnActions &operator=(const SpawnActions &) = delete;
    posix_spawn_file_actions_t *get() { return &actions_; }

private:
    posix_spawn_file_actions_t actions_;
};

struct Run {
    double millis;
    long peakKb;
};

// The parent's side: starts this program again with --tool, its stdout joined to a pipe, and reads
// back the time of the first paint.
Run measureOnce(const char *self, const char *mode)
{
    int out[2];
    if (pipe(out) != 0)
        std::exit(1);
    SpawnActions actions;
    posix_spawn_file_actions_adddup2(actions.get(), out[1], 1);
    posix_spawn_file_actions_addclose(actions.get(), out[0]);
    // Set in the parent's own environment, which the child receives through `environ`.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    char *childArgs[] = {const_cast<char *>(self), const_cast<char *>("--tool"), const_cast<char *>(mode), nullptr};
    const long long start = steadyNowNs();
    pid_t child = 0;
    if (posix_spawn(&child, self, actions.get(), nullptr, childArgs, environ) != 0)
        std::exit(1);
    // The parent must give up its write end, or read() would never see the end of the pipe if the
    // child died without printing.
    close(out[1]);
    char line[64] = {};
    // One byte less than the buffer, so the text stays zero-terminated for atoll().
    const ssize_t got = read(out[0], line, sizeof line - 1);
    close(out[0]);
    int status = 0;
    rusage usage{};
    // Reaps the child and yields the usage of that child alone, so each run has its own peak.
    wait4(child, &status, 0, &usage);
    const long long painted = got > 0 ? std::atoll(line) : start;
    return {(painted - start) / 1e6, usage.ru_maxrss};
}

} // namespace

int main(int argc, char **argv)
{
    // The same program is parent and child. This test has to come first, or each child would start
    // measuring and spawn children in turn.
    if (argc > 1 && std::string_view(argv[1]) == "--tool")
        return runTool(argc, argv);
    // The modes take turns, so that a busy moment of the machine falls on each alike.
    constexpr int kRounds = 9;
    std::vector<std::vector<Run>> runs(std::size(kModes));
    for (int round = 0; round < kRounds; ++round)
        for (std::size_t m = 0; m < std::size(kModes); ++m)
            runs[m].push_back(measureOnce("/proc/self/exe", kModes[m].name));
    std::printf("start-up to main window painted (offscreen), over %d runs each:\n", kRounds);
    for (std::size_t m = 0; m < std::size(kModes); ++m) {
        auto &mine = runs[m];
        // Sorted by time, the nine runs have their median at index 4 and the worst last. The
        // memory peak does not follow that order, so it is searched for separately.
        std::sort(mine.begin(), mine.end(), [](const Run &a, const Run &b) { return a.millis < b.millis; });
        long peak = 0;
        for (const auto &run : mine)
            peak = std::max(peak, run.peakKb);
        std::printf("  %-26s median %.1f ms, worst %.1f ms; peak resident memory %.1f MB\n", kModes[m].what,
                    mine[mine.size() / 2].millis, mine.back().millis, peak / 1024.0);
    }
    return 0;
}
