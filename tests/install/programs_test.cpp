// The programs started from a shell, as a new user starts them: --help and
// --version anywhere, and veluna without a desktop session.
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {

// Bound in milliseconds for a program to start or to end. A run that hangs can spend it twice:
// once waiting for the end, once more after the kill.
constexpr int kGuardMs = 10000;

// What is left of one run. The status stays -1 unless the program ended by itself, so a crash, a
// timeout or a failed start cannot pass for the 0, 1 or 2 that the cases expect.
struct ProgramRun {
    int status = -1;
    QString out;
    QString err;
};

// None leaves the display variables and Qt's platform unset, Offscreen names Qt's platform that
// draws without a display, and Unreachable sets only DISPLAY.
enum class Session { None, Offscreen, Unreachable };

// Starts from the test's own environment, so search paths stay as they are, then takes out what
// would let the machine's desktop or language decide the result.
QProcessEnvironment environmentOf(Session session, const char *locale)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"})
        environment.remove(QLatin1String(name));
    // LC_ALL outranks LC_MESSAGES and LANG. LANGUAGE can outrank it for the choice of messages,
    // which is why that one is removed above and not set again.
    environment.insert(QStringLiteral("LC_ALL"), QLatin1String(locale));
    if (session == Session::Offscreen)
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (session == Session::Unreachable) // an X display that no server serves
        environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":9731"));
    return environment;
}

