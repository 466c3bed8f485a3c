// Before the window: what the command line asks, and whether a desktop
// session can show the window.
#include "app/commandline.h"
#include "app/desktopsession.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <vector>

namespace veluna {
namespace {

// Puts a program name in front, so the case tables below list just what a user types after it. The
// vector is taken by value, so inserting leaves the caller's table row unchanged.
std::vector<std::string_view> withProgram(std::vector<std::string_view> arguments)
{
    arguments.insert(arguments.begin(), "veluna");
    return arguments;
}

TEST(CommandLine, AsksForHelpVersionOrTheWindow)
{
    // The decision goes by whole words and by order. With --version before --help the version
    // wins, a "--" ends the options so the --help after it still opens the window, and --helpme is
    // no match for --help. An option of Qt's with its value, such as -platform offscreen, must not
    // hide a --version that follows.
    const struct {
        std::vector<std::string_view> arguments;
        StartRequest request;
    } cases[] = {
        {{}, StartRequest::OpenWindow},
        {{"--help"}, StartRequest::PrintHelp},
        {{"-h"}, StartRequest::PrintHelp},
        {{"--version"}, StartRequest::PrintVersion},
        {{"-platform", "offscreen", "--version"}, StartRequest::PrintVersion},
        {{"--version", "--help"}, StartRequest::PrintVersion}, // the first one asked
        {{"-style", "fusion"}, StartRequest::OpenWindow},       // Qt's own
        {{"--", "--help"}, StartRequest::OpenWindow},
        {{"--helpme"}, StartRequest::OpenWindow},
    };
    for (const auto &c : cases) {
        std::string line;
        for (const auto argument : c.arguments)
            line.append(argument).append(" ");
        EXPECT_EQ(startRequest(withProgram(c.arguments)), c.request) << line;
    }
    // The one call without withProgram: there is not even a program name to skip, so the scan may
    // not count on a first element.
    EXPECT_EQ(startRequest({}), StartRequest::OpenWindow); // argc 0
}

// The help and the words before a window in the language asked: English
// all through in English, Chinese in Chinese.
TEST(CommandLine, HelpAndItsMessagesAreInTheLanguageAsked)
{
    const struct {
        Language language;
        const char *usage;
        bool chinese;
    } cases[] = {{Language::Chinese, "用法：veluna [--lang zh|en]", true},
                 {Language::English, "Usage: veluna [--lang zh|en]", false}};
    // The first range runs from the CJK radicals through the unified ideographs, the second covers
    // full-width forms, so a full-width colon alone already counts as Chinese.
    const QRegularExpression chinese(QStringLiteral("[\\x{2E80}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]"));
    for (const auto &c : cases) {
        const QString help = QString::fromStdString(helpText(c.language));
        SCOPED_TRACE(help.toStdString());
        EXPECT_TRUE(help.startsWith(QString::fromUtf8(c.usage)));
        for (const char *option : {"--help", "--version", "--lang zh|en", "VELUNA_COM<n>", "veluna(1)"})
            EXPECT_TRUE(help.contains(QLatin1String(option))) << option;
        // Checked in both directions: one Chinese character left in an English text fails, and so
        // does a Chinese text without any.
        for (const std::string &text : {helpText(c.language), noDesktopSessionText(c.language),
                                        unknownLanguageText(c.language, "fr")})
            EXPECT_EQ(QString::fromStdString(text).contains(chinese), c.chinese) << text;
    }
    EXPECT_EQ(unknownLanguageText(Language::English, "fr"), "veluna: --lang takes zh or en, not \"fr\"\n");
    EXPECT_EQ(versionText(), "veluna " VELUNA_VERSION "\n");
}

TEST(DesktopSession, FoundFromTheEnvironmentAndQtsOptions)
{
    // Members a case leaves out stay at their defaults, so each case names just what is set. The
    // offscreen variable alone gives a session, but with "-platform xcb" on the command line the
    // answer turns to false, because xcb needs a display and none is set.
    const struct {
        const char *name;
        SessionEnvironment environment;
        std::vector<std::string_view> arguments;
        bool session;
    } cases[] = {
        {"nothing set", {}, {}, false},
        {"X", {.display = ":0"}, {}, true},
        {"Wayland", {.waylandDisplay = "wayland-0"}, {}, true},
        {"offscreen", {.platform = "offscreen"}, {}, true},
        {"vnc with its settings", {.platform = "vnc:size=800x600"}, {}, true},
        {"X asked, no display", {.waylandDisplay = "wayland-0", .platform = "xcb"}, {}, false},
        {"Wayland asked, no socket", {.display = ":0", .platform = "wayland-egl"}, {}, false},
        {"a list whose second can start", {.display = ":0", .platform = "wayland;xcb"}, {}, true},
        {"a list none of which can start", {.platform = "wayland;xcb"}, {}, false},
        {"-platform", {}, {"-platform", "offscreen"}, true},
        {"--platform", {}, {"--platform", "minimal"}, true},
        {"-platform wins over the variable", {.platform = "offscreen"}, {"-platform", "xcb"}, false},
        {"-display", {}, {"-display", ":1"}, true},
        {"-platform without its value", {}, {"-platform"}, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(hasDesktopSession(c.environment, withProgram(c.arguments)), c.session) << c.name;
}

} // namespace
} // namespace veluna
