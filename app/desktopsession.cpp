#include "desktopsession.h"

#include <QtGlobal>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <ranges>

namespace veluna {

namespace {

// Platforms that open their window on a session's display. Any other
// platform (offscreen, minimal, vnc, eglfs, linuxfb) is left to Qt.
struct SessionPlatform {
    std::string_view prefix;
    // A pointer to member, so the constant table can name the field to test in whichever
    // environment is passed in.
    std::string SessionEnvironment::*display;
};

constexpr SessionPlatform kSessionPlatforms[] = {
    {.prefix = "xcb", .display = &SessionEnvironment::display},
    {.prefix = "wayland", .display = &SessionEnvironment::waylandDisplay},
};

// What Qt starts on when no platform is named: X, or Wayland in a Wayland session.
constexpr std::string_view kDefaultPlatforms = "xcb;wayland";

std::string variable(const char *name)
{
    const char *value = std::getenv(name);
    return value ? value : "";
}

// The value after -name or --name, as Qt takes its own options.
std::optional<std::string_view> optionValue(std::span<const std::string_view> arguments, std::string_view name)
{
    // Starts after the program name and stops one short of the end: a name in last place has no
    // value and counts as not given. The first occurrence wins.
    for (std::size_t i = 1; i + 1 < arguments.size(); ++i) {
        std::string_view argument = arguments[i];
        if (argument.starts_with("--"))
            argument.remove_prefix(1);
        if (argument.starts_with('-') && argument.substr(1) == name)
            return arguments[i + 1];
    }
    return std::nullopt;
}

bool canStart(std::string_view platform, const SessionEnvironment &environment)
{
    // Cuts off platform options after a colon; without a colon, find gives npos and the whole name
    // stays.
    const std::string_view name = platform.substr(0, platform.find(':'));
    for (const auto &session : kSessionPlatforms)
        if (name.starts_with(session.prefix))
            return !(environment.*session.display).empty();
    // Other platforms need no display, but an empty entry, as in "xcb;;wayland", names nothing to
    // start on.
    return !name.empty();
}

QtMessageHandler previousHandler = nullptr;
// Made before the window system starts: no text is translated while Qt
// ends the program.
std::string unreachableText;

void endOnFatal(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    previousHandler(type, context, message);
    if (type != QtFatalMsg)
        return;
    std::fputs(unreachableText.c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

std::string noDesktopSessionText(Language language)
{
    return textIn(language, QT_TRANSLATE_NOOP("veluna", "veluna: 需要桌面会话（DISPLAY和WAYLAND_DISPLAY都未设置）；\n"
                                                        "请在桌面中启动。veluna --help和--version在哪里都可用。\n"))
        .toStdString();
}

SessionEnvironment sessionEnvironment()
{
    return {
        .display = variable("DISPLAY"),
        .waylandDisplay = variable("WAYLAND_DISPLAY"),
        .platform = variable("QT_QPA_PLATFORM"),
    };
}

bool hasDesktopSession(const SessionEnvironment &given, std::span<const std::string_view> arguments)
{
    SessionEnvironment environment = given;
    if (const auto display = optionValue(arguments, "display"))
        environment.display = *display;
    if (const auto platform = optionValue(arguments, "platform"))
        environment.platform = *platform;
    // This views the local copy, so the copy must outlive the loop. With only WAYLAND_DISPLAY set,
    // the default list fails on xcb and succeeds on wayland.
    const std::string_view platforms = environment.platform.empty() ? kDefaultPlatforms : environment.platform;
    for (const auto candidate : platforms | std::views::split(';'))
        if (canStart(std::string_view(candidate.begin(), candidate.end()), environment))
            return true;
    return false;
}

void beginWindowSystemStart(Language language)
{
    unreachableText
        = textIn(language, QT_TRANSLATE_NOOP("veluna", "veluna: 需要桌面会话；无法连接窗口系统\n")).toStdString();
    previousHandler = qInstallMessageHandler(endOnFatal);
}

void endWindowSystemStart()
{
    qInstallMessageHandler(previousHandler);
}

} // namespace veluna
