#pragma once
// Whether the window can be shown at all: a desktop session, or a platform
// of Qt's that needs none (offscreen, vnc, ...).
#include "core/texts/language.h"

#include <span>
#include <string>
#include <string_view>

namespace veluna {

struct SessionEnvironment {
    std::string display = {};        // DISPLAY
    std::string waylandDisplay = {}; // WAYLAND_DISPLAY
    std::string platform = {};       // QT_QPA_PLATFORM
};

SessionEnvironment sessionEnvironment();

// The -platform and -display arguments, as Qt reads them, win over the
// environment. Arguments as main() gets them.
bool hasDesktopSession(const SessionEnvironment &environment, std::span<const std::string_view> arguments);

// What the program says on standard error when it has no session.
std::string noDesktopSessionText(Language language);

// Between the two calls, a fatal error of Qt (the window system named by the
// session cannot be reached) ends the program with status 1 and a word on
// standard error, in `language`, instead of an abort.
void beginWindowSystemStart(Language language);
void endWindowSystemStart();

} // namespace veluna