// Blocks until the program has ended or the guard time is up. QProcess collects both streams
// during the wait, so a long help text cannot stall the program on a full pipe.
ProgramRun run(const char *program, const QStringList &arguments, Session session, const char *locale)
{
    QProcess process;
    process.setProcessEnvironment(environmentOf(session, locale));
    process.start(QLatin1String(program), arguments);
    ProgramRun result;
    // Also false, and at once, when the program cannot be started. After a timeout the second wait
    // lets the killed program end before the QProcess is destroyed.
    if (!process.waitForFinished(kGuardMs)) {
        process.kill();
        process.waitForFinished(kGuardMs);
        return result;
    }
    // After a crash the exit code means nothing, so the status keeps its -1.
    if (process.exitStatus() == QProcess::NormalExit)
        result.status = process.exitCode();
    // Decoded by the test's own local encoding, not by the locale given to the program; the
    // Chinese cases need that to be UTF-8.
    result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.err = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

struct Case {
    const char *name;
    const char *program;
    QStringList arguments;
    Session session;
    // 0 for help and version, 1 without a usable session, 2 for a bad --lang.
    int status;
    const char *outStart; // standard output starts with it; empty: prints nothing there
    const char *errHas;   // standard error contains it; empty: prints nothing there
    // Last, so that a row names it only to leave English. An explicit --lang wins over it:
    // --lang=en under zh_CN.UTF-8 still expects English.
    const char *locale = "en_US.UTF-8";
};

// Joined by the compiler, so VELUNA_VERSION must be a string literal. The line end closes the
// prefix: without it an expected 1.2 would also accept 1.20.
constexpr const char *kVersion = "veluna " VELUNA_VERSION "\n";
constexpr const char *kHostsimVersion = "veluna-hostsim " VELUNA_VERSION "\n";

TEST(Programs, AnswerTheirCommandLineWithOrWithoutADesktop)
{
    const Case cases[] = {
        {"help without a display", VELUNA_PROGRAM, {"--help"}, Session::None, 0, "Usage: veluna", ""},
        {"short help", VELUNA_PROGRAM, {"-h"}, Session::None, 0, "Usage: veluna", ""},
        {"version without a display", VELUNA_PROGRAM, {"--version"}, Session::None, 0, kVersion, ""},
        {"help beside Qt's options", VELUNA_PROGRAM, {"-platform", "xcb", "--help"}, Session::None, 0,
         "Usage: veluna", ""},
        {"help on a desktop", VELUNA_PROGRAM, {"--help"}, Session::Offscreen, 0, "Usage: veluna", ""},
        {"version on a desktop", VELUNA_PROGRAM, {"--version"}, Session::Offscreen, 0, kVersion, ""},
        {"no display", VELUNA_PROGRAM, {}, Session::None, 1, "",
         "veluna: needs a desktop session (neither DISPLAY nor WAYLAND_DISPLAY is set)"},
        {"Qt asked for X without a display", VELUNA_PROGRAM, {"-platform", "xcb"}, Session::None, 1, "",
         "veluna: needs a desktop session"},
        {"a display that no server serves", VELUNA_PROGRAM, {}, Session::Unreachable, 1, "",
         "veluna: needs a desktop session; the window system cannot be reached"},
        {"help in a language", VELUNA_PROGRAM, {"--lang", "en", "--help"}, Session::None, 0, "Usage: veluna", ""},
        {"a language it does not know", VELUNA_PROGRAM, {"--lang", "fr"}, Session::Offscreen, 2, "",
         "veluna: --lang takes zh or en, not \"fr\""},
        {"a language without its name", VELUNA_PROGRAM, {"--lang"}, Session::Offscreen, 2, "",
         "veluna: --lang takes zh or en, not \"\""},
        {"help under a Chinese locale", VELUNA_PROGRAM, {"--help"}, Session::None, 0, "用法：veluna", "", "zh_CN.UTF-8"},
        {"help under the C locale", VELUNA_PROGRAM, {"--help"}, Session::None, 0, "用法：veluna", "", "C"},
        {"Chinese help asked for", VELUNA_PROGRAM, {"--lang", "zh", "--help"}, Session::None, 0, "用法：veluna", ""},
        {"English help asked for", VELUNA_PROGRAM, {"--lang=en", "--help"}, Session::None, 0, "Usage: veluna", "",
         "zh_CN.UTF-8"},
        {"no display in Chinese", VELUNA_PROGRAM, {}, Session::None, 1, "",
         "veluna: 需要桌面会话（DISPLAY和WAYLAND_DISPLAY都未设置）", "zh_CN.UTF-8"},
        {"a display no server serves, in Chinese", VELUNA_PROGRAM, {"--lang", "zh"}, Session::Unreachable, 1, "",
         "veluna: 需要桌面会话；无法连接窗口系统"},
        {"a language it does not know, in Chinese", VELUNA_PROGRAM, {"--lang", "fr"}, Session::Offscreen, 2, "",
         "veluna: --lang只接受zh或en，不接受“fr”", "zh_CN.UTF-8"},
        {"simulator version", VELUNA_HOSTSIM_PROGRAM, {"--version"}, Session::None, 0, kHostsimVersion, ""},
        {"simulator help", VELUNA_HOSTSIM_PROGRAM, {"--help"}, Session::None, 0, "Usage: ", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramRun result = run(c.program, c.arguments, c.session, c.locale);
        EXPECT_EQ(result.status, c.status) << result.err.toStdString();
        // Tests the first character: an empty expectation demands a silent stream, since every
        // text starts with or contains an empty one.
        if (*c.outStart)
            EXPECT_TRUE(result.out.startsWith(QString::fromUtf8(c.outStart))) << result.out.toStdString();
        else
            EXPECT_TRUE(result.out.isEmpty()) << result.out.toStdString();
        if (*c.errHas)
            EXPECT_TRUE(result.err.contains(QString::fromUtf8(c.errHas))) << result.err.toStdString();
        else
            EXPECT_TRUE(result.err.isEmpty()) << result.err.toStdString();
    }
}

// With a platform that needs no display the window comes up and stays up:
// the session check lets it through; in either language, without a word.
TEST(Programs, VelunaStartsItsWindowOffscreen)
{
    for (const QStringList &arguments : {QStringList(), QStringList({"--lang", "en"}), QStringList({"--lang=zh"})}) {
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        QProcess process;
        process.setProcessEnvironment(environmentOf(Session::Offscreen, "C"));
        process.start(QStringLiteral(VELUNA_PROGRAM), arguments);
        // Must stop the test here: a program that never started would also make the next wait
        // return false and look like a window that stays up.
        ASSERT_TRUE(process.waitForStarted(kGuardMs));
        // False is the wanted answer: still running after 1.5 s. The three argument lists
        // therefore take at least 4.5 s together.
        EXPECT_FALSE(process.waitForFinished(1500));
        process.kill();
        process.waitForFinished(kGuardMs);
        // Read only after the kill and the wait, so it holds all that was logged. Only a message
        // with 翻译文件 fails; other output of the platform is let through.
        const QString logged = QString::fromLocal8Bit(process.readAllStandardError());
        EXPECT_FALSE(logged.contains(QStringLiteral("翻译文件"))) << logged.toStdString();
    }
}

} // namespace
